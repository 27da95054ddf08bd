#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "image.h"

namespace velnora::content {

// The drawing's colour helpers, as the art generators compute them from a fill (#rrggbb, lower case).
std::string ShadeOf(const std::string& fill);
std::string LineOf(const std::string& fill);
std::string LightOf(const std::string& fill);

// The cloth colours of a drawing, main cloth first: of the colours its source names, those that are no
// other colour's line, shadow or shine tone, ranked by the pixels of the picture drawn exactly in them; a
// second cloth must cover a fair share of the first's pixels, or the drawing has one zone.
std::vector<std::string> PickZoneColours(const std::string& svg, const Image& picture);

// A zone's colours as drawn: its fill, the tones drawn in the fill's stead (a shadow, a ring, a line) and
// the tones lightened from it (a shine), each with how far toward white.
struct ZoneFamily {
    std::string fill;
    std::vector<std::string> sameTone;
    std::vector<std::pair<std::string, double>> lighter;
};

// A garment's cloth: its fill, shadow tone and shine tone.
ZoneFamily GarmentZone(const std::string& fill);

// The one zone of a face part, as the face generator draws it: an eyebrow's colour and its highlight, an
// iris with its ring and glow (the pupil and the glints keep theirs), the lips' line and fill (the inside
// of an open mouth, the tongue and the teeth keep theirs). None when the drawing has no such part.
std::optional<ZoneFamily> FaceZone(char letter, const std::string& svg);

// The zones of category `letter`'s drawing, main one first.
std::vector<ZoneFamily> ZonesOf(char letter, const std::string& svg, const Image& picture);

// The source with every colour of the zone put in terms of one replacement: the fill and its same tones
// become `to`, the lighter tones `to` lightened as they lighten the fill.
std::string ReplaceZone(const std::string& svg, const ZoneFamily& zone, std::uint32_t to);

// The zone's grey shading layer from the picture and the two renders of ReplaceZone with white and with
// black: where the zone shows, the coverage it has, in the grey of the drawn tone's lightness against the
// fill's, so that the layer multiplied by a colour shades that colour as the drawing shades its fill.
Image ZoneLayer(const Image& picture, const Image& white, const Image& black, const std::string& fill);

}  // namespace velnora::content
