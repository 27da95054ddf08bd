#pragma once
#include <array>
#include <iterator>
#include <string_view>

namespace velnora {

// The regional form a language draws Han characters in; the fonts differ by it.
enum class HanForm { None, Japanese, Korean, Simplified, Traditional };

struct LanguageInfo {
    std::string_view code;  // the key of the texts table and of the store settings' titles: "en", "zh-Hans"
    // The BCP 47 primary subtags that name the language, lower case; "in" is the code older Android
    // and Java versions still report for Indonesian.
    std::array<std::string_view, 2> primaries;
    // Script and region subtags, lower case, that tell the language from another of its primary subtag:
    // Chinese is told by its script, which a region implies. Empty for a language with a subtag of its own.
    std::array<std::string_view, 4> scripts;
    std::string_view thousands;  // the separator between groups of three digits
    int groupFrom;               // the fewest digits a number is grouped in
    // The main menu's title: the picture Screens/Title<title> on the object GO_Title<title>, and the
    // lettering drawn when the picture is missing. Languages may share one.
    std::string_view title;
    std::string_view titleLettering;
    // The store settings' key of the language's own share link and hashtag; empty for the default ones.
    std::string_view shareKey;
    HanForm han;
};

namespace language_table {
using H = HanForm;
// code primaries scripts thousands group-from title lettering share-key Han
inline constexpr LanguageInfo kTable[] = {
    {"en", {"en"}, {}, ",", 4, "E", "Velnora", "", H::None},
    {"ja", {"ja"}, {}, ",", 4, "J", "ヴェルノラ", "japanese", H::Japanese},
    {"ko", {"ko"}, {}, ",", 4, "K", "벨노라", "korean", H::Korean},
    {"zh-Hans", {"zh"}, {"hans", "cn", "sg"}, ",", 4, "CN", "薇诺拉", "", H::Simplified},
    {"zh-Hant", {"zh"}, {"hant", "tw", "hk", "mo"}, ",", 4, "TW", "薇諾拉", "", H::Traditional},
    {"fr", {"fr"}, {}, "\u202F", 4, "E", "Velnora", "", H::None},  // a narrow no-break space
    {"de", {"de"}, {}, ".", 4, "E", "Velnora", "", H::None},
    {"es", {"es"}, {}, ".", 5, "S", "Velnora", "", H::None},  // four digits stay together
    {"pt", {"pt"}, {}, ".", 4, "P", "Velnora", "", H::None},
    {"ru", {"ru"}, {}, "\u00A0", 4, "R", "Велнора", "", H::None},  // a no-break space
    {"th", {"th"}, {}, ",", 4, "T", "เวลโนรา", "", H::None},
    {"vi", {"vi"}, {}, ".", 4, "V", "Velnora", "", H::None},
    {"it", {"it"}, {}, ".", 4, "E", "Velnora", "", H::None},
    {"id", {"id", "in"}, {}, ".", 4, "E", "Velnora", "", H::None},
};
}  // namespace language_table

// The game's language index is a row of the table: every screen picks its texts by it, and the
// settings popup lists the languages in this order. 0 is English, also the fall-back for any index
// without a text.
inline constexpr int kLanguageCount = static_cast<int>(std::size(language_table::kTable));
inline constexpr int kEnglish = 0;

// The row of a language index; English for an index outside the table.
constexpr const LanguageInfo& Language(int iLanguage) {
    return language_table::kTable[iLanguage >= 0 && iLanguage < kLanguageCount ? iLanguage : kEnglish];
}

}  // namespace velnora
