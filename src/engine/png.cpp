/*
 * Reads and writes PNG pictures in memory with libpng. DecodePng takes a whole picture through the
 * simplified interface, while DecodePngRects streams rows and keeps only the requested rectangles,
 * falling back to DecodePng for interlaced files. Both encoders share Encode, which appends to a
 * growing byte buffer. In the row-based functions a libpng error jumps back to a setjmp, and the
 * caller sees an empty result.
 */
#include "engine/png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace velnora {

std::optional<ImageRgba> DecodePng(const Bytes& data) {
    png_image image;
    // The simplified interface expects a zeroed structure with only the version set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return std::nullopt;
    // Widened first, because 65536 x 65536 would wrap to 0 in 32 bits and pass the pixel limit.
    const long long pixels = static_cast<long long>(image.width) * image.height;
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide || pixels > kMaxPicturePixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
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
    // Compares with the bytes that remain; at never passes the size, so the subtraction cannot
    // wrap. png_error does not return, so the copy below runs only when enough bytes are there.
    if (reader->data->size() - reader->at < length) png_error(png, "the picture ends early");
    std::memcpy(out, reader->data->data() + reader->at, length);
    reader->at += length;
}

// Reads rows top to bottom into the rectangles, down to the lowest one's last row; false on a damaged
// picture.
bool ReadRects(png_structp png, png_infop info, std::vector<PixelRect>& rects, std::vector<ImageRgba>& outs,
               std::vector<std::uint8_t>& row) {
    // Errors raised further down, including the one from ReadFromMemory, come back here. The
    // vectors belong to the caller, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(png))) return false;
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC is still checked, which finds a damaged file; the stream's own checksum over the
    // inflated rows would cost a tenth of the decoding again.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const png_uint_32 fileWidth = png_get_image_width(png, info),
                      fileHeight = png_get_image_height(png, info);
    if (fileWidth > kMaxPictureSide || fileHeight > kMaxPictureSide ||
        static_cast<long long>(fileWidth) * fileHeight > kMaxPicturePixels)
        return false;
    const int width = static_cast<int>(fileWidth);
    const int height = static_cast<int>(fileHeight);
    // Returns before the rectangles are clamped, so the fallback in DecodePngRects still has them
    // as they were requested.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    // These conversions bring every colour type to 8-bit RGBA: palettes and low bit depths are
    // expanded, 16-bit samples cut to 8, grey spread over three channels, and a missing alpha
    // filled with 255.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The row buffer and the copies below count on four bytes per pixel, so anything else is
    // refused here. The row size reflects the conversions only after png_read_update_info.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) return false;
    int bottom = 0;
    outs.resize(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        PixelRect& rect = rects[i];
        // Cuts the rectangle to the picture, so a result can be smaller than requested and is not
        // padded. In a picture 100 wide, x = -10 with w = 30 becomes 0 to 20, and x = 90 with w =
        // 30 becomes 90 to 100. Using x0 as the lower bound turns a negative width into 0.
        const int x0 = std::clamp(rect.x, 0, width), y0 = std::clamp(rect.y, 0, height);
        const int x1 = std::clamp(rect.x + rect.w, x0, width), y1 = std::clamp(rect.y + rect.h, y0, height);
        rect = {x0, y0, x1 - x0, y1 - y0};
        outs[i].width = rect.w;
        outs[i].height = rect.h;
        outs[i].pixels.resize(static_cast<std::size_t>(rect.w) * rect.h * 4);
        bottom = std::max(bottom, y1);
    }
    row.resize(static_cast<std::size_t>(width) * 4);
    // Rows above the rectangles have to be read too, because a PNG row can be filtered against the
    // one before it. Reading stops at bottom, which saves decoding the rest.
    for (int y = 0; y < bottom; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const PixelRect& rect = rects[i];
            // A rectangle cut to nothing has no pixels to copy into.
            if (rect.w == 0 || y < rect.y || y >= rect.y + rect.h) continue;
            // The source offset is in whole-picture rows and the target offset in the rectangle's
            // own: for a rectangle at y = 5 and 20 wide, row 7 lands at byte 2 * 20 * 4 = 160.
            std::memcpy(outs[i].pixels.data() + static_cast<std::size_t>(y - rect.y) * rect.w * 4,
                        row.data() + rect.x * 4, static_cast<std::size_t>(rect.w) * 4);
        }
    }
    return true;
}

}  // namespace

std::optional<ImageRgba> DecodePngRect(const Bytes& data, PixelRect rect) {
    std::vector<std::optional<ImageRgba>> one = DecodePngRects(data, {rect});
    // One rectangle in gives exactly one result, so front() exists even after a failure.
    return std::move(one.front());
}

std::vector<std::optional<ImageRgba>> DecodePngRects(const Bytes& data, std::vector<PixelRect> rects) {
    // One entry per rectangle, in the same order. They start empty, so each early return below
    // reports failure for the whole request.
    std::vector<std::optional<ImageRgba>> results(rects.size());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Also reached when png itself is null, which libpng's destroy function accepts.
        png_destroy_read_struct(&png, nullptr, nullptr);
        return results;
    }
    MemoryReader reader{&data};
    png_set_read_fn(png, &reader, ReadFromMemory);
    std::vector<ImageRgba> outs;
    std::vector<std::uint8_t> row;
    const bool ok = ReadRects(png, info, rects, outs, row);
    // Asked before the structures are destroyed; it tells an interlaced picture from one that
    // failed for another reason.
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok) {
        for (std::size_t i = 0; i < outs.size(); ++i) results[i] = std::move(outs[i]);
        return results;
    }
    if (!interlaced) return results;
    // An interlaced picture spreads every row over the whole file: decoded whole, then cut.
    std::optional<ImageRgba> whole = DecodePng(data);
    if (!whole) return results;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& rect = rects[i];
        // The same clamping as in ReadRects, so a rectangle gives the same size whichever way the
        // picture was decoded.
        const int x0 = std::clamp(rect.x, 0, whole->width), y0 = std::clamp(rect.y, 0, whole->height);
        const int x1 = std::clamp(rect.x + rect.w, x0, whole->width),
                  y1 = std::clamp(rect.y + rect.h, y0, whole->height);
        ImageRgba out{x1 - x0, y1 - y0, {}};
        out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
        for (int y = y0; y < y1 && out.width > 0; ++y)
            std::memcpy(out.pixels.data() + static_cast<std::size_t>(y - y0) * out.width * 4,
                        whole->pixels.data() + (static_cast<std::size_t>(y) * whole->width + x0) * 4,
                        static_cast<std::size_t>(out.width) * 4);
        results[i] = std::move(out);
    }
    return results;
}

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng needs a function here: given null it would install its own flush, which treats the I/O
// pointer as a FILE, whereas here it is a Bytes buffer.
void FlushNothing(png_structp) {}

// One pass of the compressor straight into a growing buffer (asking for the size first would compress
// the whole picture twice). The chunks are those of libpng's simplified writer: the header, sRGB, the
// pixel rows with its default filters and compression, the end.
Bytes Encode(int width, int height, const std::vector<std::uint8_t>& pixels, int colourType, int channels) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // Rows are taken as tightly packed. Extra bytes at the end are ignored, and too few give an
    // empty result.
    if (width <= 0 || height <= 0 || pixels.size() < rowBytes * static_cast<std::size_t>(height)) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // Constructed before setjmp, so it is still whole after a jump and is destroyed normally; the
    // partial output in it is dropped.
    Bytes out;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
    // The header settings have to be in place before png_write_info writes them, and that call has
    // to come before the first row.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

// The colour type and the channel count have to agree, since libpng takes its row length from the
// first and Encode steps through the pixels by the second.
Bytes EncodePng(const ImageRgba& image) {
    return Encode(image.width, image.height, image.pixels, PNG_COLOR_TYPE_RGB_ALPHA, 4);
}
Bytes EncodePng(const ImageRgb& image) {
    return Encode(image.width, image.height, image.pixels, PNG_COLOR_TYPE_RGB, 3);
}

}  // namespace velnora
