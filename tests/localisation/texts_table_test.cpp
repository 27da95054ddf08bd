// Checks of the game's own text table: what a translator's slip would break on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "localisation/localisation.h"

namespace velnora {
namespace {

// Loaded once, on first use, and shared by the tests below. A failed load is reported as a test
// failure and leaves a default-constructed table in its place.
const Localisation& Table() {
    static const Localisation table = [] {
        std::ifstream file(VELNORA_TEXTS_JSON, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        LocalisationLoad load = Localisation::Load(bytes.str());
        if (!load.table) ADD_FAILURE() << VELNORA_TEXTS_JSON << ": " << load.sError;
        return std::move(load.table).value_or(Localisation{});
    }();
    return table;
}

// Visits every translation (not English) of every row.
template <typename Check>
void ForEachTranslation(Check check) {
    for (const auto& [sEnglish, row] : Table().Rows()) {
        // Index 0 is English, whose text is the row's key, so the translations start at 1.
        for (int i = 1; i < kLanguageCount; ++i) {
            check(sEnglish, LanguageCode(i), row[static_cast<std::size_t>(i)]);
        }
    }
}

std::size_t Count(std::string_view sText, std::string_view sPart) {
    std::size_t n = 0;
    for (auto at = sText.find(sPart); at != std::string_view::npos; at = sText.find(sPart, at + 1)) ++n;
    return n;
}

// Collects the runs of digits in a text: "3 of 12" gives 3 and 12. A multiset has no regard for
// their order, so a translation may move its numbers, but it still counts repeats.
std::multiset<std::string> DigitRuns(std::string_view sText) {
    std::multiset<std::string> runs;
    std::string run;
    for (char c : sText) {
        // Bytes of UTF-8 letters can be negative as plain char, which isdigit does not accept,
        // hence the cast.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            run.push_back(c);
        } else if (!run.empty()) {
            runs.insert(std::exchange(run, {}));
        }
    }
    // A run that reaches the end of the text has no later character to close it, so it is added
    // here.
    if (!run.empty()) runs.insert(run);
    return runs;
}

// For "Done.\n\n" the last other character is at 4, which gives 7 - 4 - 1 = 2. A text of nothing
// but line breaks counts in full, and an empty one gives 0.
std::size_t TrailingLineBreaks(std::string_view sText) {
    const auto last = sText.find_last_not_of('\n');
    return last == std::string_view::npos ? sText.size() : sText.size() - last - 1;
}

// A text without a line break is its own last line, and one that ends in a break has an empty last
// line. The view points into the argument, so it must not outlive that text.
std::string_view LastLine(std::string_view sText) {
    const auto at = sText.rfind('\n');
    return at == std::string_view::npos ? sText : sText.substr(at + 1);
}

TEST(TextsTable, EveryRowHasEveryLanguage) {
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(Table().Rows().empty());
    ForEachTranslation([](const std::string& sEnglish, std::string_view sCode, const std::string& sText) {
        EXPECT_FALSE(sText.empty()) << sCode << " is missing for \"" << sEnglish << "\"";
    });
    // LanguageName falls back to the code when the table holds no name, so an equal pair means a
    // missing name.
    for (int i = 0; i < kLanguageCount; ++i) EXPECT_NE(Table().LanguageName(i), LanguageCode(i));
}

// Rows whose translation needs another line count than the English; none so far.
const std::set<std::pair<std::string, std::string>> kLineBreakExceptions = {};

TEST(TextsTable, KeepsTheLinesOfTheEnglish) {
    ForEachTranslation([](const std::string& sEnglish, std::string_view sCode, const std::string& sText) {
        // Texts that get a number or a folder line appended must end exactly as the English does.
        EXPECT_EQ(TrailingLineBreaks(sText), TrailingLineBreaks(sEnglish)) << sCode << ": " << sText;
        // An exception lifts only the count of all line breaks; the breaks at the end have been
        // checked before this return.
        if (kLineBreakExceptions.contains({sEnglish, std::string(sCode)})) return;
        EXPECT_EQ(Count(sText, "\n"), Count(sEnglish, "\n")) << sCode << ": " << sText;
    });
}

TEST(TextsTable, KeepsDigitsNamesAndFoldersUnchanged) {
    ForEachTranslation([](const std::string& sEnglish, std::string_view sCode, const std::string& sText) {
        EXPECT_EQ(DigitRuns(sText), DigitRuns(sEnglish)) << sCode << ": " << sText;
        for (std::string_view sFixed : {"Velnora/Pictures", "Velnora/Movies", "JPG", "GIF"}) {
            if (Count(sEnglish, sFixed) > 0) {
                EXPECT_EQ(Count(sText, sFixed), Count(sEnglish, sFixed)) << sCode << ": " << sText;
            }
        }
        // Looser than the list above: the name may appear more or less often than in the English,
        // but must not vanish.
        if (Count(sEnglish, "Velnora") > 0) {
            EXPECT_GT(Count(sText, "Velnora"), 0u) << sCode << ": " << sText;
        }
        // An album or folder named on its own last line is read by the player as a place to look.
        for (std::string_view sPlace : {"Velnora", "Pictures", "Velnora/Pictures", "Velnora/Movies"}) {
            // Applies only when the place is the whole last line; "Save Video : Velnora/Movies"
            // does not match.
            if (LastLine(sEnglish) == sPlace) {
                EXPECT_EQ(LastLine(sText), sPlace) << sCode << ": " << sText;
            }
        }
    });
}

TEST(TextsTable, FrenchMarksNeverWrapOntoALineOfTheirOwn) {
    for (const auto& [sEnglish, row] : Table().Rows()) {
        const std::string& sFrench = row[static_cast<std::size_t>(LanguageIndexFromCode("fr"))];
        // Each pair holds a plain space, where a line may wrap; a no-break space is another
        // character and passes.
        for (std::string_view sBreakable : {" ?", " !", " :", " ;", " »", "« "}) {
            EXPECT_EQ(Count(sFrench, sBreakable), 0u) << "plain space in: " << sFrench;
        }
    }
}

struct GivenText {
    const char* sEnglish;
    const char* sCode;
    const char* sText;
};

// Texts whose translation is prescribed, among them the ones players are told to expect.
TEST(TextsTable, UsesThePrescribedTranslations) {
    const GivenText cases[] = {
        {"Full Screen", "ru", "Полный Экран"},
        {"Save / Load", "zh-Hant", "儲存 / 讀取"},
        {"Exit Game", "id", "Keluar dari Game"},
        {"Music", "th", "ดนตรี"},
        {"SFX", "th", "เสียง"},
        {"Language", "th", "ภาษา"},
        {"Privacy Policy", "de", "Datenschutz-Bestimmungen"},
        {"Privacy Policy", "it", "Privacy Policy"},
        {"Privacy Policy", "id", "Privacy Policy"},
        {"Play Now", "ko", "지금 플레이 하기"},
    };
    for (const GivenText& c : cases) {
        // The match is exact, so a changed capital or space fails too. Italian and Indonesian are
        // expected to keep the English "Privacy Policy".
        EXPECT_EQ(Table().Get(c.sEnglish, LanguageIndexFromCode(c.sCode)), c.sText) << c.sEnglish;
    }
}

}  // namespace
}  // namespace velnora
