#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "catalogue/categories.h"

namespace velnora {

// A garment or accessory is coloured by zones: zone 0 its main cloth, zone 1 its trim, print or second
// cloth when its design has one. The line over them keeps its drawn colour.
inline constexpr int kColourZoneCount = 2;

// The face parts with a zone of their own: the eyebrows, the eyes' irises and the lips.
constexpr bool HasFaceZone(int c) {
    return c == kEyebrows || c == kEyes || c == kMouth;
}

// The categories whose items carry colour zones: the face parts above, the garments and accessories
// from the tops to the glasses, both bottoms lists included, and the dresses.
constexpr bool HasColourZones(int c) {
    return HasFaceZone(c) || (c >= kTops && c <= kGlasses) || c == kDresses;
}

// How many zones an item of category c may have: one for a face part, two for a garment.
constexpr int ZoneCountOf(int c) {
    return HasFaceZone(c) ? 1 : HasColourZones(c) ? kColourZoneCount : 0;
}

// A zone's colour, 0xRRGGBB; none keeps the drawn colours.
using ZoneColour = std::optional<std::uint32_t>;
using ZoneColours = std::array<ZoneColour, kColourZoneCount>;

// The zone colours of a whole outfit, by single category; the categories without zones hold none, and the
// bottoms' two lists share the bottoms' entry, as they share one garment.
struct OutfitColours {
    std::array<ZoneColours, kSingleCount> byCategory{};
    static constexpr int Slot(int c) { return c == kTrousers ? kBottoms : c; }
    const ZoneColours& Of(int c) const { return byCategory[Slot(c)]; }
    ZoneColours& Of(int c) { return byCategory[Slot(c)]; }
    bool Drawn() const { return *this == OutfitColours{}; }
    bool operator==(const OutfitColours&) const = default;
};

}  // namespace velnora
