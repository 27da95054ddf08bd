#pragma once
#include "platform/files.h"
#include "platform/types.h"

namespace velnora::testing {

// A stored JPG as pixels (empty when it does not decode).
ImageRgb DecodeJpeg(const Bytes& jpg);

// Where two pictures of the canvas differ clearly (more than JPG's own error): pixels inside the
// canvas rectangle, and the share of pixels outside it.
struct Differences {
    double insideShare = 0, outsideShare = 0;
};
Differences Compare(const ImageRgb& a, const ImageRgb& b, const Rect& canvasRect);

}  // namespace velnora::testing
