#pragma once
#include <array>
#include <string>

#include "catalogue/colour_zones.h"
#include "catalogue/contents.h"

namespace velnora {

class GameObject;
class Resources;

// The colour of each zone of every garment and accessory the doll wears, and the layers that show them:
// for each category with zones, one grey shading layer a zone over the cloth picture, tinted by the
// zone's colour and shown only while the zone has one. A category keeps its colours when it wears
// another item, as a hair part keeps its colour.
class GarmentColours {
  public:
    const OutfitColours& All() const { return colours_; }
    void SetAll(const OutfitColours& colours) { colours_ = colours; }
    const ZoneColours& Of(int c) const { return colours_.Of(c); }
    void Set(int c, int zone, ZoneColour colour);
    void SetZones(int c, const ZoneColours& zones) { colours_.Of(c) = zones; }
    void Clear() { colours_ = {}; }

    // The layers of category c (the bottoms' two lists share theirs), children of the object that shows
    // its cloth, so they move and mirror with it.
    void SetLayers(int c, std::array<GameObject*, kColourZoneCount> layers) {
        layers_[OutfitColours::Slot(c)] = layers;
    }
    GameObject* Layer(int c, int zone) const;

    // Shows category c's colours over `cloth`, which wears the item `entry` (shown on its own picture, a
    // coat's skin-coloured one on its line layer): a layer a zone that has a colour and is drawn on the
    // item, the others hidden.
    void Show(int c, const Contents& entry, const GameObject* cloth, Resources& resources) const {
        Show(c, entry, cloth, resources, Of(c));
    }
    // The same with the colours `shown` in place of the category's own.
    void Show(int c, const Contents& entry, const GameObject* cloth, Resources& resources,
              const ZoneColours& shown) const;

  private:
    OutfitColours colours_;
    std::array<std::array<GameObject*, kColourZoneCount>, kSingleCount> layers_{};
};

// The picture name a garment's cloth is drawn on: a coat with a skin-coloured part has it on its line layer.
std::string ClothPictureOf(int c, const std::string& code);

}  // namespace velnora
