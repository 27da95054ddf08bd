// Fuzz target of what a picture carries: any bytes are read as a picture file without a QR reader.
//   - A refused picture says why.
//   - A scene that reads is carried again by a fresh PNG and reads back equal.
//   - A JPG comment's code that reads is the code of the outfit it gave.
#include <cstdlib>

#include "codec/save_record.h"
#include "outfit_code/outfit_code.h"
#include "picture_tag/scene_tag.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// The smallest PNG that holds a picture: a 1 x 1 grey pixel.
const velnora::PictureBytes kPixel = {
    0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 0, 0, 0, 0,
    0x3A, 0x7E, 0x9B, 0x55, 0, 0, 0, 10, 'I', 'D', 'A', 'T', 0x78, 0x9C, 0x63, 0x68, 0, 0, 0, 0x82, 0, 0x81, 0x77,
    0xCD, 0x72, 0xB6, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velnora::PictureOutfit;
    const PictureOutfit read = velnora::ReadPictureOutfit({data, size}, nullptr);
    if (!read.Ok()) {
        Require(!read.reason.empty());
        return 0;
    }
    if (read.carrier == PictureOutfit::Carrier::Scene) {
        const auto again = velnora::TagPngScene(kPixel, velnora::EncodeSaveText(read.outfit));
        Require(again.Ok());
        const PictureOutfit back = velnora::ReadPictureOutfit(*again.value, nullptr);
        Require(back.Ok() && back.outfit == read.outfit);
    } else {
        Require(read.carrier == PictureOutfit::Carrier::Code);
        const auto code = velnora::EncodeOutfitCode(read.outfit);
        Require(code.Ok() && velnora::DecodeOutfitCode(*code.value).outfit == read.outfit);
    }
    return 0;
}
