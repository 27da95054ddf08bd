/*
 * Checks how system language tags and the game's own codes map to language indices, and how
 * indices map back to codes.
 */
#include <gtest/gtest.h>

#include "localisation/language_index.h"

namespace velnora {
namespace {

struct TagCase {
    const char* sTag;
    int iLanguage;
};

TEST(LanguageIndexFromTag, MapsTheSystemLanguage) {
    // Letter case and separator do not matter (ZH-tw, zh_CN), and the script outranks the region:
    // zh-HK is 4 but zh-Hans-HK is 3. Bare zh, unlisted languages and the empty tag give 0.
    const TagCase cases[] = {
        {"en", 0},     {"en-GB", 0},  {"ja", 1},         {"ja-JP", 1},  {"ko-KR", 2},   {"zh-Hans", 3},
        {"zh-CN", 3},  {"zh-SG", 3},  {"zh-Hans-HK", 3}, {"zh_CN", 3},  {"zh-Hant", 4}, {"zh-TW", 4},
        {"zh-HK", 4},  {"zh-MO", 4},  {"zh-Hant-TW", 4}, {"ZH-tw", 4},  {"zh", 0},      {"fr", 5},
        {"fr-CA", 5},  {"de-AT", 6},  {"es-419", 7},     {"pt-BR", 8},  {"pt-PT", 8},   {"ru", 9},
        {"th-TH", 10}, {"vi-VN", 11}, {"it", 12},        {"id", 13},    {"in", 13},     {"in-ID", 13},
        {"nl", 0},     {"fil", 0},    {"", 0},           {"french", 0},
    };
    for (const TagCase& c : cases) EXPECT_EQ(LanguageIndexFromTag(c.sTag), c.iLanguage) << c.sTag;
}

TEST(LanguageCode, RoundTripsEveryIndexAndFallsBackToEnglish) {
    for (int i = 0; i < kLanguageCount; ++i) EXPECT_EQ(LanguageIndexFromCode(LanguageCode(i)), i);
    EXPECT_EQ(LanguageCode(-1), "en");
    EXPECT_EQ(LanguageCode(kLanguageCount), "en");
    // Unlike an unknown tag, an unknown code gives -1, which cannot be mistaken for English at 0.
    EXPECT_EQ(LanguageIndexFromCode("zh"), -1);
}

}  // namespace
}  // namespace velnora
