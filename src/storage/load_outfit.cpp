/*
 * Puts a stored outfit on the editor's doll, either from the selected slot's text or from a scene
 * handed in by a caller. Both ways copy the record into SD_Data, set the garment colours ahead of
 * the garments, wear the record through ApplyRecord and finish with the one-piece, which may hide
 * garments just put on. Codes become catalogue positions in LoadData and LoadDataMultiItems, the
 * last step before the editor. The order of the steps matters, because the editor shows mirror
 * flags and colours as they stand when an item is loaded.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "popups/info_controller.h"
#include "codec/save_record.h"
#include "storage/outfit_editor.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"
#include "storage/slot_colours.h"
#include "storage/slot_companions.h"
#include "storage/slot_dress.h"
#include "storage/slot_sticker_poses.h"
#include "shell/singleton.h"

namespace velnora {

namespace {

// Only the upper bound is tested, so i must not be negative. Returning by value copies the entry,
// which lets a caller pass a temporary as the fallback.
template <typename Array>
auto EntryOr(const Array& array, int i, decltype((*array)[0]) fallback) {
    return array && i < static_cast<int>(array->size()) ? (*array)[i] : fallback;
}

}  // namespace

void SaveLoadController::OnClickLoad() {
    PlayClick();
    // The user may have paged away from the selected slot; this brings its page back, so SlotText
    // below answers from freshly read text.
    RefreshSlot();
    if (!ValidSlot(iCurrentData)) return;
    const std::string text = SlotText(iCurrentData);
    if (text == kEmptySlotText) {
        if (InfoController* info = IC_Controller) info->LoadEmpty();
        return;
    }
    // Decoding goes into a local result first, so a text that cannot be read leaves SD_Data with
    // its earlier record too.
    Result<velnora::SaveData> read = DecodeSaveText(text);
    if (!read.Ok()) {
        // The editor is left as it is and the stored text is kept for a later repair.
        if (InfoController* info = IC_Controller) info->LoadDamaged();
        return;
    }
    SD_Data = std::move(*read.value);
    // Without a singleton the default colours are set, so the previous outfit's colours do not
    // carry over to the loaded garments.
    if (OE_Editor) OE_Editor->SetGarmentColours(S_Singleton ? StoredSlotColours(S_Singleton->Preferences(), iCurrentData) : OutfitColours{});
    ApplyRecord(SD_Data);
    WearDress(S_Singleton ? StoredSlotDress(S_Singleton->Preferences(), iCurrentData) : std::nullopt);
    // Poses come last because ApplyRecord has only just placed the stickers they belong to.
    if (OE_Editor) ApplyStickerPoses(*OE_Editor, S_Singleton ? StoredSlotStickerPoses(S_Singleton->Preferences(), iCurrentData) : StickerPoses{});
    ShowConfirmation("Outfit loaded");
}

// Codes are not checked here: one the catalogue lacks would silently become entry 0 in
// CatalogueIndex, so the caller has to match the items beforehand.
void SaveLoadController::WearScene(const velnora::SaveData& d, const SceneCompanions& companions) {
    SD_Data = d;
    if (OE_Editor) WearCompanions(*OE_Editor, companions);
    ApplyRecord(SD_Data);
    WearDress(CompanionDress(companions));
}

// After the record's garments: a one-piece replaces the top and bottoms the record may hold.
void SaveLoadController::WearDress(const std::optional<SlotDress>& dress) {
    if (!OE_Editor) return;
    GameObject* part = OE_Editor->Part(kDresses);
    if (!part) return;
    // No one-piece in the outfit means the part is switched off, or one worn before the load would
    // stay on.
    if (!dress) {
        part->SetActive(false);
        return;
    }
    for (int c : {kTops, kBottoms})
        if (GameObject* rival = OE_Editor->Part(c)) rival->SetActive(false);
    // Works on a copy of all the colours and replaces only the one-piece's, so the colours already
    // set for other garments survive.
    OutfitColours colours = OE_Editor->GetGarmentColours();
    colours.Of(kDresses) = dress->colours;
    OE_Editor->SetGarmentColours(colours);
    OE_Editor->SetMirror(kDresses, dress->mirror);
    LoadData(part, kDresses, dress->code, dress->x, dress->y);
}

namespace {

// Positions live in the engine's float coordinates, which hold every whole number up to 2^24 exactly.
// A stored position beyond that (no layout comes near it) is pulled in to the limit on load, so the
// item shows where a later save puts it.
constexpr int kPositionLimit = 1 << 24;

}  // namespace

// The limit is 16,777,216: a stored 20,000,000 loads as 16,777,216 and -20,000,000 as -16,777,216,
// while smaller values pass unchanged.
int LoadedPosition(int iStored) { return std::clamp(iStored, -kPositionLimit, kPositionLimit); }

// Runs two passes over the garments: the first sets every mirror flag, then the colours follow,
// and only the second loads anything. Merging the passes would load early garments before the
// colours they show.
void SaveLoadController::ApplyRecord(const velnora::SaveData& d) {
    if (!OE_Editor) return;
    OutfitEditor& editor = *OE_Editor;
    for (const GarmentMember& m : GarmentMembers()) {
        // A garment with a second list mirrors the list its code is of and clears the other's flag.
        const int second = Category(m.category).secondList;
        if (second < 0) {
            editor.SetMirror(m.category, d.*m.mirror);
            continue;
        }
        // A null code is read as empty text, which GarmentCategory assigns to the second list, so
        // the record's flag goes there and the first list's is cleared.
        const bool first = GarmentCategory(m, (d.*m.code).value_or("")) == m.category;
        editor.SetMirror(m.category, first && d.*m.mirror);
        editor.SetMirror(second, !first && d.*m.mirror);
    }
    editor.SetColorCode(0, d.iColorSkinIndex);
    editor.SetColorCode(1, d.iColorHairFrontIndex);
    editor.SetColorCode(2, d.iColorHairBackIndex);
    editor.SetColorCode(3, d.iColorHairAddIndex);
    editor.ApplyColorSkin();
    for (const GarmentMember& m : GarmentMembers()) {
        const std::string code = (d.*m.code).value_or("none");
        // A null code counts as "none" and hides the part. An always-worn category goes on to
        // LoadData even then, where a code without a catalogue entry gives entry 0, so the doll is
        // not left without it.
        if (!m.AlwaysWorn() && code == "none") {
            if (GameObject* part = editor.Part(m.category)) part->SetActive(false);
            continue;
        }
        LoadData(editor.Part(m.category), GarmentCategory(m, code), code, d.*m.x, d.*m.y);
    }
    editor.ApplyLayers({d.iLayerShirt, d.iLayerShoes, d.iLayerNecklace});
    WearStickers(d);
    editor.ApplyBackground(d.iBackgroundIndex);
}

void SaveLoadController::WearStickers(const velnora::SaveData& d) {
    if (!OE_Editor) return;
    OutfitEditor& editor = *OE_Editor;
    editor.InitMultiItems();
    const int limit = editor.GetMaxItemCount();
    for (const StickerMember& kind : StickerMembers()) {
        // With a count of 10, arrays of 8 and a limit of 300 this gives 8. A missing array gives
        // 0, which is why the arrays can be dereferenced in the loop without a test.
        const int n = std::min(UsableStickerCount(d, kind), limit);
        for (int i = 0; i < n; ++i) {
            editor.AddStickerMirror(kind.category, (*(d.*kind.mirror))[i]);
            // UsableStickerCount does not look at the bubble texts, so their array may be absent
            // or shorter than n; such a sticker gets an empty text.
            const std::string text = Category(kind.category).pairedEntries
                                         ? EntryOr(d.sSpeechBubbleText, i, NullableString{}).value_or("")
                                         : std::string();
            LoadDataMultiItems(kind.category, (*(d.*kind.code))[i].value_or(""), (*(d.*kind.x))[i],
                               (*(d.*kind.y))[i], text);
        }
    }
    // A separate pass, so it starts once the stickers of all kinds are loaded; kinds without any
    // are passed over.
    for (const StickerMember& kind : StickerMembers())
        if (!editor.Stickers(kind.category).empty()) editor.LoadChangeItemsName(kind.category);
}

void SaveLoadController::LoadData(GameObject* part, int c, const std::string& sCode, int x, int y) {
    if (!OE_Editor || !part) return;
    std::string code = sCode;
    // The catalogue lists hair under its plain name, so a tinted code has to be converted before
    // the lookup or it would fall back to entry 0.
    if (Category(c).hairPart >= 0) code = PlainHairCode(GetEngine().GetResources(), c, sCode);
    OE_Editor->LoadClothes(part, c, CatalogueIndex(*OE_Editor, c, code), LoadedPosition(x), LoadedPosition(y));
}

void SaveLoadController::LoadDataMultiItems(int c, const std::string& sCode, int x, int y, const std::string& sText) {
    if (!OE_Editor) return;
    OE_Editor->LoadMultiItems(c, CatalogueIndex(*OE_Editor, c, sCode), LoadedPosition(x), LoadedPosition(y), sText);
}

}  // namespace velnora
