/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time, with the
 * shorter last group handled apart. Both directions draw on one alphabet, the decoder through a
 * reverse table built from it at compile time. Malformed text comes back as a failure with a
 * reason.
 */
#include "storage/codec/base64.h"

#include <array>

namespace velnora {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    // Rounds up to whole groups, so 4 bytes give 8 characters. Filling with '=' first means the
    // tail code writes only real characters and leaves the padding standing.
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
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 63];
        if (rest == 2) *out++ = kAlphabet[(v >> 6) & 63];
    }
    return text;
}

Result<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    using R = Result<std::vector<std::uint8_t>>;
    if (text.size() % 4 != 0) return R::Failure("Base64 text length is not a multiple of four");
    std::size_t padding = 0;
    // A non-empty text has at least four characters here, so looking at the last two stays in
    // range. An '=' anywhere earlier stays in the body and fails as invalid.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 - padding);
    const std::size_t body = text.size() - padding;
    const auto at = [&text](std::size_t i) { return kDecode[static_cast<unsigned char>(text[i])]; };
    std::size_t o = 0;
    std::size_t i = 0;
    for (; i + 4 <= body; i += 4) {
        const std::uint8_t a = at(i), b = at(i + 1), c = at(i + 2), d = at(i + 3);
        // Valid values are at most 63, so the top two bits are set only by kInvalid; one test
        // covers all four characters.
        if (((a | b | c | d) & 0xC0) != 0) {
            return R::Failure("Base64 text has an invalid character near " + std::to_string(i));
        }
        const std::uint32_t v = a << 18 | b << 12 | c << 6 | d;
        bytes[o++] = static_cast<std::uint8_t>(v >> 16);
        bytes[o++] = static_cast<std::uint8_t>(v >> 8);
        bytes[o++] = static_cast<std::uint8_t>(v);
    }
    std::uint32_t acc = 0;
    for (; i < body; ++i) {
        const std::uint8_t v = at(i);
        if (v == kInvalid)
            return R::Failure("Base64 text has an invalid character near " + std::to_string(i));
        acc = (acc << 6) | v;
    }
    // Three characters carry 18 bits for two bytes, two carry 12 bits for one; the shifts drop the
    // spare low bits. "TWE=" gives 19, 22, 4, so acc is 79236 and the bytes are 77 and 97.
    if (padding == 1) {
        bytes[o++] = static_cast<std::uint8_t>(acc >> 10);
        bytes[o++] = static_cast<std::uint8_t>(acc >> 2);
    } else if (padding == 2) {
        bytes[o++] = static_cast<std::uint8_t>(acc >> 4);
    }
    return R::Success(std::move(bytes));
}

}  // namespace velnora
