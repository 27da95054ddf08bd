#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velnora::content {

// The largest texture page side at 1x, padding included; the 2x page is exactly twice as large. Many phone
// GPUs take no texture beyond 4096 pixels a side.
inline constexpr int kMaxPageSide = 2048;

// Builds one content area from its manifest into the assets folder: sheet textures at 1x and 2x,
// `index/<area>.json` and the catalogue data file. Returns the content errors; none means success. A page
// beyond maxPageSide is an error and nothing of the area is written.
std::vector<std::string> BuildArea(const std::filesystem::path& manifest, const std::filesystem::path& assets,
                                   int maxPageSide = kMaxPageSide);

}  // namespace velnora::content
