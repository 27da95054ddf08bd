/*
 * Maps language codes and system language tags to rows of the language table. A tag is split into
 * lower-case subtags, the first picks the candidate rows, and the later ones are consulted only
 * when those rows list scripts.
 */
#include "localisation/language_index.h"

#include <cctype>
#include <string>
#include <vector>

namespace velnora {
namespace {

// Lower-cased subtags; tags compare case-insensitively and Android writes "_" where BCP 47 has "-".
std::vector<std::string> Subtags(std::string_view sTag) {
    // Starting with one empty subtag keeps front() valid for an empty tag, which then matches no
    // language.
    std::vector<std::string> subtags(1);
    for (char c : sTag) {
        if (c == '-' || c == '_') {
            subtags.emplace_back();
        } else {
            subtags.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return subtags;
}

bool Lists(const auto& names, std::string_view name) {
    // Unused places in a row's fixed-size arrays are empty strings, so an empty subtag must not
    // match them.
    for (std::string_view n : names)
        if (!n.empty() && n == name) return true;
    return false;
}

}  // namespace

std::string_view LanguageCode(int iLanguage) { return Language(iLanguage).code; }

int LanguageIndexFromCode(std::string_view sCode) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (Language(i).code == sCode) return i;
    }
    return -1;
}

bool TaggedByScript(std::string_view sPrimary) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (Lists(Language(i).primaries, sPrimary) && !Language(i).scripts[0].empty()) return true;
    }
    return false;
}

int LanguageOfTag(std::string_view sTag, bool bFirstWhenUntold) {
    const std::vector<std::string> subtags = Subtags(sTag);
    int first = -1;
    for (int i = 0; i < kLanguageCount && first < 0; ++i)
        if (Lists(Language(i).primaries, subtags.front())) first = i;
    // "fr-CA" ends here with French, its region ignored; "zh_TW" goes on, and "tw" picks the
    // zh-Hant row.
    if (first < 0 || !TaggedByScript(subtags.front())) return first;
    // The script subtag comes before the region in a tag, so it decides first: "zh-Hans-HK" is simplified.
    for (std::size_t s = 1; s < subtags.size(); ++s) {
        for (int i = 0; i < kLanguageCount; ++i) {
            if (Lists(Language(i).primaries, subtags.front()) && Lists(Language(i).scripts, subtags[s])) return i;
        }
    }
    // No subtag told the script, as in "zh" or "zh-Latn".
    return bFirstWhenUntold ? first : -1;
}

int LanguageIndexFromTag(std::string_view sTag) {
    const int iLanguage = LanguageOfTag(sTag, false);
    return iLanguage < 0 ? kEnglish : iLanguage;
}

}  // namespace velnora
