// "Back up all outfits" and "Restore" in the save/load window (docs/backup.md).
#include <algorithm>
#include <chrono>
#include <cstdint>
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
// A backup is read, checked and written this much at a time: a few slots at their fullest.
constexpr std::size_t kRestorePartBytes = 1u << 20;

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
// value) are made on the worker and written to the file there, batch by batch, so no frame waits for
// the whole store and the backup never sits in memory whole.
Routine SaveLoadController::WriteBackupFile() {
    bBackupRunning = true;
    const auto start = std::chrono::steady_clock::now();
    const IPreferences& store = S_Singleton->Preferences();
    const std::vector<std::string> keys = store.KeysWithPrefix("");
    const Platform& platform = GetEngine().GetPlatform();
    const GalleryService gallery(platform, nullptr, 0);
    const std::string folder = gallery.Folder(MediaKind::Image);
    const std::string name = "velnora-backup-" + TimeStamp(platform.system ? platform.system->Now() : 0);
    struct Made {
        std::unique_ptr<IFileWriter> file;
        bool ok = true;
        int lines = 0;
        std::size_t bytes = 0;
    };
    auto made = std::make_shared<Made>();
    made->file = gallery.StoreInParts(folder, name, ".txt", MediaKind::Image);
    made->ok = made->file && made->file->Append(BackupHeader());
    for (std::size_t at = 0; made->ok && at < keys.size();) {
        std::vector<std::string> batch;
        for (std::size_t bytes = 0; at < keys.size() && bytes < kRefreshBatchBytes; ++at) {
            batch.push_back(keys[at]);
            bytes += keys[at].size() + 256;
            if (keys[at].starts_with("SaveData")) bytes += kRefreshBatchBytes / kRefreshBatch;
        }
        auto entries = std::make_shared<std::vector<BackupEntry>>(BackupEntries(store, batch));
        const auto job = GetEngine().Background().Post([entries, made] {
            std::string part;
            for (const BackupEntry& e : *entries)
                if (const auto line = BackupLine(e)) {
                    part += *line;
                    ++made->lines;
                }
            made->bytes += part.size();
            made->ok = made->file->Append(part);
        });
        while (!job->Done()) co_await NextFrame();
    }
    const std::string end = BackupEnd(made->lines);
    const bool stored = made->ok && made->file->Append(end) && made->file->Commit();
    made->file.reset();
    bBackupRunning = false;
    LogInfo("backup: " + std::to_string(made->bytes + BackupHeader().size() + end.size()) + " bytes in " +
            std::to_string(SecondsSince(start)) + " s");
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

// A backup given to the game: its bytes (the browser hands a file over whole), or its path, read from
// there a part at a time so that no more than a part of it is in memory.
struct BackupSource {
    Bytes bytes;
    std::string path;
    const IFileSystem* files = nullptr;

    // The part from `at` on; empty at the end or when the file can no longer be read.
    std::string Part(std::uint64_t at) const {
        if (path.empty()) {
            const std::size_t from = std::min<std::size_t>(at, bytes.size());
            const std::size_t size = std::min(bytes.size() - from, kRestorePartBytes);
            return std::string(reinterpret_cast<const char*>(bytes.data()) + from, size);
        }
        const std::optional<Bytes> part = files ? files->ReadFilePart(path, at, kRestorePartBytes) : std::nullopt;
        return part ? std::string(part->begin(), part->end()) : std::string();
    }
};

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
    if (!files || path.empty() || !files->Exists(path)) {
        if (IC_Controller)
            IC_Controller->TellShown(
                Shown(S_Singleton,
                      "No backup was found.\n\nDrop a backup file on the game's window to restore it."),
                false);
        return;
    }
    OfferRestore({}, path);
}

void SaveLoadController::OfferRestore(Bytes file, const std::string& sPath) {
    if (!S_Singleton || !IC_Controller || bRestoreRunning) return;
    auto source = std::make_shared<BackupSource>(BackupSource{std::move(file), sPath, GetEngine().GetPlatform().files});
    StartRoutine(ReadRestore(std::move(source)));
}

// The backup is read and checked a part at a time, the checking on the worker, before anything is
// asked or written; the plan keeps what the question needs and the small entries, not the records.
Routine SaveLoadController::ReadRestore(std::shared_ptr<BackupSource> source) {
    bRestoreRunning = true;
    const auto start = std::chrono::steady_clock::now();
    auto planner = std::make_shared<RestorePlanner>(iSaveDataMax);
    std::uint64_t read = 0;
    for (;;) {
        auto part = std::make_shared<std::string>(source->Part(read));
        if (part->empty()) break;
        read += part->size();
        const auto job = GetEngine().Background().Post([planner, part] { planner->Part(*part); });
        while (!job->Done()) co_await NextFrame();
    }
    auto plan = std::make_shared<RestorePlan>(planner->Finish());
    planner.reset();
    bRestoreRunning = false;
    LogInfo("restore: " + std::to_string(read) + " bytes read in " + std::to_string(SecondsSince(start)) + " s");
    if (!IC_Controller) co_return;
    if (plan->refused) {
        IC_Controller->TellShown(
            Shown(S_Singleton, plan->newer ? "This backup was made by a newer version of the game.\n\nPlease "
                                             "update the game to restore it."
                                           : "This file is not a backup the game can read."),
            false);
        co_return;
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
                            [this, source, plan] {
                                if (!bRestoreRunning) StartRoutine(WriteRestore(source, plan));
                            });
}

// The backup is read again a part at a time and written a part a frame, each part flushed: the store
// flushes atomically and a part holds whole slots, so a restore stopped at any point leaves every slot
// as it was or as the backup has it.
Routine SaveLoadController::WriteRestore(std::shared_ptr<BackupSource> source, std::shared_ptr<RestorePlan> plan) {
    bRestoreRunning = true;
    const auto start = std::chrono::steady_clock::now();
    IPreferences& store = S_Singleton->Preferences();
    RestoreWriter writer(store, *plan);
    bool stored = true;
    std::uint64_t read = 0;
    for (std::string part; !(part = source->Part(read)).empty(); read += part.size()) {
        writer.Part(part);
        stored = S_Singleton->FlushPreferences(true) && stored;
        co_await NextFrame();
    }
    writer.Finish();
    stored = S_Singleton->FlushPreferences(true) && stored;
    for (const int slot : plan->slots) L_SlotState[slot] = SlotState::Unread;
    iPageDataFirst = -1;
    bRestoreRunning = false;
    LogInfo("restore: " + std::to_string(writer.Written()) + " slots written in " +
            std::to_string(SecondsSince(start)) + " s");
    RefreshSlot();
    if (!stored || !IC_Controller) co_return;
    std::string text = Shown(S_Singleton, "Outfits restored:") + " " + Number(S_Singleton, writer.Written());
    if (!plan->skipped.empty())
        text += "\n\n" + Shown(S_Singleton, "Damaged parts of the backup were skipped:") + " " +
                Number(S_Singleton, static_cast<int>(plan->skipped.size()));
    IC_Controller->TellShown(text, plan->skipped.empty());
}

}  // namespace velnora
