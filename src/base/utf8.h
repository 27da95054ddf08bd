#pragma once
#include <string>
#include <string_view>

namespace velnora {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every byte that does not start a well-formed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

// The code points of a text; malformed bytes become U+FFFD, so broken player input still renders.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// How many bytes the sequence that starts with this byte has (1 to 4), or 0 for a byte that starts none.
int Utf8SequenceLength(unsigned char lead);

// How many characters a text has: the bytes that are not continuation bytes.
int CodePointCount(std::string_view utf8);

// The text up to its first n characters (the whole text when it has fewer).
std::string_view FirstCodePoints(std::string_view utf8, int n);

// Where the text's last character starts (0 for an empty text).
std::size_t LastCodePointStart(std::string_view utf8);

}  // namespace velnora
