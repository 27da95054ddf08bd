// Writes and flushes the store in a loop until it is killed, reporting each flush number on a pipe once
// the flush has returned.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "kill_child.h"
#include "platform/sqlite/sqlite_preferences.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    velnora::SqlitePreferences store(argv[1]);
    if (!store.TakeStartupNotice().empty()) return 3;
    const int fd = std::atoi(argv[2]);
    for (int n = store.GetInt("Counter", 0) + 1;; ++n) {
        store.SetInt("Counter", n);
        store.SetFloat("Half", static_cast<float>(n) / 2);
        for (int k = 0; k < velnora::test::kKillChildSlots; ++k) {
            store.SetString("Slot" + std::to_string(k), velnora::test::KillChildValue(n, k));
        }
        if (!store.Flush()) return 4;
        if (write(fd, &n, sizeof n) != sizeof n) return 5;
    }
}
