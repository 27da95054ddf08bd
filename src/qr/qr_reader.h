#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/types.h"

namespace velnora {

// The text of a QR code in a PNG or JPG file, or in pixels; nothing when none is found (always, in a
// build without QR codes).
std::optional<std::string> ReadQrCode(std::span<const std::uint8_t> file);
std::optional<std::string> ReadQrCode(const ImageRgba& image);

}  // namespace velnora
