#include "localisation/language_index.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace velnora {
namespace {

constexpr std::array<std::string_view, kLanguageCount> kCodes = {
    "en", "ja", "ko", "zh-Hans", "zh-Hant", "fr", "de", "es", "pt", "ru", "th", "vi", "it", "id"};

constexpr int kEnglish = 0;
constexpr int kSimplifiedChinese = 3;
constexpr int kTraditionalChinese = 4;

struct PrimaryLanguage {
    std::string_view sSubtag;
    int iLanguage;
};

// Primary subtags other than Chinese; "in" is the code older Android and Java versions still report
// for Indonesian.
constexpr std::array<PrimaryLanguage, 13> kPrimaries = {{{"en", 0},
                                                         {"ja", 1},
                                                         {"ko", 2},
                                                         {"fr", 5},
                                                         {"de", 6},
                                                         {"es", 7},
                                                         {"pt", 8},
                                                         {"ru", 9},
                                                         {"th", 10},
                                                         {"vi", 11},
                                                         {"it", 12},
                                                         {"id", 13},
                                                         {"in", 13}}};

// Lower-cased subtags; tags compare case-insensitively and Android writes "_" where BCP 47 has "-".
std::vector<std::string> Subtags(std::string_view sTag) {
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

// The script subtag comes before the region in a tag, so it decides first: "zh-Hans-HK" is simplified.
int ChineseIndex(const std::vector<std::string>& subtags) {
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        const std::string& s = subtags[i];
        if (s == "hans" || s == "cn" || s == "sg") return kSimplifiedChinese;
        if (s == "hant" || s == "tw" || s == "hk" || s == "mo") return kTraditionalChinese;
    }
    return kEnglish;
}

}  // namespace

std::string_view LanguageCode(int iLanguage) {
    if (iLanguage < 0 || iLanguage >= kLanguageCount) return kCodes[kEnglish];
    return kCodes[static_cast<std::size_t>(iLanguage)];
}

int LanguageIndexFromCode(std::string_view sCode) {
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i] == sCode) return static_cast<int>(i);
    }
    return -1;
}

int LanguageIndexFromTag(std::string_view sTag) {
    const std::vector<std::string> subtags = Subtags(sTag);
    if (subtags.front() == "zh") return ChineseIndex(subtags);
    for (const PrimaryLanguage& primary : kPrimaries) {
        if (primary.sSubtag == subtags.front()) return primary.iLanguage;
    }
    return kEnglish;
}

}  // namespace velnora
