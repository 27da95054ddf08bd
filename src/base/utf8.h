#pragma once
#include <string>
#include <string_view>

namespace velnora {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every byte that does not start a well-formed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace velnora
