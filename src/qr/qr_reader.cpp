/*
 * Finds the text of a QR code in a picture: the file overload decodes the bytes to pixels and
 * hands them to the pixel overload, which does the reading.
 */
#include "qr/qr_reader.h"

// The library's next text type, std::string, now.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "engine/media/jpeg_decoder.h"
#include "engine/png.h"

namespace velnora {

std::optional<std::string> ReadQrCode(const ImageRgba& image) {
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    // The view only points at the image's pixels, and RGBX makes the reader skip the fourth byte,
    // alpha.
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::RGBX);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    std::string text = result.text();
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> ReadQrCode(std::span<const std::uint8_t> file) {
    const Bytes bytes(file.begin(), file.end());
    // JPEG is tried only when the bytes do not decode as PNG.
    std::optional<ImageRgba> image = DecodePng(bytes);
    if (!image) image = DecodeJpeg(bytes);
    return image ? ReadQrCode(*image) : std::nullopt;
}

}  // namespace velnora
