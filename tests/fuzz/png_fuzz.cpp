// Fuzz target of the PNG decoders. An input is four rectangles (x, y, width, height as little-endian
// 16-bit signed numbers, 32 bytes) and then a PNG file. Every chunk's CRC is put right before decoding, so
// that changed bytes reach the decoder instead of failing the chunk's check.
//   - A file that declares a picture over the size limits is refused by both decoders.
//   - Where the whole picture decodes, every rectangle decodes as its part clipped to the picture, with
//     the same pixels (unless the file asks for colour handling that only the whole decoder does: 16-bit
//     samples or a gamma, chromaticity or colour profile chunk).
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/png.h"

namespace {

using velnora::Bytes;
using velnora::PixelRect;

constexpr std::size_t kRects = 4;
constexpr std::size_t kRectBytes = kRects * 4 * 2;
constexpr std::size_t kSignature = 8;

void Require(bool holds) {
    if (!holds) std::abort();
}

std::uint32_t BigEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

struct Header {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0;
    bool colourHandling = false;  // a chunk that the whole decoder acts on and the rectangles' does not
};

// Puts every complete chunk's CRC right and notes what the header declares.
Header FixChunks(Bytes& png) {
    Header header;
    for (std::size_t at = kSignature; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(&png[at]);
        if (length > png.size() - at - 12) break;
        const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const std::uint8_t* body = &png[at + 8];
        if (at == kSignature && type == "IHDR" && length >= 9) {  // the header the decoders read
            header.width = BigEndian(body);
            header.height = BigEndian(body + 4);
            header.bitDepth = body[8];
        }
        if (type == "gAMA" || type == "cHRM" || type == "iCCP") header.colourHandling = true;
        const uLong crc = crc32(0, &png[at + 4], length + 4);
        for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return header;
}

std::array<PixelRect, kRects> ReadRects(const std::uint8_t* data) {
    std::array<PixelRect, kRects> rects;
    const auto number = [&data] {
        const auto value = static_cast<std::int16_t>(data[0] | data[1] << 8);
        data += 2;
        return static_cast<int>(value);
    };
    for (PixelRect& r : rects) r = {number(), number(), number(), number()};
    return rects;
}

PixelRect Clip(PixelRect r, int width, int height) {
    const int x0 = std::clamp(r.x, 0, width), y0 = std::clamp(r.y, 0, height);
    const int x1 = std::clamp(r.x + r.w, x0, width), y1 = std::clamp(r.y + r.h, y0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SamePixels(const velnora::ImageRgba& whole, PixelRect r, const velnora::ImageRgba& part) {
    for (int y = 0; r.w > 0 && y < r.h; ++y) {
        const std::uint8_t* from =
            whole.pixels.data() + (static_cast<std::size_t>(r.y + y) * whole.width + r.x) * 4;
        const std::uint8_t* to = part.pixels.data() + static_cast<std::size_t>(y) * r.w * 4;
        if (std::memcmp(from, to, static_cast<std::size_t>(r.w) * 4) != 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kRectBytes) return 0;
    const std::array<PixelRect, kRects> rects = ReadRects(data);
    Bytes png(data + kRectBytes, data + size);
    const Header header = FixChunks(png);
    const auto whole = velnora::DecodePng(png);
    const auto parts = velnora::DecodePngRects(png, {rects.begin(), rects.end()});
    Require(parts.size() == kRects);
    const bool tooLarge = header.width > velnora::kMaxPictureSide ||
                          header.height > velnora::kMaxPictureSide ||
                          static_cast<long long>(header.width) * header.height > velnora::kMaxPicturePixels;
    if (tooLarge) {
        Require(!whole);
        for (const auto& part : parts) Require(!part);
        return 0;
    }
    if (!whole) return 0;
    Require(whole->pixels.size() == static_cast<std::size_t>(whole->width) * whole->height * 4);
    for (std::size_t i = 0; i < kRects; ++i) {
        const PixelRect clipped = Clip(rects[i], whole->width, whole->height);
        Require(parts[i] && parts[i]->width == clipped.w && parts[i]->height == clipped.h &&
                parts[i]->pixels.size() == static_cast<std::size_t>(clipped.w) * clipped.h * 4);
        if (header.bitDepth <= 8 && !header.colourHandling) Require(SamePixels(*whole, clipped, *parts[i]));
    }
    return 0;
}
