#pragma once
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

// The largest picture the game decodes: its own biggest texture is about 4100 pixels a side. A file
// that declares more is refused before anything is allocated for it.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 32LL * 1024 * 1024;

// Nothing when the bytes are not a PNG or declare a picture over the limits above.
std::optional<ImageRgba> DecodePng(const Bytes& data);
// Only the rectangle (clipped to the picture): the rows below it are never decoded and only one row of
// the whole picture is held at a time. Nothing for the files DecodePng refuses, however small the rectangle.
std::optional<ImageRgba> DecodePngRect(const Bytes& data, PixelRect rect);
// Several rectangles in one pass over the rows, down to the lowest one's: what one rectangle costs.
std::vector<std::optional<ImageRgba>> DecodePngRects(const Bytes& data, std::vector<PixelRect> rects);
Bytes EncodePng(const ImageRgba& image);
Bytes EncodePng(const ImageRgb& image);

}  // namespace velnora
