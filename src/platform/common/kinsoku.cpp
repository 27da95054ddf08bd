#include "platform/common/kinsoku.h"

#include <string_view>

namespace velnora {

namespace {

// Closing brackets and quotes; punctuation; the prolonged sound mark and the iteration marks; small kana.
constexpr std::u32string_view kNoStart =
    U")]}»”’）］｝」』】〕〉》〗〙〟｣"
    U"!,.:;?、。，．！？：；・…‥‼⁇⁈⁉｡､･"
    U"ーｰ々〻ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";

constexpr std::u32string_view kNoEnd = U"([{«“‘„‚（［｛「『【〔〈《〖〘〝｢";

}  // namespace

bool MayNotStartLine(char32_t c) {
    return kNoStart.find(c) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t c) {
    return kNoEnd.find(c) != std::u32string_view::npos;
}

}  // namespace velnora
