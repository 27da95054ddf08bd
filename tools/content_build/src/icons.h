#pragma once

#include <optional>
#include <string>
#include <vector>

#include "area_plan.h"
#include "image.h"
#include "packer.h"

namespace velnora::content {

// An item button fits its picture into a square of this side, in layout units.
inline constexpr int kIconBox = 90;

// The part of an item's picture (its box at 1x, origin at the box's top-left) that its button shows: the
// whole picture, or for earrings and face decorations drawn as a pair at the two sides of the face (a wide,
// flat picture whose thumbnail would be two specks) the left one, framed close.
Box IconCut(char letter, int width, int height);

// The icon's size in layout units: the cut fitted into kIconBox, never enlarged (a small picture keeps
// its own pixels and the button scales it as before).
Size IconSize(const Box& cut);

// The pictures of an item that its button draws: its own picture, and over it a coat's line layer.
std::vector<std::string> IconPictures(char letter, const ItemPlan& item);

// The resource path of a picture's icon.
std::string IconPath(char letter, const std::string& name);

}  // namespace velnora::content
