#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "image.h"

namespace velnora::content {

// The least peak signal-to-noise ratio (over premultiplied red, green, blue and alpha) at which a page of
// 256 colours looks the same as the page it was made from; below it a page stays lossless.
inline constexpr double kMinPalettePsnr = 45.0;

// The image reduced to a palette of at most 256 colours (libimagequant, no dithering), if that keeps it
// at kMinPalettePsnr or better.
struct PaletteImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> palette;  // straight RGBA, 0xAABBGGRR as libimagequant gives it
    std::vector<unsigned char> indices;
    double psnr = 0;
};
std::optional<PaletteImage> Quantise(const Image& image);

// Writes a palette PNG (with its transparency chunk), through a temporary name as WritePng does.
bool WritePalettePng(const PaletteImage& image, const std::filesystem::path& path);

// The page as the smallest file that looks the same: a palette PNG where the palette keeps it at
// kMinPalettePsnr, else the lossless PNG.
bool WritePagePng(const Image& image, const std::filesystem::path& path);

}  // namespace velnora::content
