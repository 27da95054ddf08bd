#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velnora::content {

// Builds one content area from its manifest into the assets folder: sheet textures at 1x and 2x,
// `index/<area>.json` and the catalogue data file. Returns the content errors; none means success.
std::vector<std::string> BuildArea(const std::filesystem::path& manifest,
                                   const std::filesystem::path& assets);

}  // namespace velnora::content
