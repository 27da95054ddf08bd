#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace velnora {

// Characters that belong to the character before them: combining marks (Thai vowels and tone
// marks included), joiners, variation selectors and emoji modifiers. A line never breaks before one.
bool IsClusterExtender(char32_t c);
// Ideographs, kana and full-width forms: lines may break between any two of them.
bool IsBreakAnywhere(char32_t c);
bool IsBreakingSpace(char32_t c);

// Where a line may end, as positions "before character i", best candidates only: by the Unicode
// line-breaking rules where libunibreak is built in (after spaces and hyphens, between CJK characters,
// never before closing or after opening punctuation), Thai between dictionary words where libthai is;
// otherwise by built-in rules (after spaces, around CJK characters). Never inside a cluster.
std::vector<std::size_t> PreferredBreaks(std::u32string_view text);
// Every grapheme-cluster start after position 0: the fallback for words wider than the box.
std::vector<std::size_t> ClusterBreaks(std::u32string_view text);

struct LineSpan {
    std::size_t begin = 0, end = 0;  // codepoint indices; trailing spaces are left out
};

// Width in pixels of text[begin, end).
using MeasureFn = std::function<float(std::size_t begin, std::size_t end)>;

// Splits at "\n", then greedily fills each line up to maxWidth (maxWidth <= 0: no wrapping).
std::vector<LineSpan> WrapLines(std::u32string_view text, float maxWidth, const MeasureFn& measure);

}  // namespace velnora
