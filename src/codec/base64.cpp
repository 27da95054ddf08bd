/*
 * Turns bytes into Base64 text and back through tables built at compile time. Decoding has one
 * table for each position in a group of four, so a group is joined with ORs and checked with a
 * single bit test; a failed test leads to a slower search for the offending character.
 * DecodeBase64 wraps DecodeBase64Into, which does the work, while WithoutZeroTail shortens a text
 * without decoding it.
 */
#include "codec/base64.h"

#include <array>

namespace velnora {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    // The padding sign is not in the alphabet, so it stays invalid here; the decoder has to cut
    // the padding off before it looks characters up.
    table.fill(kInvalid);
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

// A character's six bits already at its place in a group of four (first character highest); an invalid
// character sets a bit above the 24 a group fills.
constexpr std::uint32_t kBad = 0x01000000;

// The four shifts give fields that don't overlap. 'B' stands for 1, so it becomes 1 << 18 as a
// group's first character and plain 1 as its last.
constexpr std::array<std::uint32_t, 256> MakePlaceTable(int shift) {
    std::array<std::uint32_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = kDecode[c] == kInvalid ? kBad : static_cast<std::uint32_t>(kDecode[c]) << shift;
    return table;
}

constexpr std::array<std::uint32_t, 256> kPlace0 = MakePlaceTable(18);
constexpr std::array<std::uint32_t, 256> kPlace1 = MakePlaceTable(12);
constexpr std::array<std::uint32_t, 256> kPlace2 = MakePlaceTable(6);
constexpr std::array<std::uint32_t, 256> kPlace3 = MakePlaceTable(0);

// Scans again from the start of the failed group, because the combined test can't tell which of
// its characters was bad.
std::string InvalidNear(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && kDecode[static_cast<unsigned char>(text[i])] != kInvalid) ++i;
    return "Base64 text has an invalid character near " + std::to_string(i);
}

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    // Filling with '=' puts the padding in place beforehand: 4 bytes give 8 characters, of which
    // the loops below write 6.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 63];
        *out++ = kAlphabet[(v >> 6) & 63];
        *out++ = kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left over fills two characters and two bytes fill three; the missing low bits
        // are zero.
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 63];
        if (rest == 2) *out++ = kAlphabet[(v >> 6) & 63];
    }
    return text;
}

Result<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::string error = DecodeBase64Into(text, bytes);
    if (!error.empty()) return Result<std::vector<std::uint8_t>>::Failure(std::move(error));
    return Result<std::vector<std::uint8_t>>::Success(std::move(bytes));
}

std::string DecodeBase64Into(std::string_view text, std::vector<std::uint8_t>& bytes) {
    if (text.size() % 4 != 0) return "Base64 text length is not a multiple of four";
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // The size is fixed before the text is checked, so after a failure the buffer holds no usable
    // result.
    bytes.resize(text.size() / 4 * 3 - padding);
    const std::size_t body = text.size() - padding;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* out = bytes.data();
    std::size_t i = 0;
    // Eight characters give six bytes; an invalid character anywhere among them sets a high bit.
    for (; i + 8 <= body; i += 8, out += 6) {
        const std::uint32_t a = kPlace0[in[i]] | kPlace1[in[i + 1]] | kPlace2[in[i + 2]] | kPlace3[in[i + 3]];
        const std::uint32_t b =
            kPlace0[in[i + 4]] | kPlace1[in[i + 5]] | kPlace2[in[i + 6]] | kPlace3[in[i + 7]];
        if (((a | b) & kBad) != 0) return InvalidNear(text, i);
        out[0] = static_cast<std::uint8_t>(a >> 16);
        out[1] = static_cast<std::uint8_t>(a >> 8);
        out[2] = static_cast<std::uint8_t>(a);
        out[3] = static_cast<std::uint8_t>(b >> 16);
        out[4] = static_cast<std::uint8_t>(b >> 8);
        out[5] = static_cast<std::uint8_t>(b);
    }
    for (; i + 4 <= body; i += 4, out += 3) {
        const std::uint32_t a = kPlace0[in[i]] | kPlace1[in[i + 1]] | kPlace2[in[i + 2]] | kPlace3[in[i + 3]];
        if ((a & kBad) != 0) return InvalidNear(text, i);
        out[0] = static_cast<std::uint8_t>(a >> 16);
        out[1] = static_cast<std::uint8_t>(a >> 8);
        out[2] = static_cast<std::uint8_t>(a);
    }
    // Only a padded last group reaches this loop, with two or three characters left; an unpadded
    // text is used up above.
    std::uint32_t acc = 0;
    for (; i < body; ++i) {
        const std::uint8_t v = kDecode[in[i]];
        if (v == kInvalid) return InvalidNear(text, i);
        acc = (acc << 6) | v;
    }
    // Three characters hold 18 bits, so the two bytes start at bits 10 and 2; two characters hold
    // 12, so the one byte starts at bit 4.
    if (padding == 1) {
        out[0] = static_cast<std::uint8_t>(acc >> 10);
        out[1] = static_cast<std::uint8_t>(acc >> 2);
    } else if (padding == 2) {
        out[0] = static_cast<std::uint8_t>(acc >> 4);
    }
    return {};
}

std::string_view WithoutZeroTail(std::string_view text) {
    if (text.size() % 4 != 0) return text;
    // A padded group can only be the last one, so it is tested once; after that whole groups go,
    // sixteen characters at a time and then four, which keeps the length a multiple of four.
    if (text.ends_with("AA==") || text.ends_with("AAA=")) text.remove_suffix(4);
    while (text.size() >= 16 && text.substr(text.size() - 16) == "AAAAAAAAAAAAAAAA") text.remove_suffix(16);
    while (text.ends_with("AAAA")) text.remove_suffix(4);
    return text;
}

}  // namespace velnora
