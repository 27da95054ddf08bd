#pragma once
#include <string>
#include <string_view>

namespace velnora {

// A BCP 47 tag from a language and an optional country: ("pt", "BR") -> "pt-BR", ("fr", "") -> "fr".
// A language told by its script is tagged by the script its country implies, as that is what selects
// the text (localisation/languages.h): CN and SG -> "zh-Hans", TW, HK and MO -> "zh-Hant", no country
// -> "zh".
std::string TagFromLocale(std::string_view language, std::string_view country);
// The same from a POSIX locale name such as "zh_TW.UTF-8" or "de_DE@euro"; "" for "C" and "POSIX".
std::string TagFromPosixLocale(std::string_view name);

}  // namespace velnora
