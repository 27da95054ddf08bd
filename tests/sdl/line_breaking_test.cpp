// Where lines may break, with a measure of one unit per character (marks and joiners take none).
#include <gtest/gtest.h>

#include "platform/common/line_breaking.h"
#include "base/utf8.h"

namespace velnora::sdl {
namespace {

std::vector<std::string> Wrap(const std::u32string& text, float width) {
    const auto measure = [&text](std::size_t begin, std::size_t end) {
        float units = 0;
        for (std::size_t i = begin; i < end; ++i) units += IsClusterExtender(text[i]) ? 0 : 1;
        return units;
    };
    std::vector<std::string> lines;
    for (const LineSpan& line : WrapLines(text, width, measure)) {
        lines.push_back(EncodeUtf8(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineBreakingTest, WrapsByTheRulesOfEachScript) {
    struct Case {
        std::u32string text;
        float width;
        Lines expected;
    };
    const Case cases[] = {
        {U"Save / Load", 0, {"Save / Load"}},     // no box: one line
        {U"Save / Load", 6, {"Save /", "Load"}},  // at spaces, which are dropped
        {U"More   Games", 5, {"More", "Games"}},
        {U"Mirrored hello!", 9, {"Mirrored", "hello!"}},        // whole words while they fit
        {U"well-known look", 7, {"well-", "known", "look"}},    // after a hyphen
        {U"(see) this", 6, {"(see)", "this"}},                  // not inside brackets
        {U"Lernanleitung", 5, {"Lerna", "nleit", "ung"}},       // a word wider than the box
        {U"One\nTwo\n\nFour", 10, {"One", "Two", "", "Four"}},  // explicit breaks, empty line kept
        {U"新手教学", 3, {"新手教", "学"}},                     // between any two ideographs
        {U"ゲーム終了", 2, {"ゲー", "ム終", "了"}},             // never before the prolonged sound mark
        {U"設定。設定", 2, {"設", "定。", "設定"}},             // nor before a full stop
        {U"게임 나가기", 3, {"게임", "나가기"}},                // Korean breaks at spaces
        {U"今日のコーデかわいい", 4, {"今日の", "コーデか", "わいい"}},  // nor before the prolonged sound mark
        {U"ちょっとキャップ", 3, {"ちょっ", "と", "キャッ", "プ"}},       // nor before small kana
        {U"見て「かわいい」", 3, {"見て", "「かわ", "いい」"}},            // brackets hold to their words
        {U"abー", 2, {"a", "bー"}},                                        // also in a word cut to fit
        {U"ーーーーー", 2, {"ーー", "ーー", "ー"}},                        // unless there is no other place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrap(c.text, c.width), c.expected) << EncodeUtf8(c.text);
    }
}

TEST(LineBreakingTest, ThaiBreaksBetweenClustersAndPrefersSpaces) {
    // การตั้งค่า: ก า ร ต+ั+้ ง ค+่ า. No line may start with a mark or end between a base and its marks.
    const std::u32string settings = U"การตั้งค่า";
    for (float width = 1; width <= 7; ++width) {
        std::string joined;
        for (const std::string& line : Wrap(settings, width)) {
            const std::u32string codepoints = DecodeUtf8(line);
            ASSERT_FALSE(codepoints.empty());
            EXPECT_FALSE(IsClusterExtender(codepoints.front())) << "width " << width << ": " << line;
            joined += line;
        }
        EXPECT_EQ(joined, EncodeUtf8(settings));
    }
    EXPECT_EQ(Wrap(U"บันทึก / โหลด", 8), (Lines{"บันทึก /", "โหลด"}));
}

TEST(LineBreakingTest, ThaiWordsStayWhole) {
    // Thai has no spaces between words: ยินดี|ต้อนรับ, สวัสดี|ค่ะ.
    struct Case {
        std::u32string text;
        float width;
        Lines expected;
    };
    const Case cases[] = {
        {U"ยินดีต้อนรับ", 5, {"ยินดี", "ต้อนรับ"}},
        {U"สวัสดีค่ะ ยินดีต้อนรับ", 6, {"สวัสดีค่ะ", "ยินดี", "ต้อนรับ"}},
        {U"สวัสดีค่ะ", 5, {"สวัสดี", "ค่ะ"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrap(c.text, c.width), c.expected) << EncodeUtf8(c.text);
    }
}

TEST(LineBreakingTest, EmojiSequencesStayWhole) {
    // Woman, skin tone, joiner, laptop: one cluster, never split even when it overflows.
    const std::u32string worker = U"\U0001F469\U0001F3FD\u200D\U0001F4BB";
    EXPECT_EQ(ClusterBreaks(worker), std::vector<std::size_t>{});
    EXPECT_EQ(Wrap(worker + U"ab", 1), (Lines{EncodeUtf8(worker), "a", "b"}));
}

// A long text is laid out in work that grows with its length, not with its square: with or without
// places to break, the characters measured stay within a small multiple of the text's own.
TEST(LineBreakingTest, ALongTextCostsWorkInProportionToItsLength) {
    const std::size_t length = 200000;
    std::u32string words;
    while (words.size() < length) words += U"word ";
    for (const std::u32string& text : {std::u32string(length, U'a'), words}) {
        std::size_t measured = 0;
        const auto measure = [&](std::size_t begin, std::size_t end) {
            measured += end - begin;
            return static_cast<float>(end - begin);
        };
        const std::vector<LineSpan> lines = WrapLines(text, 30, measure);
        EXPECT_GE(lines.size(), text.size() / 30);
        EXPECT_LE(lines.front().end - lines.front().begin, 30u);
        EXPECT_LT(measured, text.size() * 64) << "measured " << measured << " characters";
    }
}

}  // namespace
}  // namespace velnora::sdl
