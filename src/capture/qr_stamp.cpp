#include "capture/qr_stamp.h"

#include <algorithm>

#include "qr/qr_code.h"

namespace velnora {

bool StampQr(ImageRgb& image, std::string_view code) {
    const std::optional<QrModules> qr = MakeQrCode(code);
    if (!qr) return false;
    // One module in 120 of the shorter side, as on a 720-wide screen, and never under the minimum.
    const int module = std::max(kQrModulePixels, std::min(image.width, image.height) / 120);
    const int side = (qr->size + 2 * kQrQuietModules) * module;
    const int left = image.width - kQrCornerMargin - side, top = image.height - kQrCornerMargin - side;
    if (left < 0 || top < 0 || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 3)
        return false;
    for (int y = 0; y < side; ++y) {
        const int my = y / module - kQrQuietModules;
        std::uint8_t* row =
            image.pixels.data() + (static_cast<std::size_t>(top + y) * image.width + left) * 3;
        for (int x = 0; x < side; ++x) {
            const int mx = x / module - kQrQuietModules;
            const bool dark = mx >= 0 && my >= 0 && mx < qr->size && my < qr->size && qr->Dark(mx, my);
            std::fill_n(row + x * 3, 3, dark ? std::uint8_t{0} : std::uint8_t{255});
        }
    }
    return true;
}

}  // namespace velnora
