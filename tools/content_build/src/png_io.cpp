#include "png_io.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace velnora::content {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::vector<png_byte> ToStraightRgba(const Image& image) {
    std::vector<png_byte> bytes(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        const std::uint32_t a = p >> 24;
        // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. Alpha
        // 0 would divide by zero, so such a pixel becomes all zero.
        auto unpremultiply = [a](std::uint32_t c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
        bytes[i * 4 + 0] = static_cast<png_byte>(unpremultiply((p >> 16) & 0xFF));
        bytes[i * 4 + 1] = static_cast<png_byte>(unpremultiply((p >> 8) & 0xFF));
        bytes[i * 4 + 2] = static_cast<png_byte>(unpremultiply(p & 0xFF));
        bytes[i * 4 + 3] = static_cast<png_byte>(a);
    }
    return bytes;
}

std::uint32_t Premultiplied(const png_byte* rgba) {
    const std::uint32_t a = rgba[3];
    // The inverse, also rounded: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
    auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | premultiply(rgba[0]) << 16 | premultiply(rgba[1]) << 8 | premultiply(rgba[2]);
}

// A page of greys only (the colour zones' shading layers) is written as grey and alpha: half the bytes to
// compress. Its grey and its alpha keep 16 levels each, 0 and 255 among them: a step of 17 in 255 is not
// seen in a shading multiplied by a colour, and the page takes half the bytes of one with every level.
bool AllGrey(const std::vector<png_byte>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] != rgba[i + 1] || rgba[i] != rgba[i + 2]) return false;
    return true;
}

constexpr int kGreyStep = 17;

png_byte GreyLevel(png_byte value) {
    return static_cast<png_byte>((value + kGreyStep / 2) / kGreyStep * kGreyStep);
}

std::vector<png_byte> GreyAlpha(const std::vector<png_byte>& rgba) {
    std::vector<png_byte> out(rgba.size() / 2);
    for (std::size_t i = 0; i < out.size(); i += 2) {
        out[i + 1] = GreyLevel(rgba[i * 2 + 3]);
        out[i] = out[i + 1] == 0 ? 0 : GreyLevel(rgba[i * 2]);
    }
    return out;
}

bool Encode(const Image& image, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_byte> bytes = ToStraightRgba(image);
    const bool grey = AllGrey(bytes);
    if (grey) bytes = GreyAlpha(bytes);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * (grey ? 2 : 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, grey ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, grey ? 9 : 6);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, &bytes[static_cast<std::size_t>(y) * rowBytes]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the file before the rename below.
        File file(std::fopen(temporary.c_str(), "wb"));
        if (!file || !Encode(image, file.get())) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    png_image decoder{};
    decoder.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&decoder, path.c_str())) return std::nullopt;
    decoder.format = PNG_FORMAT_RGBA;
    // The size macro works from the width, height and format, so the format has to be set first.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(decoder));
    if (!png_image_finish_read(&decoder, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
    Image image(static_cast<int>(decoder.width), static_cast<int>(decoder.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = Premultiplied(&bytes[i * 4]);
    return image;
}

}  // namespace velnora::content
