// Writes and flushes the store in a loop until it is killed, reporting each flush number on a pipe once
// the flush has returned. With "retry", every third flush first meets another connection's write lock:
// it must fail, keep its changes, and succeed once the lock is gone. With "rewrite", a worker thread rewrites
// the stored outfits in batches meanwhile, and every flush also saves one outfit: no flush may fail.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "kill_child.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace {

int Run(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    using namespace velnora::test;
    const bool retry = argc == 4 && std::string(argv[3]) == "retry";
    const bool rewrite = argc == 4 && std::string(argv[3]) == "rewrite";
    // Never destroyed: the worker thread may still use it when the loop stops.
    auto& store = *new velnora::SqlitePreferences(argv[1]);
    if (!store.TakeStartupNotice().empty()) return 3;
    std::vector<std::string> outfits;
    for (int j = 0; j < kKillChildOutfits; ++j) outfits.push_back(OutfitKey(j));
    std::thread worker;
    if (rewrite) {
        if (!store.HasKey(outfits[0])) {
            for (int j = 0; j < kKillChildOutfits; ++j) store.SetString(outfits[j], OldOutfit(j));
            if (!store.Flush()) return 11;
        }
        // Batches of at most 64 KB of stored text; over and over, so that kills land in every part of one.
        worker = std::thread([&store, &outfits] {
            for (;;) {
                for (std::size_t at = 0; at < outfits.size();) {
                    const auto batch = store.RewriteStored(std::span(outfits).subspan(at), 64 * 1024, FlipOutfit);
                    if (!batch.written) std::_Exit(12);
                    at += batch.handled;
                }
            }
        });
        worker.detach();
    }
    sqlite3* other = nullptr;
    if (retry && sqlite3_open(velnora::SqlitePreferences::StorePath(argv[1]).c_str(), &other) != SQLITE_OK) return 6;
    const int fd = std::atoi(argv[2]);
    for (int n = store.GetInt("Counter", 0) + 1;; ++n) {
        store.SetInt("Counter", n);
        store.SetFloat("Half", static_cast<float>(n) / 2);
        for (int k = 0; k < velnora::test::kKillChildSlots; ++k) {
            store.SetString("Slot" + std::to_string(k), velnora::test::KillChildValue(n, k));
        }
        if (rewrite) store.SetString(OutfitKey(n % kKillChildOutfits), SavedOutfit(n));
        if (retry && n % 3 == 0) {
            if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return 7;
            if (store.Flush()) return 8;
            if (!store.IsPending("Counter")) return 9;
            if (sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) return 10;
        }
        if (!store.Flush()) return 4;
        if (write(fd, &n, sizeof n) != sizeof n) return 5;
    }
}

}  // namespace

// The exit skips every destructor, so a failure is reported while the worker still runs.
int main(int argc, char** argv) { std::_Exit(Run(argc, argv)); }
