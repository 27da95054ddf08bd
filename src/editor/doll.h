#pragma once
#include <array>

#include "catalogue/categories.h"
#include "editor/garment_colours.h"

namespace velnora {

class GameObject;
class Image;

inline constexpr int kHairPartCount = 3;  // front, back and extension hair
static_assert(HairCategory(kHairPartCount - 1) >= 0 && HairCategory(kHairPartCount) < 0);
// The doll's arrays by category hold the singles, which come first in the table.
static_assert(kSingles.front() == 0 && kSingles.back() == kSingleCount - 1);

inline constexpr int kColourSlotCount = 4;  // skin, front, back and extension hair

// The doll as the editor dresses it: the object each single category's item is worn on (the scene's
// GO_Eyebrow to GO_AccGlass; both bottoms lists dress GO_Pants), each hair part's line and accessory
// layers, the coat's line layer, the body, each single category's mirror flag, the three layer switches
// and the colour chosen for each colour slot.
class Doll {
public:
    // The object single category c is worn on, or null for any other category.
    GameObject* Worn(int c) const;
    // The bottoms' object is set for both of their lists.
    void SetWorn(int c, GameObject* object);
    // A hair part's base is the object its category is worn on; the line and accessory layers are its
    // children, so they move and mirror with it.
    GameObject* HairBase(int part) const { return Worn(HairCategory(part)); }
    GameObject* HairLine(int part) const { return hairLines_[part]; }
    GameObject* HairAcc(int part) const { return hairAccs_[part]; }
    void SetHairLayers(int part, GameObject* line, GameObject* acc);
    // The coat's skin-coloured part is its base, the object coats are worn on; this is its line layer.
    GameObject* CoatLine() const { return coatLine_; }
    void SetCoatLine(GameObject* line) { coatLine_ = line; }
    GameObject* Body() const { return body_; }
    void SetBody(GameObject* body) { body_ = body; }
    // The body's image, which the skin colour tints.
    Image* Skin() const;

    // Single category c's item is mirrored; every other category reads false and takes no flag.
    bool Mirror(int c) const { return IsSingle(c) && mirror_[c]; }
    void SetMirror(int c, bool mirrored);
    void ClearMirrors() { mirror_ = {}; }

    // A layer switch's value (the top over the bottoms at 1, the shoes over them at 1, the necklace
    // over the coat at 1); a category without a switch reads 0.
    int Layer(LayerSwitch which) const;
    void SetLayer(LayerSwitch which, int value);

    // Reports every object the scene must set but did not (a wiring fault).
    void CheckWiring() const;

    // The colour of slot 0 (skin, an entry of the skin list) or 1 to 3 (front, back, extension hair: 0
    // untinted, k the k-th pair of the hair list); any other slot is the skin's.
    int Colour(int slot) const { return colours_[Slot(slot)]; }
    void SetColour(int slot, int index) { colours_[Slot(slot)] = index; }

    // The colours of the garments' zones, and the layers that show them.
    GarmentColours& Garments() { return garments_; }
    const GarmentColours& Garments() const { return garments_; }

private:
    static int Slot(int slot) { return slot >= 1 && slot < kColourSlotCount ? slot : 0; }
    std::array<GameObject*, kSingleCount> worn_{};
    std::array<GameObject*, kHairPartCount> hairLines_{}, hairAccs_{};
    GameObject *coatLine_ = nullptr, *body_ = nullptr;
    std::array<bool, kSingleCount> mirror_{};
    int layerShirt_ = 1, layerShoes_ = 0, layerNecklace_ = 1;
    std::array<int, kColourSlotCount> colours_{};
    GarmentColours garments_;
};

}  // namespace velnora
