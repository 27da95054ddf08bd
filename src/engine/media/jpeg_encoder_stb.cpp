// The JPG encoder of the browser build, on stb_image_write (baseline; 4:2:0 chroma up to quality 90).
#include "engine/media/jpeg_encoder.h"

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>

namespace velnora {
namespace {
// The writer hands over the file in pieces, so each is copied to the end of the Bytes passed as
// context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

Bytes EncodeJpeg(const ImageRgb& image, int quality) {
    Bytes out;
    // The signs are checked first, since a negative size cast to size_t would become huge.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        return out;
    // Quality 0 becomes 1 and 150 becomes 100. On failure a fresh empty result is returned,
    // dropping pieces already appended.
    if (!stbi_write_jpg_to_func(Append, &out, image.width, image.height, 3, image.pixels.data(), std::clamp(quality, 1, 100)))
        return {};
    return out;
}

}  // namespace velnora
