/*
 * Draws a QR code straight into a picture's pixel bytes, with one routine serving both RGB and
 * RGBA through the channel count.
 */
#include "capture/qr_stamp.h"

#include <algorithm>

#include "qr/qr_code.h"

namespace velnora {

namespace {

bool Stamp(std::vector<std::uint8_t>& pixels, int width, int height, int channels, std::string_view code) {
    const std::optional<QrModules> qr = MakeQrCode(code);
    if (!qr) return false;
    // One module in 120 of the shorter side, as on a 720-wide screen, and never under the minimum.
    const int module = std::max(kQrModulePixels, std::min(width, height) / 120);
    // The quiet zone counts on both sides: a 25-module code at 6 pixels a module takes (25 + 8) *
    // 6 = 198 pixels.
    const int side = (qr->size + 2 * kQrQuietModules) * module;
    const int left = width - kQrCornerMargin - side, top = height - kQrCornerMargin - side;
    // Tested before the first write, so a refusal leaves the picture unchanged and the loops below
    // stay inside the buffer.
    if (left < 0 || top < 0 || pixels.size() < static_cast<std::size_t>(width) * height * channels)
        return false;
    for (int y = 0; y < side; ++y) {
        // With 6-pixel modules, rows 0 to 23 give -4 to -1, the quiet zone, and row 24 starts
        // module 0.
        const int my = y / module - kQrQuietModules;
        std::uint8_t* row = pixels.data() + (static_cast<std::size_t>(top + y) * width + left) * channels;
        for (int x = 0; x < side; ++x) {
            const int mx = x / module - kQrQuietModules;
            const bool dark = mx >= 0 && my >= 0 && mx < qr->size && my < qr->size && qr->Dark(mx, my);
            std::uint8_t* pixel = row + x * channels;
            std::fill_n(pixel, 3, dark ? std::uint8_t{0} : std::uint8_t{255});
            if (channels == 4) pixel[3] = 255;
        }
    }
    return true;
}

}  // namespace

bool StampQr(ImageRgb& image, std::string_view code) {
    return Stamp(image.pixels, image.width, image.height, 3, code);
}

bool StampQr(ImageRgba& image, std::string_view code) {
    return Stamp(image.pixels, image.width, image.height, 4, code);
}

}  // namespace velnora
