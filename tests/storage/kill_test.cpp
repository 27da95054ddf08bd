#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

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

// Every outfit is whole: as stored, rewritten, or saved by a flush; the last flush's save is kept.
void ExpectOutfitsWhole(SqlitePreferences& store, int n) {
    for (int j = 0; j < test::kKillChildOutfits; ++j) {
        const std::string text = store.GetString(test::OutfitKey(j), "");
        const bool saved = text.rfind("saved:", 0) == 0 && std::stoi(text.substr(6)) % test::kKillChildOutfits == j;
        EXPECT_TRUE(text == test::OldOutfit(j) || text == test::NewOutfit(j) || saved)
            << "outfit " << j << " is torn: " << text.substr(0, 12) << "... of " << text.size() << " bytes";
    }
    if (n > 0) {
        EXPECT_EQ(store.GetString(test::OutfitKey(n % test::kKillChildOutfits), ""), test::SavedOutfit(n))
            << "the save of flush " << n << " was overwritten by a rewrite";
    }
}

void ExpectConsistent(const std::string& dir, int acknowledged, bool outfits) {
    SqlitePreferences store(dir);
    EXPECT_EQ(store.TakeStartupNotice(), "");
    const int n = store.GetInt("Counter", 0);
    EXPECT_GE(n, acknowledged) << "an acknowledged flush was lost";
    if (outfits && store.HasKey(test::OutfitKey(0))) ExpectOutfitsWhole(store, n);
    if (n == 0) return;
    EXPECT_FLOAT_EQ(store.GetFloat("Half", -1), static_cast<float>(n) / 2);
    for (int k = 0; k < test::kKillChildSlots; ++k) {
        EXPECT_EQ(store.GetString("Slot" + std::to_string(k), ""), test::KillChildValue(n, k))
            << "key Slot" << k << " is not from flush " << n;
    }
}

// mode: "plain", "retry" for a child whose every third flush fails on a lock first and is retried, or
// "rewrite" for a child whose worker thread rewrites outfits while it flushes.
void KillRepeatedly(const char* mode) {
    const bool outfits = std::string(mode) == "rewrite";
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
        // The rewriting child runs longer each round, so that its worker's batches meet many flushes.
        const int acks = outfits ? std::uniform_int_distribution(20, 80)(random) : std::uniform_int_distribution(0, 5)(random);
        acknowledged = ReadAcknowledged(fds[0], acks, acknowledged);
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
        ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the child crashed";
        ExpectConsistent(dir.String(), acknowledged, outfits);
    }
    EXPECT_GT(acknowledged, 40);
    if (!outfits) return;
    // The next start finishes the rewrite: every outfit not saved since comes out new.
    SqlitePreferences store(dir.String());
    std::vector<std::string> keys;
    for (int j = 0; j < test::kKillChildOutfits; ++j) keys.push_back(test::OutfitKey(j));
    const RewriteResult all = store.RewriteStored(keys, static_cast<std::size_t>(-1), test::RenewOutfit);
    ASSERT_TRUE(all.written);
    EXPECT_EQ(all.handled, keys.size());
    for (int j = 0; j < test::kKillChildOutfits; ++j)
        EXPECT_NE(store.GetString(keys[j], "").rfind("old:", 0), 0u) << "outfit " << j << " left old";
    ExpectOutfitsWhole(store, store.GetInt("Counter", 0));
}

TEST(SqlitePreferencesKill, EveryAcknowledgedFlushSurvivesAKillAtAnyMoment) {
    KillRepeatedly("plain");
}

TEST(SqlitePreferencesKill, AKillDuringAFailedAndRetriedFlushLosesNothingAcknowledged) {
    KillRepeatedly("retry");
}

// A rewrite on a worker's connection, killed anywhere, leaves every text whole, never fails a flush made
// meanwhile and never overwrites its save.
TEST(SqlitePreferencesKill, AKillDuringABackgroundRewriteLeavesEveryTextWholeAndKeepsTheSavesMeanwhile) {
    KillRepeatedly("rewrite");
}

}  // namespace
}  // namespace velnora
