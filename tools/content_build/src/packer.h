#pragma once

#include <vector>

namespace velnora::content {

struct Size {
    int width = 0;
    int height = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Placement> placements;  // one per size, in the order given
    std::vector<Size> pages;
};

// Shelf packing, tallest first, onto pages of at most maxSide x maxSide, padding included; `padding`
// transparent pixels around each rectangle keep filtered neighbours from bleeding into each other. Only a
// rectangle too large for any page makes a page beyond the limit.
Packing Pack(const std::vector<Size>& sizes, int maxSide, int padding);

// Each rectangle on a page of its own, `padding` pixels all round: a picture drawn alone then decodes
// only its own rows, where on a shared page it would decode every row above it too.
Packing PackAlone(const std::vector<Size>& sizes, int padding);

}  // namespace velnora::content
