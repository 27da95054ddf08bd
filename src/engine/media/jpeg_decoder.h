#pragma once
#include <optional>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

// A JPG's pixels, opaque RGBA (host builds only: the QR reader's). Nothing for a damaged file or one
// over the picture limits of engine/png.h.
std::optional<ImageRgba> DecodeJpeg(const Bytes& data);

}  // namespace velnora
