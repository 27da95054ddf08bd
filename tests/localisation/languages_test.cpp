// Every language of the table has what each place that shows or picks a language needs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "localisation/language_index.h"
#include "localisation/languages.h"

namespace velnora {
namespace {

TEST(Languages, EveryLanguageIsComplete) {
    std::set<std::string_view> codes;
    for (int i = 0; i < kLanguageCount; ++i) {
        const LanguageInfo& l = Language(i);
        SCOPED_TRACE(std::string(l.code));
        EXPECT_FALSE(l.code.empty());
        EXPECT_TRUE(codes.insert(l.code).second) << "the code is used twice";
        EXPECT_FALSE(l.primaries[0].empty()) << "no primary subtag";
        EXPECT_FALSE(l.thousands.empty()) << "no thousands separator";
        EXPECT_GE(l.groupFrom, 4) << "numbers below 1000 have no group to separate";
        EXPECT_FALSE(l.title.empty()) << "no title";
        EXPECT_FALSE(l.titleLettering.empty()) << "no title lettering";
        // The device reporting the language's own code chooses it, and so does each subtag naming it.
        EXPECT_EQ(LanguageIndexFromTag(l.code), i);
        for (std::string_view primary : l.primaries) {
            if (primary.empty() || TaggedByScript(primary)) continue;
            EXPECT_EQ(LanguageIndexFromTag(primary), i) << primary;
        }
        for (std::string_view script : l.scripts) {
            const std::string tag = std::string(l.primaries[0]) + "-" + std::string(script);
            if (script.empty()) continue;
            EXPECT_EQ(LanguageIndexFromTag(tag), i) << tag;
        }
    }
    EXPECT_EQ(Language(kEnglish).code, "en");
}

}  // namespace
}  // namespace velnora
