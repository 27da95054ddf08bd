/*
 * Keeps two times as decimal text in the preferences and measures the reminder interval from the
 * later one. With neither stored, the first check writes a starting time itself, so asking can
 * change the store.
 */
#include "storage/backup_time.h"

#include <algorithm>
#include <string>

namespace velnora {

namespace {

constexpr const char* kLastBackupTimeKey = "LastBackupTime";
constexpr const char* kReminderFromKey = "BackupReminderFrom";
constexpr std::time_t kReminderEvery = 5 * 24 * 60 * 60;

std::time_t Stored(const IPreferences& store, const char* key) {
    // Text that is not a number, or is too large, makes stoll throw and then counts as no time
    // stored.
    try {
        return static_cast<std::time_t>(std::stoll(store.GetString(key, "0")));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void NoteBackupTime(IPreferences& store, std::time_t when) {
    store.SetString(kLastBackupTimeKey, std::to_string(when));
}

bool BackupReminderDue(IPreferences& store, std::time_t now, bool persistent) {
    if (persistent) return false;
    const std::time_t from = std::max(Stored(store, kLastBackupTimeKey), Stored(store, kReminderFromKey));
    if (from == 0) {
        NoteBackupReminded(store, now);
        return false;
    }
    // A clock set back gives a negative difference, so nothing is due.
    return now - from >= kReminderEvery;
}

void NoteBackupReminded(IPreferences& store, std::time_t when) {
    store.SetString(kReminderFromKey, std::to_string(when));
}

}  // namespace velnora
