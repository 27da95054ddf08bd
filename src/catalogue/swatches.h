#pragma once
#include <array>
#include <cstdint>

namespace velnora {

// The colour panel's swatches: a palette that reads well on the art (the pastels of the drawings, deeper
// accents, neutrals and browns), each with its English name, the key of its name in every language.
struct Swatch {
    const char* name;
    std::uint32_t rgb;
};

inline constexpr int kSwatchCount = 48;
// One swatch a line.
// clang-format off
inline constexpr std::array<Swatch, kSwatchCount> kSwatches = {{
    {"Rose", 0xf7b6c8},
    {"Blush", 0xf9d3dc},
    {"Peach", 0xfbcdb0},
    {"Coral", 0xf59f8f},
    {"Cherry", 0xe0575f},
    {"Berry", 0xb03a68},
    {"Wine", 0x7a2a48},
    {"Apricot", 0xf6b483},
    {"Tangerine", 0xf08a4b},
    {"Caramel", 0xe0b283},
    {"Butter", 0xfbe6a2},
    {"Lemon", 0xf5dc5a},
    {"Gold", 0xf2c450},
    {"Mustard", 0xc9a03a},
    {"Olive", 0x8f9a4e},
    {"Sage", 0xcfe0b4},
    {"Mint", 0xb9e6cf},
    {"Leaf", 0x7cc48a},
    {"Emerald", 0x2f9e6e},
    {"Forest", 0x32715a},
    {"Teal", 0x3a9a9a},
    {"Aqua", 0x9fe0e0},
    {"Sky", 0xb7d6f2},
    {"Ice", 0xdcecf8},
    {"Denim", 0x7f9fcf},
    {"Ocean", 0x3f7cc8},
    {"Navy", 0x34427e},
    {"Midnight", 0x232a4a},
    {"Periwinkle", 0xb8bff0},
    {"Lavender", 0xd4c3f0},
    {"Lilac", 0xe7c6e6},
    {"Violet", 0x9a6ad0},
    {"Plum", 0x6e4b8e},
    {"Orchid", 0xd58fd0},
    {"Magenta", 0xc8408f},
    {"Cream", 0xfdf4e6},
    {"White", 0xfbfaf8},
    {"Pearl", 0xe4e2e8},
    {"Silver", 0xc4c4cc},
    {"Grey", 0x9a98a2},
    {"Charcoal", 0x5a5666},
    {"Black", 0x2b2930},
    {"Sand", 0xe8d2ae},
    {"Camel", 0xc69c6d},
    {"Terracotta", 0xc4673f},
    {"Rust", 0x9e4a2c},
    {"Chocolate", 0x7d5441},
    {"Espresso", 0x5e3d2e},
}};
// clang-format on

// The order the panel shows the swatches in, column by column of three: a swatch's number (what slots and
// outfit codes store) keeps its colour, and no two neighbours look alike to eyes without red or green cones.
inline constexpr std::array<int, kSwatchCount> kSwatchDisplayOrder = {
    3,  1,  2,  0,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 22, 17, 18, 19, 20, 21, 16, 28,
    24, 25, 26, 27, 23, 29, 36, 31, 38, 30, 34, 35, 33, 37, 32, 39, 46, 41, 42, 43, 44, 45, 40, 47};

}  // namespace velnora
