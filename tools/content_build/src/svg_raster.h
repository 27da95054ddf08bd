#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "image.h"

namespace velnora::content {

struct Raster {
    Image image;         // empty when the file could not be read; error says why
    int boardWidth = 0;  // the document's own size in units, before scaling
    int boardHeight = 0;
    std::string error;
};

// Renders the document (its own width and height in units) at `scale` pixels per unit: the whole of it,
// or only `region` (in pixels at that scale), which keeps large boards with small pictures cheap.
Raster RenderSvg(const std::filesystem::path& path, int scale,
                 const std::optional<Box>& region = std::nullopt);
// The same for a document given as its text.
Raster RenderSvgText(const std::string& text, int scale, const std::optional<Box>& region = std::nullopt);

}  // namespace velnora::content
