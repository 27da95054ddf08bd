// Fuzz target of outfit codes. Every input is taken as a typed code and as a save record's message.
// A code that is read must be the one code of its outfit: encoding the outfit gives the same characters
// (for a typed text of ASCII only, its characters without the skipped ones, in capitals), and that code
// reads back to the same outfit. A refusal gives its reason. A record whose outfit has a code gives a
// code that reads, and whose outfit encodes to that code again.
#include <cctype>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckTyped(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckRecord(std::span<const std::uint8_t>(data, size));
    return 0;
}
