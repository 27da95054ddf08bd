#include "qr/qr_code.h"

#include <string>

#include <qrcodegen/qrcodegen.hpp>

namespace velnora {

bool QrCodesAvailable() {
    return true;
}

std::optional<QrModules> MakeQrCode(std::string_view text) {
    try {
        // Error correction from the lowest up: the library raises it as far as the smallest size allows.
        const qrcodegen::QrCode qr =
            qrcodegen::QrCode::encodeText(std::string(text).c_str(), qrcodegen::QrCode::Ecc::LOW);
        QrModules out;
        out.size = qr.getSize();
        out.dark.reserve(static_cast<std::size_t>(out.size) * out.size);
        for (int y = 0; y < out.size; ++y)
            for (int x = 0; x < out.size; ++x) out.dark.push_back(qr.getModule(x, y));
        return out;
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

}  // namespace velnora
