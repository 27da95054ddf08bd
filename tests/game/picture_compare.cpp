/*
 * Decodes a stored JPG into packed RGB pixels with a private copy of stb_image, and tells how much
 * two such pictures differ inside and outside one canvas rectangle. A test can so demand a change
 * in one place and calm everywhere else.
 */
#include "picture_compare.h"

#include <cstdlib>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace velnora::testing {

ImageRgb DecodeJpeg(const Bytes& jpg) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb return three bytes a pixel whatever the file holds, which the
    // size copied below relies on.
    unsigned char* data =
        stbi_load_from_memory(jpg.data(), static_cast<int>(jpg.size()), &w, &h, &channels, 3);
    ImageRgb image;
    if (!data) return image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 3);
    stbi_image_free(data);
    return image;
}

Differences Compare(const ImageRgb& a, const ImageRgb& b, const Rect& r) {
    // One channel more than 48 apart is enough; exactly 48 still counts as equal.
    constexpr int kClear = 48;  // well above what JPG changes
    long inside = 0, insideDiffer = 0, outside = 0, outsideDiffer = 0;
    for (int y = 0; y < a.height && y < b.height; ++y)
        for (int x = 0; x < a.width && x < b.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
            bool differ = false;
            for (int c = 0; c < 3; ++c)
                differ |= std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > kClear;
            // Canvas units have their origin in the middle and y up; pixels start top left.
            const Vec2 at{x + 0.5f - a.width / 2.0f, a.height / 2.0f - y - 0.5f};
            // The half tests the pixel's centre: in a 4 x 2 picture the top left pixel lies at
            // (-1.5, 0.5).
            if (r.Contains(at)) {
                ++inside;
                insideDiffer += differ;
            } else {
                ++outside;
                outsideDiffer += differ;
            }
        }
    // A side without pixels gives 0, not a division by zero.
    return {inside ? double(insideDiffer) / inside : 0, outside ? double(outsideDiffer) / outside : 0};
}

}  // namespace velnora::testing
