#pragma once
#include <string_view>

#include "platform/types.h"

namespace velnora {

// The QR stamp of a picture: the outfit code as a QR code in the bottom-right corner, dark on white
// with a quiet zone of kQrQuietModules, each module at least kQrModulePixels a side (more on a larger
// picture), so that it still reads after the picture is sent on, compressed and shrunk.
inline constexpr int kQrModulePixels = 6;
inline constexpr int kQrQuietModules = 4;
inline constexpr int kQrCornerMargin = 8;

// False, the picture untouched, when no QR code can be made here or the picture is too small for it.
// A picture with an alpha channel gets an opaque stamp.
bool StampQr(ImageRgb& image, std::string_view code);
bool StampQr(ImageRgba& image, std::string_view code);

// The key the full-screen view's QR switch is remembered under (1 on, the default; 0 off).
inline constexpr const char* kQrStampKey = "QrStamp";

}  // namespace velnora
