#include "engine/png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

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

struct MemoryReader {
    const Bytes* data;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->data->size() - reader->at < length) png_error(png, "the picture ends early");
    std::memcpy(out, reader->data->data() + reader->at, length);
    reader->at += length;
}

// The rectangle clipped to a picture of width x height.
PixelRect Clipped(PixelRect rect, int width, int height) {
    const int x0 = std::clamp(rect.x, 0, width), y0 = std::clamp(rect.y, 0, height);
    const int x1 = std::clamp(rect.x + rect.w, x0, width), y1 = std::clamp(rect.y + rect.h, y0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

ImageRgba Blank(PixelRect rect) {
    ImageRgba out{rect.w, rect.h, {}};
    out.pixels.resize(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h) * 4);
    return out;
}

void CopyRow(ImageRgba& out, const PixelRect& rect, int y, const std::uint8_t* row) {
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y - rect.y) * static_cast<std::size_t>(rect.w) * 4,
                row + static_cast<std::size_t>(rect.x) * 4, static_cast<std::size_t>(rect.w) * 4);
}

// Reads rows top to bottom, down to the lowest rectangle, into every rectangle; false on a damaged picture.
bool ReadRects(png_structp png, png_infop info, std::vector<PixelRect>& rects, std::vector<ImageRgba>& out,
               std::vector<std::uint8_t>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) return false;
    int bottom = 0;
    out.clear();
    for (PixelRect& rect : rects) {
        rect = Clipped(rect, width, height);
        bottom = std::max(bottom, rect.y + rect.h);
        out.push_back(Blank(rect));
    }
    row.resize(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < bottom; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (y >= rects[i].y && y < rects[i].y + rects[i].h) CopyRow(out[i], rects[i], y, row.data());
    }
    return true;
}

}  // namespace

std::optional<ImageRgba> DecodePngRect(const Bytes& data, PixelRect rect) {
    return std::move(DecodePngRects(data, std::span(&rect, 1)).front());
}

std::vector<std::optional<ImageRgba>> DecodePngRects(const Bytes& data, std::span<const PixelRect> wanted) {
    std::vector<std::optional<ImageRgba>> result(wanted.size());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return result;
    }
    MemoryReader reader{&data};
    png_set_read_fn(png, &reader, ReadFromMemory);
    std::vector<PixelRect> rects(wanted.begin(), wanted.end());
    std::vector<ImageRgba> out;
    std::vector<std::uint8_t> row;
    const bool ok = ReadRects(png, info, rects, out, row);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok) {
        for (std::size_t i = 0; i < out.size(); ++i) result[i] = std::move(out[i]);
        return result;
    }
    if (!interlaced) return result;
    // An interlaced picture spreads every row over the whole file: decoded whole, then cut.
    std::optional<ImageRgba> whole = DecodePng(data);
    if (!whole) return result;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const PixelRect rect = Clipped(wanted[i], whole->width, whole->height);
        ImageRgba cut = Blank(rect);
        for (int y = rect.y; y < rect.y + rect.h; ++y)
            CopyRow(cut, rect, y, whole->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(whole->width) * 4);
        result[i] = std::move(cut);
    }
    return result;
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
