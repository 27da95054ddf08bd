#pragma once

#include <cstdint>
#include <string>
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

// The source with every colour of zone `fill`'s family put in terms of one replacement: the fill and its
// shadow tone become `to`, its shine tone `to` lightened as the shine lightens the fill.
std::string ReplaceZone(const std::string& svg, const std::string& fill, std::uint32_t to);

// The zone's grey shading layer from the picture and the two renders of ReplaceZone with white and with
// black: where the zone shows, the coverage it has, in the grey of the drawn tone's lightness against the
// fill's, so that the layer multiplied by a colour shades that colour as the drawing shades its fill.
Image ZoneLayer(const Image& picture, const Image& white, const Image& black, const std::string& fill);

}  // namespace velnora::content
