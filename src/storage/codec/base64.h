#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace velnora {

// Standard alphabet, "=" padding, no line breaks.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// Accepts exactly what EncodeBase64 writes: a length that is a multiple of four, the standard alphabet,
// padding only at the end.
Result<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace velnora
