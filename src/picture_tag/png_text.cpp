/*
 * Adds a compressed text to a PNG as an iTXt chunk and finds it again, without decoding any
 * pixels. Both directions walk the file with Chunks, which hands out views into the caller's
 * bytes, so those bytes must outlive the list. Writing copies the file in two parts around the new
 * chunk, which stands before the first IDAT. Reading refuses a picture for a bad CRC only when the
 * chunk under the wanted keyword has it. The same Crc32 also serves the check line of the scene
 * text.
 */
#include "picture_tag/png_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "deflate/deflate.h"

namespace velnora {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC

// PNG stores its numbers with the highest byte first: 00 00 01 02 reads as 258. The caller makes
// sure that four bytes are there.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void AppendU32(PictureBytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

struct Chunk {
    std::size_t at = 0;  // where its length field starts
    std::string_view type;
    std::span<const std::uint8_t> data;
    bool crcOk = false;
};

// The chunks in file order, up to the end chunk or the first one that runs past the file.
std::vector<Chunk> Chunks(std::span<const std::uint8_t> png) {
    std::vector<Chunk> chunks;
    std::size_t at = kSignature.size();
    while (at + kChunkOverhead <= png.size()) {
        const std::uint32_t length = ReadU32(png.data() + at);
        // The loop condition keeps this subtraction from wrapping, and comparing against what is
        // left avoids an overflow in at + length. In a file of 100 bytes with the chunk at 33, at
        // most 55 bytes of data fit.
        if (length > png.size() - at - kChunkOverhead) break;
        const auto typeAndData = png.subspan(at + 4, 4 + length);
        // The CRC covers the type and the data but not the length field, and is stored right
        // behind the data.
        Chunk chunk{at, std::string_view(reinterpret_cast<const char*>(typeAndData.data()), 4),
                    typeAndData.subspan(4), Crc32(typeAndData) == ReadU32(png.data() + at + 8 + length)};
        chunks.push_back(chunk);
        at += kChunkOverhead + length;
        // Bytes after the end chunk are never looked at.
        if (chunk.type == "IEND") break;
    }
    return chunks;
}

// A zero byte ends the keyword inside the chunk, so one within it would cut it short and shift all
// the fields behind it.
bool KeywordOk(std::string_view keyword) {
    return !keyword.empty() && keyword.size() <= 79 && keyword.find('\0') == std::string_view::npos;
}

}  // namespace

std::string Hex8(std::uint32_t check) {
    // Eight digits and the closing zero. Small values are padded: 0x1A gives "0000001a".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", check);
    return text;
}

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
    // Built once, on the first call. Each entry is the remainder of one byte, worked out from its
    // lowest bit upwards, so the main loop can take a whole byte per step.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count. With the final inversion, empty input
    // gives 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool IsPng(std::span<const std::uint8_t> file) {
    return file.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

Result<PictureBytes> AddPngText(std::span<const std::uint8_t> png, std::string_view keyword,
                                std::string_view text) {
    if (!KeywordOk(keyword))
        return Result<PictureBytes>::Failure("a text chunk's keyword is 1 to 79 characters");
    if (!IsPng(png)) return Result<PictureBytes>::Failure("not a PNG");
    const std::vector<Chunk> chunks = Chunks(png);
    const auto data =
        std::find_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.type == "IDAT"; });
    // Chunks stops quietly at a damaged chunk, so a file cut off before its picture data is
    // refused here too.
    if (chunks.empty() || chunks.front().type != "IHDR" || data == chunks.end())
        return Result<PictureBytes>::Failure("the PNG has no header or no picture data");
    const std::vector<std::uint8_t> packed =
        Deflate(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (packed.empty()) return Result<PictureBytes>::Failure("the text could not be compressed");
    // Keyword, its end, compressed (1) with zlib (0), no language tag and no translated keyword.
    PictureBytes body{'i', 'T', 'X', 't'};
    body.insert(body.end(), keyword.begin(), keyword.end());
    body.insert(body.end(), {0, 1, 0, 0, 0});
    body.insert(body.end(), packed.begin(), packed.end());
    PictureBytes out(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(data->at));
    // The body starts with the four type bytes, which the length leaves out but the CRC takes in.
    // A keyword of 5 characters and 20 packed bytes make a body of 34 and a length of 30.
    AppendU32(out, static_cast<std::uint32_t>(body.size() - 4));
    out.insert(out.end(), body.begin(), body.end());
    AppendU32(out, Crc32(body));
    // The other chunks are copied as they are, so their CRCs still hold. A chunk already there
    // under this keyword is not replaced, and if it stands before the picture data, FindPngText
    // returns it first.
    out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(data->at), png.end());
    return Result<PictureBytes>::Success(std::move(out));
}

std::optional<Result<std::string>> FindPngText(std::span<const std::uint8_t> png, std::string_view keyword,
                                               std::size_t limit) {
    using R = Result<std::string>;
    if (!IsPng(png) || !KeywordOk(keyword)) return std::nullopt;
    for (const Chunk& chunk : Chunks(png)) {
        if (chunk.type != "iTXt") continue;
        const auto d = chunk.data;
        const std::size_t end = keyword.size();
        // The size is tested first so that the next two reads stay inside the data. The zero
        // behind the keyword makes the match exact: "ab" does not find a chunk named "abc".
        if (d.size() <= end || d[end] != 0 || std::memcmp(d.data(), keyword.data(), end) != 0) continue;
        if (!chunk.crcOk) return R::Failure("the picture's outfit chunk is damaged (its CRC does not match)");
        // Past the keyword: the compression flag and method, then the language tag and the translated
        // keyword, each ended by a zero.
        std::size_t at = end + 1;
        if (d.size() < at + 2) return R::Failure("the picture's outfit chunk is cut short");
        const bool compressed = d[at] == 1;
        // The flag may be 0 (plain) or 1 (packed), and the method must be 0 (zlib) even for plain
        // text.
        if (d[at] > 1 || d[at + 1] != 0)
            return R::Failure("the picture's outfit chunk has an unknown compression");
        at += 2;
        for (int field = 0; field < 2; ++field) {
            const auto zero =
                std::find(d.begin() + static_cast<std::ptrdiff_t>(at), d.end(), std::uint8_t{0});
            if (zero == d.end()) return R::Failure("the picture's outfit chunk is cut short");
            // This may equal the size of the data, which leaves an empty text.
            at = static_cast<std::size_t>(zero - d.begin()) + 1;
        }
        const auto text = d.subspan(at);
        if (!compressed) {
            if (text.size() > limit) return R::Failure("the picture's outfit chunk is too long");
            return R::Success(std::string(text.begin(), text.end()));
        }
        // The packed size says little about the unpacked one, so the limit goes along to Inflate.
        const auto plain = Inflate(text, limit);
        if (!plain) return R::Failure("the picture's outfit chunk does not uncompress");
        return R::Success(std::string(plain->begin(), plain->end()));
    }
    return std::nullopt;
}

}  // namespace velnora
