#pragma once
#include <string_view>

namespace velnora {

// The game's language index: every screen picks its texts by it, and the settings popup lists the
// languages in this order. 0 is English, which is also the fall-back for any index without a text.
inline constexpr int kLanguageCount = 14;

// The short code of a language index as used in the localisation table ("en", "ja", ... "id");
// "en" for an index outside 0..13.
std::string_view LanguageCode(int iLanguage);

// The index of a short code from the table ("zh-Hans", "pt", ...); -1 for a code the table does not use.
int LanguageIndexFromCode(std::string_view sCode);

// The index chosen on first start from the device's system language, given as a BCP 47 tag ("fr-CA",
// "zh-Hant-TW", also Android's "zh_TW" form). Chinese needs its script or region to pick a script: a
// plain "zh" falls back to English like every language the game does not have.
int LanguageIndexFromTag(std::string_view sTag);

}  // namespace velnora
