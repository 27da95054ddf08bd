/*
 * Builds a language tag from a language and country, or from a POSIX locale name. The POSIX path
 * only cuts the name into those two parts; letter case and the choice by script are left to
 * TagFromLocale.
 */
#include "platform/common/locale_tag.h"

#include <algorithm>
#include <cctype>

#include "localisation/language_index.h"

namespace velnora {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

}  // namespace

std::string TagFromLocale(std::string_view language, std::string_view country) {
    const std::string lang = Lower(language), region = Upper(country);
    if (lang.empty()) return "";
    if (TaggedByScript(lang)) {
        const int iLanguage = LanguageOfTag(lang + "-" + region, false);
        // A negative index means no language matched, so the country is dropped.
        return iLanguage < 0 ? lang : std::string(LanguageCode(iLanguage));
    }
    return region.empty() ? lang : lang + "-" + region;
}

std::string TagFromPosixLocale(std::string_view name) {
    // Cutting the suffix first makes "C.UTF-8" count as "C"; without one, npos keeps the whole
    // name.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "";
    const std::size_t separator = name.find_first_of("_-");
    if (separator == std::string_view::npos) return TagFromLocale(name, "");
    return TagFromLocale(name.substr(0, separator), name.substr(separator + 1));
}

}  // namespace velnora
