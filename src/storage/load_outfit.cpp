#include <algorithm>

#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "popups/info_controller.h"
#include "codec/save_record.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {

template <typename Array>
auto EntryOr(const Array& array, int i, decltype((*array)[0]) fallback) {
    return array && i < static_cast<int>(array->size()) ? (*array)[i] : fallback;
}

}  // namespace

void SaveLoadController::OnClickLoad() {
    PlayClick();
    RefreshSlot();
    if (!ValidSlot(iCurrentData)) return;
    const std::string text = SlotText(iCurrentData);
    if (text == kEmptySlotText) {
        if (InfoController* info = Info()) info->LoadEmpty();
        return;
    }
    Result<velnora::SaveData> read = DecodeSaveText(text);
    if (!read.Ok()) {
        // The editor is left as it is and the stored text is kept for a later repair.
        if (InfoController* info = Info()) info->LoadDamaged();
        return;
    }
    SD_Data = std::move(*read.value);
    ApplyRecord(SD_Data);
    ShowConfirmation("Outfit loaded");
}

namespace {

// Positions live in the engine's float coordinates, which hold every whole number up to 2^24 exactly.
// A stored position beyond that (no layout comes near it) is pulled in to the limit on load, so the
// item shows where a later save puts it.
constexpr int kPositionLimit = 1 << 24;

}  // namespace

int LoadedPosition(int iStored) { return std::clamp(iStored, -kPositionLimit, kPositionLimit); }

void SaveLoadController::ApplyRecord(const velnora::SaveData& d) {
    if (!GC_Controller) return;
    GameController& gc = *GC_Controller;
    for (const GarmentMember& m : GarmentMembers()) {
        if (m.category != kBottoms) {
            gc.SetMirror(m.category, d.*m.mirror);
            continue;
        }
        const bool first = GarmentCategory(m, (d.*m.code).value_or("")) == kBottoms;
        gc.SetMirror(kBottoms, first && d.*m.mirror);
        gc.SetMirror(kTrousers, !first && d.*m.mirror);
    }
    gc.SetColorCode(0, d.iColorSkinIndex);
    gc.SetColorCode(1, d.iColorHairFrontIndex);
    gc.SetColorCode(2, d.iColorHairBackIndex);
    gc.SetColorCode(3, d.iColorHairAddIndex);
    gc.ApplyColorSkin();
    for (const GarmentMember& m : GarmentMembers()) {
        const std::string code = (d.*m.code).value_or("none");
        if (!m.AlwaysWorn() && code == "none") {
            if (GameObject* part = gc.*m.part) part->SetActive(false);
            continue;
        }
        LoadData(gc.*m.part, GarmentCategory(m, code), code, d.*m.x, d.*m.y);
    }
    gc.iLayerShirt = d.iLayerShirt;
    gc.iLayerShoes = d.iLayerShoes;
    gc.iLayerNecklace = d.iLayerNecklace;
    gc.AdjustLayer();
    gc.InitMultiItems();
    const int limit = gc.GetMaxItemCount();
    for (const StickerMember& kind : StickerMembers()) {
        const int n = std::min(UsableStickerCount(d, kind), limit);
        for (int i = 0; i < n; ++i) {
            gc.Stickers(kind.category)->AddMirror((*(d.*kind.mirror))[i]);
            const std::string text = Category(kind.category).pairedEntries
                                         ? EntryOr(d.sSpeechBubbleText, i, NullableString{}).value_or("")
                                         : std::string();
            LoadDataMultiItems(kind.category, (*(d.*kind.code))[i].value_or(""), (*(d.*kind.x))[i],
                               (*(d.*kind.y))[i], text);
        }
    }
    for (const StickerMember& kind : StickerMembers())
        if (gc.Stickers(kind.category)->Count() > 0) gc.LoadChangeItemsName(kind.category);
    gc.ApplyBackground(d.iBackgroundIndex);
}

void SaveLoadController::LoadData(GameObject* part, int c, const std::string& sCode, int x, int y) {
    if (!GC_Controller || !part) return;
    std::string code = sCode;
    if (Category(c).hairPart >= 0) code = PlainHairCode(GetEngine().GetResources(), c, sCode);
    GC_Controller->LoadClothes(part, c, CatalogueIndex(*GC_Controller, c, code), LoadedPosition(x), LoadedPosition(y));
}

void SaveLoadController::LoadDataMultiItems(int c, const std::string& sCode, int x, int y, const std::string& sText) {
    if (!GC_Controller) return;
    GC_Controller->LoadMultiItems(c, CatalogueIndex(*GC_Controller, c, sCode), LoadedPosition(x), LoadedPosition(y),
                                  sText);
}

}  // namespace velnora
