#include "platform/common/kinsoku.h"

#include <algorithm>
#include <iterator>

namespace velnora {

namespace {

constexpr char32_t kNoStart[] = {
    // Closing brackets and quotes.
    U')',
    U']',
    U'}',
    U'»',
    U'”',
    U'’',
    U'）',
    U'］',
    U'｝',
    U'」',
    U'』',
    U'】',
    U'〕',
    U'〉',
    U'》',
    U'〗',
    U'〙',
    U'〟',
    U'｣',
    // Punctuation.
    U'!',
    U',',
    U'.',
    U':',
    U';',
    U'?',
    U'、',
    U'。',
    U'，',
    U'．',
    U'！',
    U'？',
    U'：',
    U'；',
    U'・',
    U'…',
    U'‥',
    U'‼',
    U'⁇',
    U'⁈',
    U'⁉',
    U'｡',
    U'､',
    U'･',
    // The prolonged sound mark and the iteration marks.
    U'ー',
    U'ｰ',
    U'々',
    U'〻',
    U'ゝ',
    U'ゞ',
    U'ヽ',
    U'ヾ',
    // Small hiragana and katakana, full and half width.
    U'ぁ',
    U'ぃ',
    U'ぅ',
    U'ぇ',
    U'ぉ',
    U'っ',
    U'ゃ',
    U'ゅ',
    U'ょ',
    U'ゎ',
    U'ゕ',
    U'ゖ',
    U'ァ',
    U'ィ',
    U'ゥ',
    U'ェ',
    U'ォ',
    U'ッ',
    U'ャ',
    U'ュ',
    U'ョ',
    U'ヮ',
    U'ヵ',
    U'ヶ',
    U'ㇰ',
    U'ㇱ',
    U'ㇲ',
    U'ㇳ',
    U'ㇴ',
    U'ㇵ',
    U'ㇶ',
    U'ㇷ',
    U'ㇸ',
    U'ㇹ',
    U'ㇺ',
    U'ㇻ',
    U'ㇼ',
    U'ㇽ',
    U'ㇾ',
    U'ㇿ',
    U'ｧ',
    U'ｨ',
    U'ｩ',
    U'ｪ',
    U'ｫ',
    U'ｬ',
    U'ｭ',
    U'ｮ',
    U'ｯ',
};

constexpr char32_t kNoEnd[] = {U'(',  U'[',  U'{',  U'«',  U'“',  U'‘',  U'（', U'［', U'｛', U'「',
                               U'『', U'【', U'〔', U'〈', U'《', U'〖', U'〘', U'〝', U'｢'};

template <std::size_t N>
bool OneOf(char32_t c, const char32_t (&set)[N]) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

}  // namespace

bool MayNotStartLine(char32_t c) {
    return OneOf(c, kNoStart);
}

bool MayNotEndLine(char32_t c) {
    return OneOf(c, kNoEnd);
}

}  // namespace velnora
