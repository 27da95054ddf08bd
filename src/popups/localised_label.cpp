/*
 * Fills a text from its English key through Singleton and, by comparing languages every frame,
 * fills it again after a change without needing an event.
 */
#include "popups/localised_label.h"

#include "shell/singleton.h"
#include "engine/game_object.h"
#include "engine/text.h"

namespace velnora {

void LocalisedLabel::Refresh() {
    const Singleton* s = Singleton::instance;
    const int language = s ? s->GetLanguage() : 0;
    // iShownLanguage starts at -1, outside the language indexes, so the first pass fills the text.
    if (language == iShownLanguage) return;
    if (auto* text = Owner()->GetComponent<Text>()) text->text = s ? s->Text(sEnglish) : sEnglish;
    iShownLanguage = language;
}

void FollowLanguage(Text* text, const std::string& sEnglish) {
    if (!text) return;
    auto* label = text->Owner()->AddComponent<LocalisedLabel>();
    label->sEnglish = sEnglish;
    const Singleton* s = Singleton::instance;
    text->text = s ? s->Text(sEnglish) : sEnglish;
}

}  // namespace velnora
