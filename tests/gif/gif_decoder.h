/*
 * Walks the bytes once with a single cursor: header, optional global table, then blocks up to the
 * closing byte 0x3B. A control block only sets a pending delay and transparent index, which the
 * next picture takes up and clears. The codes of a picture are expanded to colour indices and
 * painted over a canvas that carries on from frame to frame. Two extra figures, the longest
 * sub-block and the widest code, let tests see how far a writer used the limits of the format.
 */
#pragma once
// A plain GIF reader for tests: every frame composed onto the canvas as a viewer shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velnora::testing {

struct DecodedGif {
    int width = 0, height = 0;
    int repeat = -1;  // from the looping block; -1 when there is none
    struct Frame {
        int delay = 0;
        int left = 0, top = 0, width = 0, height = 0;
        int transparent = -1;
        std::vector<std::uint8_t> rgb;  // the whole canvas after this frame, 3 bytes a pixel
    };
    std::vector<Frame> frames;
    int longestSubBlock = 0;
    // Width in bits of the widest code read in any picture, 12 at most.
    int widestCode = 0;
};

// On failure the result is empty and why, if given, receives the reason with the cursor position,
// which already lies past the bytes read so far. On success why is left untouched.
inline std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& d, std::string* why = nullptr) {
    std::size_t p = 0;
    auto fail = [&](const std::string& reason) -> std::optional<DecodedGif> {
        if (why) *why = reason + " at byte " + std::to_string(p);
        return std::nullopt;
    };
    // Returns -1 at the end of the data, which no real byte can equal, and then leaves the cursor
    // where it is.
    auto u8 = [&]() -> int { return p < d.size() ? d[p++] : -1; };
    // The low byte comes first: 0x2C 0x01 gives 44 + 256 = 300. The low byte must also be read
    // first, which the order of the two declarations ensures.
    auto u16 = [&]() -> int {
        const int lo = u8(), hi = u8();
        return lo < 0 || hi < 0 ? -1 : lo | hi << 8;
    };
    DecodedGif gif;
    if (d.size() < 13 || std::string(d.begin(), d.begin() + 6) != "GIF89a") return fail("no GIF89a header");
    p = 6;
    gif.width = u16();
    gif.height = u16();
    const int flags = u8();
    u8();
    u8();
    std::vector<std::uint8_t> global;
    if (flags & 0x80) {
        // The low three bits hold the table size as a power of two: 7 means 256 colours, or 3 << 8
        // = 768 bytes.
        const std::size_t n = 3u << ((flags & 7) + 1);
        if (p + n > d.size()) return fail("short global table");
        global.assign(d.begin() + p, d.begin() + p + n);
        p += n;
    }
    // The canvas starts black, so see-through pixels in the first frame come out black.
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(gif.width) * gif.height * 3, 0);
    int delay = 0, transparent = -1;
    // Reads runs of a length byte and its data until a length of zero. With a null target the data
    // is stepped over but still counted towards the longest sub-block.
    auto subBlocks = [&](std::vector<std::uint8_t>* into) -> bool {
        for (;;) {
            const int n = u8();
            if (n < 0) return false;
            if (n == 0) return true;
            gif.longestSubBlock = std::max(gif.longestSubBlock, n);
            if (p + n > d.size()) return false;
            if (into) into->insert(into->end(), d.begin() + p, d.begin() + p + n);
            p += n;
        }
    };
    for (;;) {
        // At the end of the data this is -1, which matches no block kind, so a file without its
        // closing byte fails as an unknown block.
        const int kind = u8();
        if (kind == 0x3B) break;
        if (kind == 0x21) {
            const int label = u8();
            std::vector<std::uint8_t> body;
            if (label == 0xF9) {
                if (u8() != 4) return fail("bad control block");
                const int packed = u8();
                delay = u16();
                const int index = u8();
                // The index byte is present even when the flag is off, so it is read either way
                // and used only with the flag.
                transparent = packed & 1 ? index : -1;
                if (u8() != 0) return fail("control block not ended");
            } else if (label == 0xFF) {
                const int n = u8();
                const std::string app(d.begin() + p, d.begin() + p + n);
                p += n;
                if (!subBlocks(&body)) return fail("bad application block");
                // The body is a 1 followed by the count, low byte first: 1, 1, 0 gives a repeat of
                // 1.
                if (app == "NETSCAPE2.0" && body.size() == 3 && body[0] == 1) gif.repeat = body[1] | body[2] << 8;
            } else if (!subBlocks(nullptr)) {
                return fail("bad extension");
            }
            continue;
        }
        if (kind != 0x2C) return fail("unknown block");
        DecodedGif::Frame f;
        f.left = u16();
        f.top = u16();
        f.width = u16();
        f.height = u16();
        const int iflags = u8();
        std::vector<std::uint8_t> table = global;
        if (iflags & 0x80) {
            const std::size_t n = 3u << ((iflags & 7) + 1);
            if (p + n > d.size()) return fail("short local table");
            table.assign(d.begin() + p, d.begin() + p + n);
            p += n;
        }
        // The painting loop writes to the canvas without a bounds check and relies on this one.
        if (f.left + f.width > gif.width || f.top + f.height > gif.height) return fail("frame outside the canvas");
        const int minSize = u8();
        std::vector<std::uint8_t> data;
        if (minSize < 2 || minSize > 8 || !subBlocks(&data)) return fail("bad picture data");
        // LZW, least significant bit first.
        const int clear = 1 << minSize, end = clear + 1;
        std::vector<std::vector<std::uint8_t>> dict;
        auto reset = [&] {
            // The two extra empty entries stand for clear and end. They keep the size of the
            // dictionary equal to the next free code.
            dict.assign(clear + 2, {});
            for (int i = 0; i < clear; ++i) dict[i] = {static_cast<std::uint8_t>(i)};
        };
        reset();
        // A prev of -1 means that no code has come since the last reset, so the first one adds no
        // entry.
        int size = minSize + 1, prev = -1;
        std::size_t bit = 0;
        std::vector<std::uint8_t> out;
        bool ended = false;
        while (bit + size <= data.size() * 8) {
            int code = 0;
            // Bits are gathered lowest first, and a code may run across a byte boundary.
            for (int k = 0; k < size; ++k, ++bit) code |= ((data[bit / 8] >> (bit % 8)) & 1) << k;
            gif.widestCode = std::max(gif.widestCode, size);
            if (code == clear) {
                reset();
                size = minSize + 1;
                prev = -1;
                continue;
            }
            if (code == end) {
                ended = true;
                break;
            }
            std::vector<std::uint8_t> entry;
            if (code < static_cast<int>(dict.size())) {
                entry = dict[code];
                // A table of 4096 entries is full and stays as it is until a clear code comes.
                if (prev >= 0 && dict.size() < 4096) {
                    auto added = dict[prev];
                    added.push_back(entry[0]);
                    dict.push_back(added);
                }
            } else if (code == static_cast<int>(dict.size()) && prev >= 0) {
                // This code names the entry that is only now being made, so it must be the
                // previous string plus that string's own first byte. In a run of 3s, code 3 is
                // followed by 258, which becomes 3, 3.
                entry = dict[prev];
                entry.push_back(entry[0]);
                dict.push_back(entry);
            } else {
                return fail("bad code " + std::to_string(code));
            }
            // The width grows once the table has filled the present one: at 512 entries the next
            // code is read with 10 bits. At 12 bits it stays.
            if (dict.size() == (1u << size) && size < 12) ++size;
            out.insert(out.end(), entry.begin(), entry.end());
            prev = code;
        }
        if (!ended) return fail("picture data not ended");
        if (out.size() != static_cast<std::size_t>(f.width) * f.height) return fail("wrong pixel count");
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const int index = out[static_cast<std::size_t>(y) * f.width + x];
                // A see-through pixel leaves what earlier frames have painted there.
                if (index == transparent) continue;
                if (static_cast<std::size_t>(index) * 3 + 2 >= table.size()) return fail("index outside the table");
                std::uint8_t* c = &canvas[(static_cast<std::size_t>(f.top + y) * gif.width + f.left + x) * 3];
                for (int k = 0; k < 3; ++k) c[k] = table[index * 3 + k];
            }
        f.delay = delay;
        f.transparent = transparent;
        f.rgb = canvas;
        gif.frames.push_back(std::move(f));
        // A control block counts for one picture only, so a later picture without its own must not
        // inherit these values.
        delay = 0;
        transparent = -1;
    }
    return gif;
}

}  // namespace velnora::testing
