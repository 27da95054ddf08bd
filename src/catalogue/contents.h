#pragma once
#include <string>

namespace velnora {

// One catalogue entry: its code, its picture's size, its touch box and its place on the doll.
struct Contents {
    int iNumber = 0;
    std::string sCode;
    int iWidth = 0, iHeight = 0;
    int iWidthCollider = 0, iHeightCollider = 0;
    int iOffsetX = 0, iOffsetY = 0;
    int iXPosition = 0, iYPosition = 0;
};

}  // namespace velnora
