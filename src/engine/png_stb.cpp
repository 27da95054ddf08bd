// PNG decoding and encoding for the browser build, on stb_image and stb_image_write.
#include "engine/png.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace velnora {

std::optional<ImageRgba> DecodePng(const Bytes& data) {
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    ImageRgba out;
    out.width = width;
    out.height = height;
    out.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return out;
}

namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

Bytes Encode(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
    Bytes out;
    if (width <= 0 || height <= 0) return out;
    if (!stbi_write_png_to_func(Append, &out, width, height, channels, pixels.data(), width * channels)) return {};
    return out;
}
}  // namespace

Bytes EncodePng(const ImageRgba& image) { return Encode(image.width, image.height, 4, image.pixels); }
Bytes EncodePng(const ImageRgb& image) { return Encode(image.width, image.height, 3, image.pixels); }

}  // namespace velnora
