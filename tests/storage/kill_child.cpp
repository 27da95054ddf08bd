// Writes and flushes the store in a loop until it is killed, reporting each flush number on a pipe once
// the flush has returned. With "retry", every third flush first meets another connection's write lock:
// it must fail, keep its changes, and succeed once the lock is gone.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "kill_child.h"
#include "platform/sqlite/sqlite_preferences.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    const bool retry = argc == 4 && std::string(argv[3]) == "retry";
    velnora::SqlitePreferences store(argv[1]);
    if (!store.TakeStartupNotice().empty()) return 3;
    sqlite3* other = nullptr;
    if (retry && sqlite3_open(velnora::SqlitePreferences::StorePath(argv[1]).c_str(), &other) != SQLITE_OK) return 6;
    const int fd = std::atoi(argv[2]);
    for (int n = store.GetInt("Counter", 0) + 1;; ++n) {
        store.SetInt("Counter", n);
        store.SetFloat("Half", static_cast<float>(n) / 2);
        for (int k = 0; k < velnora::test::kKillChildSlots; ++k) {
            store.SetString("Slot" + std::to_string(k), velnora::test::KillChildValue(n, k));
        }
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
