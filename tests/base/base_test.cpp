/*
 * Tests the logging, result and wiring helpers. Tests that look at log output hold a CapturedLog,
 * which installs its own sink for its scope so that messages can be compared as plain strings. The
 * missing-piece case has two forms chosen by NDEBUG: with it the fault is logged and the call
 * returns false, without it the process must die with the same message.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/log.h"
#include "base/result.h"

namespace velnora {
namespace {

// Captures log lines for the length of a test and restores the previous sink and level after it.
class CapturedLog {
public:
    // The sink keeps a pointer to this object, so the object must stay where it was built until
    // the destructor has put the old sink back.
    CapturedLog() : level_(CurrentLogLevel()) {
        previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
            lines.emplace_back(std::string(LogLevelName(level)) + ": " + std::string(text));
        });
    }
    ~CapturedLog() {
        SetLogSink(std::move(previous_));
        SetLogLevel(level_);
    }
    std::vector<std::string> lines;

private:
    LogSink previous_;
    LogLevel level_;
};

TEST(Log, DropsLinesBelowTheChosenLevel) {
    CapturedLog log;
    SetLogLevel(LogLevel::Warning);
    LogDebug("d");
    LogInfo("i");
    LogWarning("w");
    LogError("e");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"warning: w", "error: e"}));
}

TEST(Result, CarriesAValueOrTheReasonItWasRefused) {
    const auto good = Result<int>::Success(4);
    const auto bad = Result<int>::Failure("too short");
    EXPECT_TRUE(good.Ok());
    EXPECT_EQ(*good.value, 4);
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(bad.error, "too short");
    EXPECT_TRUE(Status::Success().Ok());
    EXPECT_FALSE(Status::Failure("no room"));
    EXPECT_EQ(Status::Failure("no room").error, "no room");
}

TEST(Wired, APresentPieceIsQuiet) {
    CapturedLog log;
    int piece = 1;
    EXPECT_TRUE(Wired(&piece, "the piece"));
    EXPECT_TRUE(log.lines.empty());
}

#ifdef NDEBUG
TEST(Wired, AMissingPieceIsLoggedAndSteppedOverInReleaseBuilds) {
    CapturedLog log;
    const int* missing = nullptr;
    EXPECT_FALSE(Wired(missing, "the category menu"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"error: wiring fault: missing the category menu"}));
}
#else
// EXPECT_DEATH runs the statement in a child process and matches the message against its stderr,
// so the stop does not end the test run.
TEST(WiredDeathTest, AMissingPieceStopsDebugBuilds) {
    const int* missing = nullptr;
    EXPECT_DEATH(Wired(missing, "the category menu"), "wiring fault: missing the category menu");
}
#endif

}  // namespace
}  // namespace velnora
