#include "storage/outfit_code_editor.h"

#include <array>

#include "editor/game_controller.h"
#include "engine/game_object.h"
#include "storage/outfit_code/outfit_code.h"
#include "storage/outfit_members.h"

namespace velnora {

namespace {

// The catalogue entry a code's garment names: hair by its first five characters (the letter after
// them says how the picture is tinted), every other garment by its whole code. -1 when none has it.
int EntryNamed(const GameController& gc, int c, const std::string& sCode) {
    if (c < 0 || c >= static_cast<int>(gc.PD_Data.size())) return -1;
    const bool hair = Category(c).hairPart >= 0;
    const auto& list = gc.PD_Data[c].Llist;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const std::string& code = list[i].sCode;
        if (hair ? code.size() >= 5 && code.compare(0, 5, sCode) == 0 && sCode.size() == 5 : code == sCode) return i;
    }
    return -1;
}

int ListSize(const GameController& gc, int c) {
    return c >= 0 && c < static_cast<int>(gc.PD_Data.size()) ? static_cast<int>(gc.PD_Data[c].Llist.size()) : 0;
}

// A hair colour number k names the palette pair 2k-2, 2k-1; 0 is the untinted picture.
bool HairColourListed(const GameController& gc, int k) { return k == 0 || 2 * k - 1 < ListSize(gc, kHairColours); }

}  // namespace

std::optional<std::string> OutfitCodeOf(const GameController& gc) {
    SaveData record;
    GatherOutfit(gc, record);
    Result<std::string> code = EncodeOutfitCode(record);
    if (!code.Ok()) return std::nullopt;
    return code.value;
}

WearAnswer WearOutfitCode(GameController& gc, const std::string& sText) {
    const OutfitCodeRead read = DecodeOutfitCode(sText);
    if (read.problem == OutfitCodeProblem::Newer) return WearAnswer::Newer;
    if (!read.Ok()) return WearAnswer::NotACode;
    const SaveData& d = read.outfit;

    // Everything is looked up before anything changes: a code naming what this catalogue lacks
    // leaves the doll as it is.
    const auto& members = GarmentMembers();
    std::array<int, 17> entries{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const GarmentMember& m = members[i];
        const std::string code = (d.*m.code).value_or("none");
        entries[i] = code == "none" ? -1 : EntryNamed(gc, GarmentCategory(m, code), code);
        if (code != "none" && entries[i] < 0) return WearAnswer::UnknownItem;
    }
    if (d.iColorSkinIndex >= ListSize(gc, kSkinColours) || !HairColourListed(gc, d.iColorHairFrontIndex) ||
        !HairColourListed(gc, d.iColorHairBackIndex) || !HairColourListed(gc, d.iColorHairAddIndex) ||
        d.iBackgroundIndex >= ListSize(gc, kBackgrounds))
        return WearAnswer::UnknownItem;

    // As a load puts an outfit on: mirror flags and colours first, because wearing applies them.
    for (const GarmentMember& m : members) {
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
    for (std::size_t i = 0; i < members.size(); ++i) {
        const GarmentMember& m = members[i];
        GameObject* part = gc.*m.part;
        if (entries[i] < 0) {
            if (part) part->SetActive(false);
            continue;
        }
        const std::string code = *(d.*m.code);
        const int c = GarmentCategory(m, code);
        const Contents& e = gc.Entry(c, entries[i]);
        // Where a tap would put it: the catalogue's place, at the negated x when mirrored.
        const bool negate = gc.GetMirror(c) && Category(c).mirrorPlacement;
        gc.LoadClothes(part, c, entries[i], negate ? -e.iXPosition : e.iXPosition, e.iYPosition);
    }
    gc.iLayerShirt = d.iLayerShirt;
    gc.iLayerShoes = d.iLayerShoes;
    gc.iLayerNecklace = d.iLayerNecklace;
    gc.AdjustLayer();
    gc.ApplyBackground(d.iBackgroundIndex);
    // Like a load, a worn code starts the undo history afresh.
    gc.ResetUndoRedo();
    return WearAnswer::Worn;
}

}  // namespace velnora
