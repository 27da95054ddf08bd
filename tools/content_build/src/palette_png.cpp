#include "palette_png.h"

#include <libimagequant.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "png_io.h"

namespace velnora::content {

namespace {

struct AttrFree {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageFree {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultFree {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

std::vector<unsigned char> StraightRgba(const Image& image) {
    std::vector<unsigned char> bytes(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i], a = p >> 24;
        auto unpremultiply = [a](std::uint32_t c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
        bytes[i * 4 + 0] = static_cast<unsigned char>(unpremultiply((p >> 16) & 0xFF));
        bytes[i * 4 + 1] = static_cast<unsigned char>(unpremultiply((p >> 8) & 0xFF));
        bytes[i * 4 + 2] = static_cast<unsigned char>(unpremultiply(p & 0xFF));
        bytes[i * 4 + 3] = static_cast<unsigned char>(a);
    }
    return bytes;
}

// The error as the game draws it: premultiplied channels, alpha included.
double Psnr(const Image& image, const PaletteImage& quantised) {
    double squares = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i], q = quantised.palette[quantised.indices[i]];
        const std::uint32_t qa = q >> 24;
        const std::uint32_t mine[4] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24};
        const std::uint32_t theirs[4] = {((q & 0xFF) * qa + 127) / 255, (((q >> 8) & 0xFF) * qa + 127) / 255,
                                         (((q >> 16) & 0xFF) * qa + 127) / 255, qa};
        for (int c = 0; c < 4; ++c) squares += (double(mine[c]) - theirs[c]) * (double(mine[c]) - theirs[c]);
    }
    const double mse = squares / (4.0 * std::max<std::size_t>(1, image.pixels.size()));
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace

std::optional<PaletteImage> Quantise(const Image& image) {
    if (image.width == 0 || image.height == 0) return std::nullopt;
    std::vector<unsigned char> rgba = StraightRgba(image);
    const std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    const std::unique_ptr<liq_image, ImageFree> input(
        liq_image_create_rgba(attr.get(), rgba.data(), image.width, image.height, 0));
    liq_result* made = nullptr;
    if (!input || liq_image_quantize(input.get(), attr.get(), &made) != LIQ_OK) return std::nullopt;
    const std::unique_ptr<liq_result, ResultFree> result(made);
    liq_set_dithering_level(result.get(), 0);
    PaletteImage out{image.width, image.height, {}, std::vector<unsigned char>(image.pixels.size()), 0};
    if (liq_write_remapped_image(result.get(), input.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        return std::nullopt;
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        out.palette.push_back(std::uint32_t(c.a) << 24 | std::uint32_t(c.b) << 16 | std::uint32_t(c.g) << 8 | c.r);
    }
    out.psnr = Psnr(image, out);
    if (out.psnr < kMinPalettePsnr) return std::nullopt;
    return out;
}

bool WritePalettePng(const PaletteImage& image, const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool written = false;
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (std::uint32_t c : image.palette) {
            colours.push_back({png_byte(c & 0xFF), png_byte((c >> 8) & 0xFF), png_byte((c >> 16) & 0xFF)});
            alphas.push_back(png_byte(c >> 24));
        }
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        png_set_compression_level(png, 9);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y)
            png_write_row(png, &image.indices[static_cast<std::size_t>(y) * image.width]);
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    if (!written) return false;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

bool WritePagePng(const Image& image, const std::filesystem::path& path) {
    if (const std::optional<PaletteImage> quantised = Quantise(image)) return WritePalettePng(*quantised, path);
    return WritePng(image, path);
}

}  // namespace velnora::content
