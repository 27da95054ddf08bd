#pragma once
#include <ctime>

#include "platform/preferences.h"

namespace velnora {

// When the outfits were last backed up, kept in the settings for the page's reminder.
void NoteBackupTime(IPreferences& store, std::time_t when);

// Whether a page whose store the browser may clear should remind the player to back up at `now`: five
// days after the last backup, or after the last reminder, whichever came later. The first look starts
// the count, so a new player is not reminded at once. Persistent stores are never reminded.
bool BackupReminderDue(IPreferences& store, std::time_t now, bool persistent);

// The reminder was shown at `when`: the next comes five days later.
void NoteBackupReminded(IPreferences& store, std::time_t when);

}  // namespace velnora
