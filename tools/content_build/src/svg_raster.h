#pragma once

#include <filesystem>
#include <string>

#include "image.h"

namespace velnora::content {

struct Raster {
    Image image;         // empty when the file could not be read; error says why
    int boardWidth = 0;  // the document's own size in units, before scaling
    int boardHeight = 0;
    std::string error;
};

// Renders the whole document (its own width and height in units) at `scale` pixels per unit.
Raster RenderSvg(const std::filesystem::path& path, int scale);

}  // namespace velnora::content
