#pragma once

namespace velnora {

// The line-start and line-end rules of Japanese and Chinese typesetting, kept in every build: closing
// brackets and punctuation, the prolonged sound mark, the iteration marks and the small kana never
// start a line; opening brackets never end one. (The Unicode rules alone let the prolonged sound mark
// and the small kana start a line, as "normal" Japanese line breaking does.)
bool MayNotStartLine(char32_t c);
bool MayNotEndLine(char32_t c);

}  // namespace velnora
