// Fuzz target of outfit codes. Every input is taken as a typed code, as the bits of a code whose check is
// put right, and as a save record's message.
// A code that is read must be the one code of its outfit: encoding the outfit gives the same characters
// (for a typed text of ASCII only, its characters without the skipped ones, in capitals), and that code
// reads back to the same outfit. A refusal gives its reason. A record whose outfit has a code gives a
// code that reads, and whose outfit encodes to that code again.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/save_record.h"
#include "outfit_code/outfit_code.h"

namespace {

using velnora::DecodeOutfitCode;
using velnora::EncodeOutfitCode;

void Require(bool holds) {
    if (!holds) std::abort();
}

// The code characters of an ASCII text as the reader takes them; nothing for any other text.
std::optional<std::string> AsciiCode(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-') continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

void CheckTyped(std::string_view text) {
    const velnora::OutfitCodeRead read = DecodeOutfitCode(text);
    if (!read.Ok()) {
        Require(!read.reason.empty());
        return;
    }
    const velnora::Result<std::string> code = EncodeOutfitCode(read.outfit);
    Require(code.Ok() && code.value->size() == velnora::kOutfitCodeLength);
    if (const auto typed = AsciiCode(text)) Require(*typed == *code.value);
    const velnora::OutfitCodeRead again = DecodeOutfitCode(velnora::GroupedOutfitCode(*code.value));
    Require(again.Ok() && again.outfit == read.outfit);
}

void CheckRecord(std::span<const std::uint8_t> bytes) {
    const auto record = velnora::ReadSaveRecord(bytes);
    if (!record.Ok()) return;
    const velnora::Result<std::string> code = EncodeOutfitCode(*record.value);
    if (!code.Ok()) {
        Require(!code.error.empty());
        return;
    }
    const velnora::OutfitCodeRead read = DecodeOutfitCode(*code.value);
    Require(read.Ok());
    const velnora::Result<std::string> again = EncodeOutfitCode(read.outfit);
    Require(again.Ok() && *again.value == *code.value);
}

// The input's bits as the body of a code, its check computed (CRC-16 0x1021 from all ones, most significant
// bit first), so that the fields behind the check are reached: as many whole characters as the bits fill,
// at most twice a version 1 code's.
std::string CheckedCode(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    constexpr std::size_t kCheckBits = 16;
    std::vector<bool> bits;
    for (std::uint8_t byte :
         bytes.first(std::min<std::size_t>(bytes.size(), 2 * velnora::kOutfitCodeLength * 5 / 8)))
        for (int b = 7; b >= 0; --b) bits.push_back(((byte >> b) & 1) != 0);
    while (!bits.empty() && (bits.size() + kCheckBits) % 5 != 0) bits.pop_back();
    if (bits.empty()) return {};
    std::uint32_t crc = 0xFFFF;
    for (bool bit : bits) {
        const bool top = (crc & 0x8000u) != 0;
        crc = (crc << 1) & 0xFFFFu;
        if (top != bit) crc ^= 0x1021u;
    }
    for (int b = kCheckBits - 1; b >= 0; --b) bits.push_back(((crc >> b) & 1) != 0);
    std::string code;
    for (std::size_t i = 0; i + 5 <= bits.size(); i += 5) {
        int digit = 0;
        for (std::size_t b = 0; b < 5; ++b) digit = digit * 2 + (bits[i + b] ? 1 : 0);
        code += kAlphabet[static_cast<std::size_t>(digit)];
    }
    return code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckTyped(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckTyped(CheckedCode(bytes));
    CheckRecord(bytes);
    return 0;
}
