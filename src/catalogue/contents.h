#pragma once
#include <string>
#include <vector>

namespace velnora {

// One catalogue entry: its code, its picture's size, its touch box, its place on the doll and its colour
// zones.
struct Contents {
    int iNumber = 0;
    std::string sCode;
    int iWidth = 0, iHeight = 0;
    int iWidthCollider = 0, iHeightCollider = 0;
    int iOffsetX = 0, iOffsetY = 0;
    int iXPosition = 0, iYPosition = 0;
    // The drawn colour (#rrggbb) of each colour zone, main cloth first; none for an item without zones.
    std::vector<std::string> sZones;
};

}  // namespace velnora
