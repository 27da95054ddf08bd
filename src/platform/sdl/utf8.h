#pragma once
#include <string>
#include <string_view>

namespace velnora::sdl {

// Malformed bytes become U+FFFD, so broken player input still renders.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace velnora::sdl
