#pragma once

#include <filesystem>
#include <optional>

#include "image.h"

namespace velnora::content {

// Writes straight (not premultiplied) RGBA, through a temporary name so a reader never sees half a file.
bool WritePng(const Image& image, const std::filesystem::path& path);

std::optional<Image> ReadPng(const std::filesystem::path& path);

}  // namespace velnora::content
