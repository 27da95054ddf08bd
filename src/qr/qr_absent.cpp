// The browser build: Debian builds the QR libraries for the host only, so pictures made in the browser
// carry no QR stamp and a picture given to it is read by its chunk or comment alone.
#include "qr/qr_code.h"
#include "qr/qr_reader.h"

namespace velnora {

bool QrCodesAvailable() {
    return false;
}
std::optional<QrModules> MakeQrCode(std::string_view) {
    return std::nullopt;
}
std::optional<std::string> ReadQrCode(std::span<const std::uint8_t>) {
    return std::nullopt;
}
std::optional<std::string> ReadQrCode(const ImageRgba&) {
    return std::nullopt;
}

}  // namespace velnora
