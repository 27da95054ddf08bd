/*
 * Sizes the parallel sticker arrays of an outfit in one step, so the texts, positions and flags of
 * a kind share one index range.
 */
#include "codec/save_data.h"

#include <algorithm>

namespace velnora {

void SaveData::InitItems(int iParam) {
    // A negative count becomes 0, which leaves the arrays present but without entries.
    const auto count = static_cast<std::size_t>(std::max(iParam, 0));
    for (StringArray* texts : {&sEtcFront, &sEtcBack, &sPet, &sSpeechBubble, &sSpeechBubbleText, &sFont}) {
        texts->emplace(count);
    }
    for (IntArray* numbers : {&iEtcFrontX, &iEtcFrontY, &iEtcBackX, &iEtcBackY, &iPetX, &iPetY,
                              &iSpeechBubbleX, &iSpeechBubbleY, &iFontX, &iFontY}) {
        numbers->emplace(count, 0);
    }
    for (BoolArray* flags : {&bMEtcFront, &bMEtcBack, &bMPet, &bMSpeechBubble, &bMFont}) {
        flags->emplace(count, false);
    }
}

}  // namespace velnora
