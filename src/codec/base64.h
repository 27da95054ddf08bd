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
// The same into a buffer the caller keeps (its old content is replaced); returns the reason it failed,
// or "".
std::string DecodeBase64Into(std::string_view text, std::vector<std::uint8_t>& bytes);

// The text without its trailing groups that stand for nothing but zero bytes (a writer's unused buffer).
// What is left decodes to the same bytes minus those zeros; a text of another length is returned whole.
std::string_view WithoutZeroTail(std::string_view text);

}  // namespace velnora
