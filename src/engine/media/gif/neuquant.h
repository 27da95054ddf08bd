#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace velnora::gif {

// A 256-colour palette learnt from a picture by a self-organising map of colours (Dekker's neural-net
// quantiser). `sampling` is the learning interval: every n-th pixel is looked at, 1 is the finest,
// 30 the coarsest.
struct Palette {
    std::array<std::uint8_t, 256 * 3> rgb{};  // entry i at 3i: red, green, blue
};

// pixels: `count` pixels of `channels` bytes each (3: RGB, 4: RGBA with alpha ignored).
Palette LearnPalette(const std::uint8_t* pixels, std::size_t count, int channels, int sampling);

// Moves each entry to the mean of the pixels nearest to it, a few times over (Lloyd's refinement of
// the learnt palette); entries nobody is nearest to take the colours matched worst.
void RefinePalette(Palette& palette, const std::uint8_t* pixels, std::size_t count, int channels, int rounds);

// Nearest palette entry (squared RGB distance) for every pixel; a small colour cache makes flat
// pictures cheap. `out` receives `count` indices.
void MapToPalette(const Palette& palette, const std::uint8_t* pixels, std::size_t count, int channels,
                  std::uint8_t* out);

}  // namespace velnora::gif
