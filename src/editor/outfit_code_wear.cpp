#include "editor/outfit_code_wear.h"

#include <array>
#include <cstddef>

#include "editor/game_controller.h"
#include "editor/whole_outfit.h"
#include "engine/game_object.h"
#include "outfit_code/outfit_code.h"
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

WearAnswer WearOutfitCode(GameController& gc, const std::string& sText) {
    const OutfitCodeRead read = DecodeOutfitCode(sText);
    if (read.problem == OutfitCodeProblem::Newer) return WearAnswer::Newer;
    if (!read.Ok()) return WearAnswer::NotACode;
    const SaveData& d = read.outfit;

    // Everything is looked up before anything changes: a code naming what this catalogue lacks
    // leaves the doll as it is.
    const auto& members = GarmentMembers();
    std::array<int, kGarmentCount> entries{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const GarmentMember& m = members[i];
        const std::string code = (d.*m.code).value_or("none");
        entries[i] = code == "none" ? -1 : EntryNamed(gc, GarmentCategory(m, code), code);
        if (code != "none" && entries[i] < 0) return WearAnswer::UnknownItem;
    }
    const int dressEntry = read.dress ? EntryNamed(gc, kDresses, read.dress->code) : -1;
    if (read.dress && dressEntry < 0) return WearAnswer::UnknownItem;
    if (d.iColorSkinIndex >= ListSize(gc, kSkinColours) || !HairColourListed(gc, d.iColorHairFrontIndex) ||
        !HairColourListed(gc, d.iColorHairBackIndex) || !HairColourListed(gc, d.iColorHairAddIndex) ||
        d.iBackgroundIndex >= ListSize(gc, kBackgrounds))
        return WearAnswer::UnknownItem;

    // The editor's whole-outfit step: garments where a tap puts them (the catalogue's place, at the
    // negated x when mirrored), then the mirror flags, colours, layers and background. Stickers stay.
    OutfitRecord outfit;
    outfit.mirror.assign(kSingleCount, false);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const GarmentMember& m = members[i];
        if (entries[i] < 0) continue;
        const int c = GarmentCategory(m, *(d.*m.code));
        const Contents& e = gc.GetWardrobe().Entry(c, entries[i]);
        const bool mirrored = d.*m.mirror;
        outfit.mirror[static_cast<std::size_t>(c)] = mirrored;
        OutfitRecord::Worn& worn = outfit.worn[static_cast<std::size_t>(m.category)];
        worn.shown = true;
        worn.list = c;
        worn.index = entries[i];
        const bool negate = mirrored && Category(c).mirrorPlacement;
        const float x = static_cast<float>(e.iXPosition);
        worn.position = {negate ? -x : x, static_cast<float>(e.iYPosition), CategoryDepth(c)};
    }
    if (read.dress) {
        // A one-piece replaces the top and bottoms.
        for (int c : {kTops, kBottoms}) outfit.worn[static_cast<std::size_t>(c)].shown = false;
        const Contents& e = gc.GetWardrobe().Entry(kDresses, dressEntry);
        const bool negate = read.dress->mirror && Category(kDresses).mirrorPlacement;
        const float x = static_cast<float>(e.iXPosition);
        outfit.mirror[static_cast<std::size_t>(kDresses)] = read.dress->mirror;
        outfit.worn[static_cast<std::size_t>(kDresses)] = {true, kDresses, dressEntry,
                                                           {negate ? -x : x, static_cast<float>(e.iYPosition), CategoryDepth(kDresses)}};
    }
    outfit.colours = {d.iColorSkinIndex, d.iColorHairFrontIndex, d.iColorHairBackIndex, d.iColorHairAddIndex};
    outfit.layerShirt = d.iLayerShirt;
    outfit.layerShoes = d.iLayerShoes;
    outfit.layerNecklace = d.iLayerNecklace;
    outfit.background = d.iBackgroundIndex;
    outfit.garmentColours = read.colours;
    // One undo step puts back the whole outfit the code replaced.
    gc.GetUndo().PushOutfit();
    WearOutfit(gc, outfit);
    return WearAnswer::Worn;
}

}  // namespace velnora
