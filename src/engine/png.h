#pragma once
#include <optional>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

std::optional<ImageRgba> DecodePng(const Bytes& data);
// Only the rectangle (clipped to the picture): the rows below it are never decoded and only one row of
// the whole picture is held at a time.
std::optional<ImageRgba> DecodePngRect(const Bytes& data, PixelRect rect);
Bytes EncodePng(const ImageRgba& image);
Bytes EncodePng(const ImageRgb& image);

}  // namespace velnora
