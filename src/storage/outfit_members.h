#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "catalogue/categories.h"
#include "codec/save_data.h"

namespace velnora {

class OutfitEditor;
class Resources;
struct Contents;

// One worn garment category as a record stores it and the editor shows it.
struct GarmentMember {
    NullableString SaveData::*code;
    std::int32_t SaveData::*x;
    std::int32_t SaveData::*y;
    bool SaveData::*mirror;
    int category;  // the editor's part of this category wears it; for a second list see GarmentCategory
    // Never stored as "none": the always-worn categories.
    bool AlwaysWorn() const { return Category(category).alwaysWorn; }
};

// The garments' members, in table order, named by each garment's stored name (s<name>, i<name>X,
// i<name>Y, bM<name>).
const std::array<GarmentMember, kGarmentCount>& GarmentMembers();

// The category a stored garment code belongs to: a garment with a second list (the bottoms) stores both
// lists' items in its members, and a code without the garment's own letter is of the second list.
int GarmentCategory(const GarmentMember& member, const std::string& sCode);

// One sticker kind as a record stores it and the editor lists it.
struct StickerMember {
    std::int32_t SaveData::*count;
    StringArray SaveData::*code;
    IntArray SaveData::*x;
    IntArray SaveData::*y;
    BoolArray SaveData::*mirror;
    int category;
};

// The sticker kinds' members, in table order, named by each kind's stored name (iCount<name>, s<name>,
// i<name>X, i<name>Y, bM<name>).
const std::array<StickerMember, kStickerKindCount>& StickerMembers();

// How many stickers of a kind a record can really give: its count, bounded by its arrays, so a
// record whose count overstates its arrays is read without running past them.
int UsableStickerCount(const SaveData& data, const StickerMember& kind);

// Gives every sticker array `length` entries: missing entries are empty, entries past the last placed
// sticker are dropped. Texts typed into speech bubbles are kept.
void ResizeStickerArrays(SaveData& data, int length);

// The editor's outfit into a record, as a save writes it: every garment's code, position and mirror
// flag ("none" for an empty category), the colours, the layer switches and the background. The sticker
// members are left as they are.
void GatherOutfit(const OutfitEditor& editor, SaveData& data);

// The whole scene into a record, as a slot holds it: the outfit, then every sticker kind's stickers
// (bubble texts too) in place of the record's, its arrays as long as the editor's sticker limit.
void GatherScene(const OutfitEditor& editor, SaveData& data);

// Entry i of category c's catalogue; an empty entry when there is none.
const Contents& Entry(const OutfitEditor& editor, int c, int i);

// The first catalogue entry of a category with that code, or 0 when none has it.
int CatalogueIndex(const OutfitEditor& editor, int iCategory, const std::string& sCode);

// A coloured hair picture is stored under its tinted name; the catalogue lists its plain "O" or "S" one.
std::string PlainHairCode(Resources& resources, int iCategory, const std::string& sCode);

}  // namespace velnora
