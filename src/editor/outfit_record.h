#pragma once
#include <array>
#include <memory>
#include <vector>

#include "catalogue/categories.h"
#include "catalogue/colour_zones.h"
#include "codec/save_data.h"
#include "codec/sticker_poses_text.h"
#include "platform/types.h"

namespace velnora {

// The whole outfit without its stickers: every single category's item (or none), its list, place and
// mirror flag, the four colours, the layer switches and the background (and the stickers, for a
// step that changed them). What one undo step of a whole-outfit change puts back.
struct OutfitRecord {
    struct Worn {
        bool shown = false;
        int list = 0;   // the catalogue list the item comes from (the bottoms have two)
        int index = 0;  // its entry in that list
        Vec3 position;
    };
    std::array<Worn, kSingleCount> worn{};  // by category; the two bottoms lists share the bottoms' entry
    std::vector<bool> mirror;
    std::array<int, 4> colours{};  // by colour slot: skin, front, back and extension hair
    OutfitColours garmentColours;
    int layerShirt = 1, layerShoes = 0, layerNecklace = 1;
    int background = 0;
    // The stickers too, for a step that changed them (a picture's scene): a record as a slot holds it,
    // of which its sticker members are worn. Null for a step that left them as they were.
    std::shared_ptr<const SaveData> stickers;
    StickerPoses poses;  // how big and how turned those stickers were
};

}  // namespace velnora
