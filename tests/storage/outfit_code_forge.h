#pragma once
// Outfit codes as a newer game or a forger could write them: bits set at will and the check made anew.
#include <string>
#include <string_view>
#include <vector>

namespace velnora::testing {

inline constexpr std::string_view kOutfitCodeDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Bit k of the stream the fields after the version are sent XORed with: a 16-bit Galois LFSR, taps
// 0xB400, from 0xACE1, its lowest bit before each step.
inline bool WhiteningBit(std::size_t k) {
    unsigned state = 0xACE1;
    bool out = false;
    for (std::size_t i = 0; i <= k; ++i) {
        out = (state & 1u) != 0;
        state >>= 1;
        if (out) state ^= 0xB400u;
    }
    return out;
}

// The code with the field of `bitCount` bits at bit `bitAt` (0 is the version's first) holding `value`,
// resealed.
inline std::string Resealed(const std::string& code, std::size_t bitAt, int bitCount, unsigned value) {
    constexpr std::size_t kVersionBits = 5;
    std::vector<bool> bits;
    for (char c : code)
        for (int b = 4; b >= 0; --b) bits.push_back(((kOutfitCodeDigits.find(c) >> b) & 1) != 0);
    for (int i = 0; i < bitCount; ++i) {
        const std::size_t at = bitAt + static_cast<std::size_t>(i);
        const bool bit = ((value >> (bitCount - 1 - i)) & 1) != 0;
        bits[at] = at < kVersionBits ? bit : bit != WhiteningBit(at - kVersionBits);
    }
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
