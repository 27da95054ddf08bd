#include "engine/png.h"

#include <png.h>

#include <cstring>

namespace velnora {

std::optional<ImageRgba> DecodePng(const Bytes& data) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return std::nullopt;
    const long long pixels = static_cast<long long>(image.width) * image.height;
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide || pixels > kMaxPicturePixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    ImageRgba out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

namespace {
Bytes Encode(int width, int height, const std::vector<std::uint8_t>& pixels, png_uint_32 format) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}
}  // namespace

Bytes EncodePng(const ImageRgba& image) { return Encode(image.width, image.height, image.pixels, PNG_FORMAT_RGBA); }
Bytes EncodePng(const ImageRgb& image) { return Encode(image.width, image.height, image.pixels, PNG_FORMAT_RGB); }

}  // namespace velnora
