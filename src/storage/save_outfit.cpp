#include <limits>

#include "shell/singleton.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/preferences.h"
#include "popups/info_controller.h"
#include "codec/save_record.h"
#include "storage/outfit_editor.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"
#include "storage/slot_colours.h"
#include "storage/slot_dress.h"
#include "storage/slot_sticker_poses.h"

namespace velnora {

namespace {

// The code an item is stored under: its picture's name, or its animation's name when it is animated.
std::string StoredCode(const GameObject& object) {
    const auto* image = object.GetComponent<Image>();
    std::string code = image && image->sprite ? image->sprite->name : std::string();
    const auto* animator = object.GetComponent<Animator>();
    const bool animated = code.size() > 4 && code[4] != '0';
    if (animated && animator && animator->GetAnimation()) code = animator->GetAnimation()->name;
    return code;
}

// Toward zero, and within what the record holds (a float past the int range has no int value).
std::int32_t Truncated(float v) {
    if (!(v > -2147483648.0f)) return v != v ? 0 : std::numeric_limits<std::int32_t>::min();
    if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

void ClearStickerEntries(velnora::SaveData& data, const StickerMember& kind) {
    const int n = data.*kind.count;
    auto clear = [n](auto& array, auto value) {
        if (!array) return;
        for (int i = 0; i < n && i < static_cast<int>(array->size()); ++i) (*array)[i] = value;
    };
    clear(data.*kind.code, NullableString{});
    clear(data.*kind.x, 0);
    clear(data.*kind.y, 0);
    clear(data.*kind.mirror, false);
    if (Category(kind.category).pairedEntries) clear(data.sSpeechBubbleText, NullableString{});
    data.*kind.count = 0;
}

// Makes an array long enough for entry i (a record read from an older store may be shorter).
template <typename Array, typename Value>
void Put(Array& array, int i, Value value) {
    if (!array) array.emplace();
    if (static_cast<int>(array->size()) <= i) array->resize(i + 1);
    (*array)[i] = std::move(value);
}

void GatherStickers(const OutfitEditor& editor, velnora::SaveData& data, const StickerMember& kind) {
    const std::vector<GameObject*>& objects = editor.Stickers(kind.category);
    const std::vector<bool>& mirrors = editor.StickerMirrors(kind.category);
    const int n = static_cast<int>(objects.size());
    data.*kind.count = n;
    for (int i = 0; i < n; ++i) {
        const GameObject& o = *objects[i];
        Put(data.*kind.code, i, NullableString(StoredCode(o)));
        Put(data.*kind.x, i, Truncated(o.LocalPosition().x));
        Put(data.*kind.y, i, Truncated(o.LocalPosition().y));
        Put(data.*kind.mirror, i, i < static_cast<int>(mirrors.size()) && mirrors[i]);
        if (Category(kind.category).pairedEntries) {
            const InputField* field = o.GetComponentInChildren<InputField>();
            Put(data.sSpeechBubbleText, i, NullableString(field ? field->Value() : std::string()));
        }
    }
}

}  // namespace

void GatherOutfit(const OutfitEditor& editor, velnora::SaveData& d) {
    for (const GarmentMember& m : GarmentMembers()) d.*m.mirror = false;
    d.iColorSkinIndex = editor.GetColorIndex(0);
    d.iColorHairFrontIndex = editor.GetColorIndex(1);
    d.iColorHairBackIndex = editor.GetColorIndex(2);
    d.iColorHairAddIndex = editor.GetColorIndex(3);
    for (const GarmentMember& m : GarmentMembers()) {
        const GameObject* part = editor.Part(m.category);
        if (!part || (!m.AlwaysWorn() && !part->ActiveSelf())) {
            d.*m.code = "none";
            continue;
        }
        const std::string code = StoredCode(*part);
        d.*m.code = code;
        d.*m.x = Truncated(part->LocalPosition().x);
        d.*m.y = Truncated(part->LocalPosition().y);
        d.*m.mirror = editor.GetMirror(GarmentCategory(m, code));
    }
    const LayerSwitches layers = editor.Layers();
    d.iLayerShirt = layers.shirt;
    d.iLayerShoes = layers.shoes;
    d.iLayerNecklace = layers.necklace;
    d.iBackgroundIndex = editor.GetBackgroundIndex();
}

std::optional<SlotDress> GatherDress(const OutfitEditor& editor) {
    const GameObject* part = editor.Part(kDresses);
    if (!part || !part->ActiveSelf()) return std::nullopt;
    return SlotDress{StoredCode(*part), Truncated(part->LocalPosition().x), Truncated(part->LocalPosition().y),
                     editor.GetMirror(kDresses), editor.GetGarmentColours().Of(kDresses)};
}

void GatherScene(const OutfitEditor& editor, velnora::SaveData& d) {
    GatherOutfit(editor, d);
    for (const StickerMember& kind : StickerMembers()) {
        if (d.*kind.count > 0) ClearStickerEntries(d, kind);
        GatherStickers(editor, d, kind);
    }
    // A record taken over from a load may have come from an older, shorter store.
    ResizeStickerArrays(d, editor.GetMaxItemCount());
}

void SaveLoadController::OnClickSave() {
    PlayClick();
    if (!ValidSlot(iCurrentData)) return;
    if (SlotText(iCurrentData) != kEmptySlotText) {
        if (InfoController* info = IC_Controller) info->Ask(kOverwriteQuestion, [this] { SaveData(); });
        return;
    }
    SaveData();
}

void SaveLoadController::SaveData() {
    if (!OE_Editor || !ValidSlot(iCurrentData)) return;
    GatherScene(*OE_Editor, SD_Data);
    WriteSlot(iCurrentData, EncodeSaveText(SD_Data));
    if (S_Singleton) StoreSlotColours(S_Singleton->Preferences(), iCurrentData, OE_Editor->GetGarmentColours());
    if (S_Singleton) StoreSlotDress(S_Singleton->Preferences(), iCurrentData, GatherDress(*OE_Editor));
    if (S_Singleton) StoreSlotStickerPoses(S_Singleton->Preferences(), iCurrentData, GatherStickerPoses(*OE_Editor));
    L_SlotState[iCurrentData] = SlotState::Outfit;
    // Written to disk at once: a saved outfit must not depend on a later flush that a killed app never
    // makes. A failed write stays pending, is tried again, and the player is told; the slot says it is not
    // saved yet until a write succeeds.
    const bool stored = !S_Singleton || S_Singleton->FlushPreferences(true);
    RefreshSlot();
    if (stored) ShowConfirmation("Outfit saved");
    if (IPage* page = GetEngine().GetPlatform().page; page && stored) page->OutfitSaved();
    if (S_Singleton && S_Singleton->iShowAdFull == 1) S_Singleton->ShowInterstitialAD();
}

}  // namespace velnora
