#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "picture_tag/png_text.h"

namespace velnora {

bool IsJpeg(std::span<const std::uint8_t> file);

// The JPG with a comment segment (COM) holding `text`, after its JFIF header when it has one. Refused
// when the bytes are not a JPG or the text is longer than a segment holds (65533 bytes).
Result<PictureBytes> AddJpegComment(std::span<const std::uint8_t> jpg, std::string_view text);

// The texts of the comment segments before the picture data, in file order.
std::vector<std::string> JpegComments(std::span<const std::uint8_t> jpg);

}  // namespace velnora
