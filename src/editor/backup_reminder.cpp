/*
 * Each update checks that the page and settings exist, that nothing else occupies the player and
 * that a reminder is due, then notes the reminder and shows it.
 */
#include "editor/backup_reminder.h"

#include "capture/capture.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "popups/info_controller.h"
#include "shell/singleton.h"
#include "storage/backup_time.h"

namespace velnora {

void BackupReminder::Update() {
    const Platform& platform = GetEngine().GetPlatform();
    Singleton* s = gc_.S_Singleton;
    if (!platform.page || !platform.system || !s) return;
    // While the player is busy nothing is noted, so a due reminder waits for a later update.
    if (s->Popups().AnyOpen() || gc_.bSaveLoad || (gc_.CP_Capture && gc_.CP_Capture->InUse())) return;
    const std::time_t now = platform.system->Now();
    if (!BackupReminderDue(s->Preferences(), now, platform.page->StorePersistent())) return;
    InfoController* info = gc_.Info();
    if (!info) return;
    // Noted only once there is a popup to show it, so a missing one does not use up the reminder.
    NoteBackupReminded(s->Preferences(), now);
    s->FlushPreferences(false);
    info->TellShown(s->Text("Your outfits have not been backed up for five days.\n\nThis browser may delete "
                            "them when space runs short. Back up all outfits, or install the game."),
                    false);
}

}  // namespace velnora
