#pragma once
#include <string_view>

#include "localisation/languages.h"

namespace velnora {

// The short code of a language index as used in the localisation table ("en", "ja", ... "id");
// "en" for an index outside the table.
std::string_view LanguageCode(int iLanguage);

// The index of a short code from the table ("zh-Hans", "pt", ...); -1 for a code the table does not use.
int LanguageIndexFromCode(std::string_view sCode);

// True when the languages of a primary subtag ("zh") are told apart by their script.
bool TaggedByScript(std::string_view sPrimary);

// The language a BCP 47 tag names ("fr-CA", "zh-Hant-TW", also Android's "zh_TW" form), or -1: by its
// primary subtag and, for a language told by its script, by the first script or region subtag one of
// its rows lists. A tag that does not tell the script ("zh") names the first of them when
// `bFirstWhenUntold`, else none.
int LanguageOfTag(std::string_view sTag, bool bFirstWhenUntold);

// The index chosen on first start from the device's system language. Chinese needs its script or region
// to pick a script: a plain "zh" falls back to English like every language the game does not have.
int LanguageIndexFromTag(std::string_view sTag);

}  // namespace velnora
