// PNG decoding and encoding for the browser build, on stb_image and stb_image_write.
#include "engine/png.h"

#include <algorithm>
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
    // stb_image takes the length as an int, so a longer buffer is refused before the casts below
    // could cut its size short.
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The declared size is checked before anything is allocated for the pixels.
    if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        static_cast<long long>(width) * height > kMaxPicturePixels)
        return std::nullopt;
    // The final 4 asks for RGBA whatever the file holds. `channels` still receives the file's own
    // count, so the buffer size below uses 4 and not `channels`.
    stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    ImageRgba out;
    out.width = width;
    out.height = height;
    // The pixels are copied into the result because stb_image owns its buffer, which must go back
    // through stbi_image_free.
    out.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return out;
}

// stb_image decodes whole pictures only: the picture is decoded, then the rectangle cut from it.
std::optional<ImageRgba> DecodePngRect(const Bytes& data, PixelRect rect) {
    std::optional<ImageRgba> whole = DecodePng(data);
    if (!whole) return std::nullopt;
    // Both corners are clamped, the second no lower than the first, so sizes cannot be negative.
    // In a 100-wide picture x 90 with w 30 gives 90 to 100, a width of 10; x 120 gives a width of
    // 0.
    const int x0 = std::clamp(rect.x, 0, whole->width), y0 = std::clamp(rect.y, 0, whole->height);
    const int x1 = std::clamp(rect.x + rect.w, x0, whole->width), y1 = std::clamp(rect.y + rect.h, y0, whole->height);
    ImageRgba out{x1 - x0, y1 - y0, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    // Source rows step by the whole picture's width and target rows by the cut's width, so each
    // row needs its own copy.
    for (int y = y0; y < y1; ++y)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(out.width) * 4,
                    whole->pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(whole->width) + x0) * 4,
                    static_cast<std::size_t>(out.width) * 4);
    return out;
}

// Decodes the picture once for all the rectangles and gives one result for each, in their order.
std::vector<std::optional<ImageRgba>> DecodePngRects(const Bytes& data, std::vector<PixelRect> rects) {
    std::optional<ImageRgba> whole = DecodePng(data);
    std::vector<std::optional<ImageRgba>> out;
    if (!whole) {
        // Callers match results to rectangles by index, so a failed decode still returns as many
        // entries, all empty.
        out.resize(rects.size());
        return out;
    }
    for (const PixelRect& rect : rects) {
        const int x0 = std::clamp(rect.x, 0, whole->width), y0 = std::clamp(rect.y, 0, whole->height);
        const int x1 = std::clamp(rect.x + rect.w, x0, whole->width), y1 = std::clamp(rect.y + rect.h, y0, whole->height);
        ImageRgba cut{x1 - x0, y1 - y0, {}};
        cut.pixels.resize(static_cast<std::size_t>(cut.width) * static_cast<std::size_t>(cut.height) * 4);
        for (int y = y0; y < y1; ++y)
            std::memcpy(cut.pixels.data() + static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(cut.width) * 4,
                        whole->pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(whole->width) + x0) * 4,
                        static_cast<std::size_t>(cut.width) * 4);
        out.push_back(std::move(cut));
    }
    return out;
}

namespace {
// The writer may hand over its output in several pieces, so each is added at the end of the bytes
// passed as context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The pixels must hold width * height * channels bytes without padding, since the row stride is
// width * channels: 300 bytes for a 100-wide RGB row. An empty picture or a failed write gives
// empty bytes.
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
