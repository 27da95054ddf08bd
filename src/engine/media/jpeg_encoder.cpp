/*
 * Compresses tightly packed RGB rows into a JPG in memory with libjpeg. EncodeJpeg checks the
 * picture and copies the finished bytes out of the C buffer that Compress has libjpeg fill.
 */
#include "engine/media/jpeg_encoder.h"

#include <cstdlib>

#include "engine/media/jpeg_error_trap.h"

namespace velnora {
namespace {

// Only plain C objects live in here, so the jump skips no destructor. Returns false on failure;
// *out is malloc'ed by libjpeg either way and freed by the caller.
bool Compress(const ImageRgb& image, int quality, unsigned char** out, unsigned long* size) {
    jpeg_compress_struct info;
    JpegErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnJpegError;
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null buffer and a size of 0, libjpeg allocates the output itself and enlarges it as
    // needed.
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and overwrite the quality tables, so this call stands
    // between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const auto stride = static_cast<std::size_t>(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but the compressor only reads the input rows.
        JSAMPROW row = const_cast<JSAMPROW>(image.pixels.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // The final buffer address and size are stored by this call, so neither may be used before it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

Bytes EncodeJpeg(const ImageRgb& image, int quality) {
    const auto expected = static_cast<std::size_t>(image.width) * image.height * 3;
    // Surplus pixel bytes are accepted and ignored; too few give an empty result.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < expected) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Quality is clamped: 0 becomes 1 and 250 becomes 100.
    const bool ok = Compress(image, quality < 1 ? 1 : quality > 100 ? 100 : quality, &buffer, &size);
    Bytes result;
    if (ok) result.assign(buffer, buffer + size);
    std::free(buffer);
    return result;
}

}  // namespace velnora
