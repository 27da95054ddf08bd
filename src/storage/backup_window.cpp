// "Back up all outfits" and "Restore" in the save/load window (docs/backup.md).
#include <chrono>
#include <memory>

#include "base/log.h"
#include "capture/gallery_service.h"
#include "engine/engine.h"
#include "engine/worker.h"
#include "localisation/grouped_number.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "popups/info_controller.h"
#include "shell/singleton.h"
#include "storage/backup_time.h"
#include "storage/save_load_controller.h"
#include "storage/store_backup.h"

namespace velnora {

namespace {

// Where the last backup was written, for Restore to find it.
constexpr const char* kLastBackupKey = "LastBackup";
// At most this many slot numbers are listed in a question; the count says the rest.
constexpr std::size_t kSlotsListed = 8;

std::string Shown(const Singleton* s, const char* english) {
    return s ? s->Text(english) : english;
}

// How long it took, for the log: measuring a backup of a full store needs nothing more.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Number(const Singleton* s, int n) {
    return GroupedNumber(n, s ? s->GetLanguage() : 0);
}

// Slot numbers as the window shows them, the first few of them.
std::string SlotList(const Singleton* s, const std::vector<int>& slots) {
    std::string out;
    for (std::size_t i = 0; i < slots.size() && i < kSlotsListed; ++i)
        out += (i ? ", " : "") + Number(s, slots[i] + 1);
    if (slots.size() > kSlotsListed) out += ", …";
    return out;
}

}  // namespace

void SaveLoadController::OnClickBackup() {
    PlayClick();
    if (bBackupRunning || !S_Singleton) return;
    StartRoutine(WriteBackupFile());
}

// The store is read on the main thread a batch at a time; the lines (compressing and checking each
// value) are made on the worker, so no frame waits for the whole store.
Routine SaveLoadController::WriteBackupFile() {
    bBackupRunning = true;
    const auto start = std::chrono::steady_clock::now();
    const IPreferences& store = S_Singleton->Preferences();
    const std::vector<std::string> keys = store.KeysWithPrefix("");
    struct Made {
        std::string text = BackupHeader();
        int lines = 0;
    };
    auto made = std::make_shared<Made>();
    for (std::size_t at = 0; at < keys.size();) {
        std::vector<std::string> batch;
        for (std::size_t bytes = 0; at < keys.size() && bytes < kRefreshBatchBytes; ++at) {
            batch.push_back(keys[at]);
            bytes += keys[at].size() + 256;
            if (keys[at].starts_with("SaveData")) bytes += kRefreshBatchBytes / kRefreshBatch;
        }
        auto entries = std::make_shared<std::vector<BackupEntry>>(BackupEntries(store, batch));
        const auto job = GetEngine().Background().Post([entries, made] {
            for (const BackupEntry& e : *entries)
                if (const auto line = BackupLine(e)) {
                    made->text += *line;
                    ++made->lines;
                }
        });
        while (!job->Done()) co_await NextFrame();
    }
    made->text += BackupEnd(made->lines);
    const Platform& platform = GetEngine().GetPlatform();
    const GalleryService gallery(platform, nullptr, 0);
    const std::string folder = gallery.Folder(MediaKind::Image);
    const std::string name = "velnora-backup-" + TimeStamp(platform.system ? platform.system->Now() : 0);
    const Bytes file(made->text.begin(), made->text.end());
    made.reset();
    const bool stored =
        gallery.Store(file, folder, name, ".txt", MediaKind::Image) != GalleryService::Stored::No;
    bBackupRunning = false;
    LogInfo("backup: " + std::to_string(file.size()) + " bytes in " + std::to_string(SecondsSince(start)) +
            " s");
    InfoController* info = IC_Controller;
    if (!stored) {
        if (info)
            info->TellShown(
                Shown(S_Singleton,
                      "The backup could not be saved.\n\nPlease check the free space and try again."),
                false);
        co_return;
    }
    const std::string path = folder + "/" + name + ".txt";
    S_Singleton->Preferences().SetString(kLastBackupKey, path);
    if (platform.system) NoteBackupTime(S_Singleton->Preferences(), platform.system->Now());
    S_Singleton->FlushPreferences(false);
    if (info)
        info->TellShown(
            Shown(S_Singleton, "All outfits were backed up in the following file.") + "\n\n" + path, true);
}

void SaveLoadController::OnClickRestore() {
    PlayClick();
    if (!S_Singleton) return;
    // A page keeps no folder of backups: the player picks the file she downloaded, and the opened
    // backup is offered as a dropped one is.
    if (IPage* page = GetEngine().GetPlatform().page) {
        page->ChoosePicture();
        return;
    }
    const IFileSystem* files = GetEngine().GetPlatform().files;
    const std::string path = S_Singleton->Preferences().GetString(kLastBackupKey, "");
    const std::optional<Bytes> file = files && !path.empty() ? files->ReadFile(path) : std::nullopt;
    if (!file) {
        if (IC_Controller)
            IC_Controller->TellShown(
                Shown(S_Singleton,
                      "No backup was found.\n\nDrop a backup file on the game's window to restore it."),
                false);
        return;
    }
    OfferRestore(*file);
}

void SaveLoadController::OfferRestore(const Bytes& file) {
    if (!S_Singleton || !IC_Controller) return;
    const auto start = std::chrono::steady_clock::now();
    auto plan = std::make_shared<RestorePlan>(
        PlanRestore(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), iSaveDataMax));
    LogInfo("restore: " + std::to_string(file.size()) + " bytes read in " +
            std::to_string(SecondsSince(start)) + " s");
    if (plan->refused) {
        IC_Controller->TellShown(
            Shown(S_Singleton, plan->newer ? "This backup was made by a newer version of the game.\n\nPlease "
                                             "update the game to restore it."
                                           : "This file is not a backup the game can read."),
            false);
        return;
    }
    std::vector<bool> filled(L_SlotState.size());
    for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = L_SlotState[i] != SlotState::Empty;
    const std::vector<int> replaced = SlotsReplaced(*plan, filled);
    std::string text = Shown(S_Singleton, "Outfits in this backup:") + " " +
                       Number(S_Singleton, static_cast<int>(plan->slots.size()));
    if (replaced.empty()) {
        text += "\n" + Shown(S_Singleton, "No saved outfit is replaced.");
    } else {
        text += "\n" + Shown(S_Singleton, "Saved outfits it replaces:") + " " +
                Number(S_Singleton, static_cast<int>(replaced.size())) + "\n" +
                SlotList(S_Singleton, replaced);
    }
    text += "\n\n" + Shown(S_Singleton, "Restore this backup?");
    IC_Controller->AskShown(text, replaced.empty() ? YesButton::Accept : YesButton::Overwrite,
                            [this, plan] { Restore(*plan); });
}

void SaveLoadController::Restore(const RestorePlan& plan) {
    const auto start = std::chrono::steady_clock::now();
    IPreferences& store = S_Singleton->Preferences();
    ApplyRestore(store, plan);
    for (const int slot : plan.slots) L_SlotState[slot] = SlotState::Unread;
    iPageDataFirst = -1;
    const bool stored = S_Singleton->FlushPreferences(true);
    LogInfo("restore: " + std::to_string(plan.slots.size()) + " slots written in " +
            std::to_string(SecondsSince(start)) + " s");
    RefreshSlot();
    if (!stored || !IC_Controller) return;
    std::string text = Shown(S_Singleton, "Outfits restored:") + " " +
                       Number(S_Singleton, static_cast<int>(plan.slots.size()));
    if (!plan.skipped.empty())
        text += "\n\n" + Shown(S_Singleton, "Damaged parts of the backup were skipped:") + " " +
                Number(S_Singleton, static_cast<int>(plan.skipped.size()));
    IC_Controller->TellShown(text, plan.skipped.empty());
}

}  // namespace velnora
