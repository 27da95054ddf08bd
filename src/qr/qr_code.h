#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace velnora {

// A QR code's modules, row by row, true for dark; without its quiet zone.
struct QrModules {
    int size = 0;
    std::vector<bool> dark;
    bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y) * size + x]; }
};

// Whether this build makes and reads QR codes (the browser build has neither library).
bool QrCodesAvailable();

// The smallest QR code that holds the text, at the highest error correction that still fits it;
// nothing in a build without QR codes or for a text too long for any.
std::optional<QrModules> MakeQrCode(std::string_view text);

}  // namespace velnora
