/*
 * Links what the doll wears to the buttons that stand for it. WornEntry turns a worn object's
 * picture into a catalogue list and index, and ShowSelection lights the button whose name carries
 * that index. The name "Button_" + index is the shared key: SelectedButtonIndex reads the number
 * back out of it, and PopSelectedButton uses the prefix to leave other selections alone.
 */
#include "editor/selection.h"

#include "shell/look.h"
#include "editor/game_controller.h"
#include "editor/skin_tone_name.h"
#include "shell/singleton.h"
#include "engine/animator.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/tween.h"

namespace velnora {

namespace {

// The item code an object shows: its animation's name, or its still picture's.
std::string ShownCode(const GameObject& object) {
    if (const auto* animator = object.GetComponent<Animator>(); animator && animator->GetAnimation()) {
        const std::string& name = animator->GetAnimation()->name;
        // Keeps what follows the last slash: "a/b/c" gives "c". Without a slash, rfind returns
        // npos, and adding 1 wraps it to 0, so the whole name stays.
        return name.substr(name.rfind('/') + 1);
    }
    const auto* image = object.GetComponent<Image>();
    return image ? image->SpriteName() : std::string();
}

int FindIn(const NuvelData& data, const std::string& code, bool hair) {
    for (size_t i = 0; i < data.Llist.size(); ++i) {
        const std::string& entry = data.Llist[i].sCode;
        // Hair matches on its first five characters, so several entries can fit and the first in
        // the list wins; everything else needs the full code.
        if (hair ? entry.substr(0, 5) == code.substr(0, 5) : entry == code) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::pair<int, int> Wardrobe::WornEntry(GameObject* object, int c) const {
    if (!object || c < 0 || c >= static_cast<int>(gc_.PD_Data.size())) return {c, -1};
    std::string code = ShownCode(*object);
    // Folds the variants in the fifth character onto the '1' entry: "abcd3" is looked up as
    // "abcd1", while "abcd0" stays as it is.
    if (code.size() > 4 && code[4] != '0') code[4] = '1';
    const bool hair = Category(c).hairPart >= 0;
    if (const int i = FindIn(gc_.PD_Data[c], code, hair); i >= 0) return {c, i};
    // An item missing from its own list may be in the paired one. The pair returned names the list
    // that matched, since an index means nothing without it.
    if (const int other = OtherList(c); other >= 0) {
        if (const int i = FindIn(gc_.PD_Data[other], code, false); i >= 0) return {other, i};
    }
    return {c, -1};
}

void ShowSelection(GameController& gc) {
    const int c = gc.iCurrentCategory;
    int chosen = -1;
    if (IsSingle(c)) {
        GameObject* object = gc.GetDoll().Worn(c);
        if (object && object->ActiveSelf()) {
            const auto [list, index] = gc.GetWardrobe().WornEntry(object, c);
            // An index from the other list would light an unrelated button in this panel, so
            // chosen stays -1 and every slot is drawn plain.
            if (list == c) chosen = index;
        }
    } else if (c == kBackgrounds) {
        chosen = gc.iBackgroundIndex;
    }
    if (GameObject* items = gc.GetCategoryMenu().Panel(c)) {
        const Sprite* slot = look::Ui(gc.GetEngine(), "ItemSlot");
        const Sprite* selected = look::Ui(gc.GetEngine(), "ItemSlotSelected");
        for (const auto& child : items->Children()) {
            auto* image = child->GetComponent<Image>();
            if (!image || child->Name().rfind("Button_", 0) != 0) continue;
            const bool on = child->Name() == "Button_" + std::to_string(chosen);
            image->sprite = on && selected ? selected : slot;
        }
    }
    // The colour panel shown: the skin colour, or the colour of the hair of the tab in use.
    const int part = IsCategory(c) ? Category(c).hairPart : -1;
    // Colour 0 is the skin and hair part n has colour n + 1, so a tab without a hair part (-1)
    // falls back to the skin.
    const int colour = gc.GetDoll().Colour(part + 1);
    for (GameObject* panel : {gc.GetColourWindow().Panel(ColourPanel::Skin), gc.GetColourWindow().Panel(ColourPanel::Hair)}) {
        if (!panel || !panel->ActiveSelf()) continue;
        for (const auto& child : panel->Children())
            if (GameObject* ring = child->FindChild("Selected"))
                ring->SetActive(child->Name() == "Button_" + std::to_string(colour));
    }
    ShowSkinToneName(gc);
}

void PopSelectedButton(GameController& gc) {
    GameObject* button = gc.eventSystem ? gc.eventSystem->CurrentSelected() : nullptr;
    if (!button || button->Name().rfind("Button_", 0) != 0) return;
    if (gc.S_Singleton && gc.S_Singleton->ReducedMotion()) return;
    // The shrink is immediate and the tween grows the button back to full size. Reduced motion has
    // to return before this line, or the button would stay small.
    button->SetLocalScale({0.86f, 0.86f});
    gc.GetEngine().Tweens().Scale(*button, {1, 1}, 0.22f).SetEase(Ease::OutCirc);
}

int SelectedButtonIndex(const EventSystem* events) {
    const GameObject* selected = events ? events->CurrentSelected() : nullptr;
    if (!selected) return 0;
    const std::string& name = selected->Name();
    const std::string prefix = "Button_";
    if (name.rfind(prefix, 0) != 0) return 0;
    // stoi throws when no number follows the prefix or it doesn't fit an int, and both count as 0;
    // "Button_12" gives 12.
    try {
        return std::stoi(name.substr(prefix.size()));
    } catch (...) {
        return 0;
    }
}

}  // namespace velnora
