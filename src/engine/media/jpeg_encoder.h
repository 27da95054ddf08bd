#pragma once
#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

// Baseline JPG of an RGB picture, 4:2:0 chroma, at the given quality (1 to 100; libjpeg's default
// is 75). Empty when the picture is empty or the encoder fails.
Bytes EncodeJpeg(const ImageRgb& image, int quality = 75);

}  // namespace velnora
