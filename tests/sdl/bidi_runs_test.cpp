// The order in which the runs of a mixed-direction line are drawn, from the left of the screen.
#include <gtest/gtest.h>

#include "platform/sdl/bidi_runs.h"
#include "base/utf8.h"

namespace velnora::sdl {
namespace {

struct Shown {
    std::string text;  // in reading order
    bool rightToLeft;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& run) {
    return out << '"' << run.text << '"' << (run.rightToLeft ? " rtl" : " ltr");
}

std::vector<Shown> FromTheLeft(const std::u32string& line) {
    std::vector<Shown> shown;
    for (const BidiRun& run : VisualRuns(BidiLevels(line), 0, line.size())) {
        shown.push_back({EncodeUtf8(std::u32string_view(line).substr(run.begin, run.end - run.begin)), run.rightToLeft});
    }
    return shown;
}

TEST(BidiRunsTest, MixedLinesAreDrawnInVisualOrder) {
    struct Case {
        std::u32string line;
        std::vector<Shown> expected;
    };
    const Case cases[] = {
        {U"abc 123", {{"abc 123", false}}},
        {U"שלום עולם", {{"שלום עולם", true}}},
        // A Hebrew line reads from the right: the Latin word and its number sit left of the first word.
        {U"שלום abc 123 עולם", {{" עולם", true}, {"abc 123", false}, {"שלום ", true}}},
        // Digits keep their own order inside right-to-left text.
        {U"קומה 12", {{"12", false}, {"קומה ", true}}},
        // A Latin line with Hebrew and a number: the number after the Hebrew word is drawn left of it.
        {U"Hello שלום 123!", {{"Hello ", false}, {"123", false}, {"שלום ", true}, {"!", false}}},
        {U"مرحبا Velnora", {{"Velnora", false}, {"مرحبا ", true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromTheLeft(c.line), c.expected) << EncodeUtf8(c.line);
    }
}

TEST(BidiRunsTest, EachLineTakesTheDirectionOfItsFirstLetter) {
    const std::u32string text = U"abc שלום\nשלום abc";
    const std::vector<std::uint8_t> levels = BidiLevels(text);
    const auto shown = [&](std::size_t begin, std::size_t end) {
        std::vector<std::string> out;
        for (const BidiRun& run : VisualRuns(levels, begin, end))
            out.push_back(EncodeUtf8(std::u32string_view(text).substr(run.begin, run.end - run.begin)));
        return out;
    };
    EXPECT_EQ(shown(0, 8), (std::vector<std::string>{"abc ", "שלום"}));
    EXPECT_EQ(shown(9, 17), (std::vector<std::string>{"abc", "שלום "}));
}

}  // namespace
}  // namespace velnora::sdl
