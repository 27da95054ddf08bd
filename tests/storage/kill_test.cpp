#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "kill_child.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "temp_dir.h"

namespace velnora {
namespace {

// Reads the flush numbers the child acknowledged; returns the last, or `last` when none came.
int ReadAcknowledged(int fd, int count, int last) {
    for (int i = 0; i < count || count < 0; ++i) {
        int n = 0;
        if (read(fd, &n, sizeof n) != sizeof n) break;
        last = n;
    }
    return last;
}

void ExpectConsistent(const std::string& dir, int acknowledged) {
    SqlitePreferences store(dir);
    EXPECT_EQ(store.TakeStartupNotice(), "");
    const int n = store.GetInt("Counter", 0);
    EXPECT_GE(n, acknowledged) << "an acknowledged flush was lost";
    if (n == 0) return;
    EXPECT_FLOAT_EQ(store.GetFloat("Half", -1), static_cast<float>(n) / 2);
    for (int k = 0; k < test::kKillChildSlots; ++k) {
        EXPECT_EQ(store.GetString("Slot" + std::to_string(k), ""), test::KillChildValue(n, k))
            << "key Slot" << k << " is not from flush " << n;
    }
}

// mode: "plain", or "retry" for a child whose every third flush fails on a lock first and is retried.
void KillRepeatedly(const char* mode) {
    test::TempDir dir;
    std::mt19937 random(20261223);
    int acknowledged = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            execl(VELNORA_KILL_CHILD, VELNORA_KILL_CHILD, dir.String().c_str(),
                  std::to_string(fds[1]).c_str(), mode, nullptr);
            _exit(127);
        }
        close(fds[1]);
        acknowledged = ReadAcknowledged(fds[0], std::uniform_int_distribution(0, 5)(random), acknowledged);
        // A spin of random length puts the kill at a different point of the next flush each round.
        volatile int sink = 0;
        for (int spin = std::uniform_int_distribution(0, 2000000)(random); spin > 0; --spin) sink = spin;
        (void)sink;
        kill(child, SIGKILL);
        acknowledged = ReadAcknowledged(fds[0], -1, acknowledged);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
        ExpectConsistent(dir.String(), acknowledged);
    }
    EXPECT_GT(acknowledged, 40);
}

TEST(SqlitePreferencesKill, EveryAcknowledgedFlushSurvivesAKillAtAnyMoment) {
    KillRepeatedly("plain");
}

TEST(SqlitePreferencesKill, AKillDuringAFailedAndRetriedFlushLosesNothingAcknowledged) {
    KillRepeatedly("retry");
}

}  // namespace
}  // namespace velnora
