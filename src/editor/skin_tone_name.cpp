/*
 * Builds the skin tone's label and keeps the text over the colour window in step with it. Both
 * parts are translated separately, and an index outside the table gives an empty label, which
 * ShowSkinToneName treats as a reason to hide the text.
 */
#include "editor/skin_tone_name.h"

#include "catalogue/skin_tones.h"
#include "editor/game_controller.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "shell/singleton.h"

namespace velnora {

namespace {
std::string Translated(const std::string& english) {
    return Singleton::instance ? Singleton::instance->Text(english) : english;
}
}  // namespace

std::string SkinToneLabel(int index) {
    if (index < 0 || index >= kSkinToneCount) return "";
    const SkinTone& tone = kSkinTones[static_cast<std::size_t>(index)];
    return Translated(tone.name) + " · " + Translated(UndertoneName(tone.undertone));
}

void ShowSkinToneName(GameController& gc) {
    Text* name = gc.GetColourWindow().ToneName();
    if (!name) return;
    const GameObject* window = gc.GetColourWindow().Window();
    const GameObject* skin = gc.GetColourWindow().Panel(ColourPanel::Skin);
    const std::string label = SkinToneLabel(gc.GetDoll().Colour(0));
    const bool shown = window && window->ActiveSelf() && skin && skin->ActiveSelf() && !label.empty();
    // The text's parent is switched, so whatever surrounds the name disappears with it. Comparing
    // first means repeated calls change nothing.
    if (name->Owner()->Parent()->ActiveSelf() != shown) name->Owner()->Parent()->SetActive(shown);
    if (shown && name->text != label) name->text = label;
}

}  // namespace velnora
