/*
 * Runs ParseCommandLine on one command line that sets every field the test reads, then on a table
 * of lines that must each be refused with an exact message. Both tests go through one helper that
 * supplies the program name, so a case lists only its own options.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace velnora {
namespace {

// The program name goes in front because argv[0] is not an option. The list is taken by value, so
// the insert leaves the caller's copy alone.
std::optional<CommandLine> Parse(std::vector<const char*> args, std::string* error) {
    args.insert(args.begin(), "velnora");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    const auto c = Parse({"--headless", "--data-dir", "/d", "--script", "s.txt", "--start-scene", "04.Game",
                          "--system-language", "zh-Hant", "--market", "2", "--assets", "/a", "--adverts", "preview"},
                         &error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->dataDir, "/d");
    EXPECT_EQ(c->scriptFile, "s.txt");
    EXPECT_EQ(c->startScene, "04.Game");
    EXPECT_EQ(c->systemLanguage, "zh-Hant");
    EXPECT_EQ(c->market, 2);
    EXPECT_EQ(c->assetsDir, "/a");
    EXPECT_TRUE(c->advertPreview);
    // Both words of --adverts must parse; only the flag tells them apart.
    const auto plain = Parse({"--adverts", "none"}, &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->advertPreview);
}

TEST(CommandLineTest, RefusesWhatItCannotUseWithAReason) {
    struct Case {
        std::vector<const char*> args;
        std::string error;
    };
    // The value 1x starts with a valid digit, so a parser that stopped at the first non-digit
    // would let it through as 1.
    const Case cases[] = {{{"--market", "3"}, "--market must be 0, 1 or 2"},
                          {{"--market", "1x"}, "--market must be 0, 1 or 2"},
                          {{"--script"}, "--script needs a value"},
                          {{"--adverts", "real"}, "--adverts must be none or preview"},
                          {{"--fly"}, "unknown option --fly"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace velnora
