#pragma once
#include <optional>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

std::optional<ImageRgba> DecodePng(const Bytes& data);
Bytes EncodePng(const ImageRgba& image);
Bytes EncodePng(const ImageRgb& image);

}  // namespace velnora
