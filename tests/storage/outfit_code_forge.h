#pragma once
// Outfit codes as a newer game or a forger could write them: bits set at will and the check made anew.
#include <string>
#include <string_view>
#include <vector>

namespace velnora::testing {

inline constexpr std::string_view kOutfitCodeDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The code with `bitCount` bits from bit `bitAt` (0 is the version's first) set to `value`, resealed.
inline std::string Resealed(const std::string& code, std::size_t bitAt, int bitCount, unsigned value) {
    std::vector<bool> bits;
    for (char c : code)
        for (int b = 4; b >= 0; --b) bits.push_back(((kOutfitCodeDigits.find(c) >> b) & 1) != 0);
    for (int i = 0; i < bitCount; ++i)
        bits[bitAt + static_cast<std::size_t>(i)] = ((value >> (bitCount - 1 - i)) & 1) != 0;
    const std::size_t body = bits.size() - 16;
    unsigned crc = 0xFFFF;
    for (std::size_t i = 0; i < body; ++i) {
        const bool top = (crc & 0x8000) != 0;
        crc = (crc << 1) & 0xFFFF;
        if (top != bits[i]) crc ^= 0x1021;
    }
    for (int i = 0; i < 16; ++i) bits[body + static_cast<std::size_t>(i)] = ((crc >> (15 - i)) & 1) != 0;
    std::string out;
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        int d = 0;
        for (std::size_t b = 0; b < 5; ++b) d = d * 2 + (bits[i + b] ? 1 : 0);
        out += kOutfitCodeDigits[static_cast<std::size_t>(d)];
    }
    return out;
}

// The same code as made by a game of another version.
inline std::string WithVersion(const std::string& code, unsigned version) { return Resealed(code, 0, 5, version); }

}  // namespace velnora::testing
