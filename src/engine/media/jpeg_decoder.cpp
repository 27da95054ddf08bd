/*
 * Decodes a JPG held in memory into RGBA rows with libjpeg. DecodeJpeg owns the picture and
 * Decompress fills it; a libjpeg error jumps back into Decompress, which releases the decoder and
 * reports failure.
 */
#include "engine/media/jpeg_decoder.h"

#include "engine/media/jpeg_error_trap.h"
#include "engine/png.h"

namespace velnora {
namespace {

// Replaces libjpeg's default, which prints messages to stderr.
void Quiet(j_common_ptr) {}

// Only plain C objects live across the jump; `out` is sized before it and filled row by row.
bool Decompress(const Bytes& data, ImageRgba& out) {
    jpeg_decompress_struct info;
    JpegErrorTrap trap;
    // jpeg_std_error fills in the whole manager, so the two overrides have to come after it.
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnJpegError;
    trap.manager.output_message = Quiet;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    // The header alone gives the size, so an oversized picture is refused before its pixels are
    // allocated. The product is taken in 64 bits to keep it from wrapping.
    if (info.image_width > static_cast<unsigned>(kMaxPictureSide) ||
        info.image_height > static_cast<unsigned>(kMaxPictureSide) ||
        static_cast<long long>(info.image_width) * info.image_height > kMaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    while (info.output_scanline < info.output_height) {
        // libjpeg advances output_scanline as rows are read, so it also gives the place to write:
        // at a width of 10, row 3 starts at byte 120.
        JSAMPROW row = out.pixels.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<ImageRgba> DecodeJpeg(const Bytes& data) {
    // The start and end markers of a JPG take two bytes each, so anything shorter cannot be one.
    if (data.size() < 4) return std::nullopt;
    ImageRgba image;
    if (!Decompress(data, image)) return std::nullopt;
    return image;
}

}  // namespace velnora
