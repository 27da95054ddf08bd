#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <span>

#include "shell/singleton.h"
#include "engine/engine.h"
#include "engine/worker.h"
#include "platform/preferences.h"
#include "popups/info_controller.h"
#include "storage/slot_colours.h"
#include "storage/slot_dress.h"
#include "storage/slot_sticker_poses.h"
#include "codec/save_record.h"
#include "storage/outfit_editor.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {

// A record can be reshaped without losing a sticker only when every kind's placed stickers fit.
bool FitsIn(const velnora::SaveData& data, int length) {
    for (const StickerMember& kind : StickerMembers())
        if (data.*kind.count > length) return false;
    return true;
}

}  // namespace

void SaveLoadController::OnClickDeleteData() {
    PlayClick();
    if (InfoController* info = IC_Controller) info->Ask(kDeleteSaveQuestion, [this] { DeleteData(); });
}

void SaveLoadController::DeleteData() {
    if (!ValidSlot(iCurrentData)) return;
    WriteSlot(iCurrentData, std::string(kEmptySlotText));
    if (S_Singleton) StoreSlotColours(S_Singleton->Preferences(), iCurrentData, {});
    if (S_Singleton) StoreSlotDress(S_Singleton->Preferences(), iCurrentData, std::nullopt);
    if (S_Singleton) StoreSlotStickerPoses(S_Singleton->Preferences(), iCurrentData, {});
    if (S_Singleton) S_Singleton->FlushPreferences(true);
    RefreshSlot();
}

void SaveLoadController::RefreshData() {
    if (!S_Singleton || bRefreshRunning) return;
    StartRoutine(RefreshSlots());
}

// A stored slot text in the current shape, or nothing to keep it exactly as stored: a text that cannot be
// read, or a record with more stickers than the arrays may now hold (rewriting it would lose the outfit).
// Standard library only: it runs on the worker.
std::optional<std::string> RefreshedText(const std::string& text, int length) {
    if (text == kEmptySlotText) return std::nullopt;
    Result<velnora::SaveData> read = DecodeSaveText(text);
    if (!read.Ok() || !FitsIn(*read.value, length)) return std::nullopt;
    ResizeStickerArrays(*read.value, length);
    return EncodeSaveText(*read.value);
}

// The pass works through the stored slots on the worker, in batches of at most kRefreshBatch slots and
// kRefreshBatchBytes of stored text, each batch one transaction; the main thread only hands over the
// slots and collects what was done, so the editor is in use at once and no frame waits for the disk.
// "RefreshData" is set after the last batch: a pass stopped midway runs again at the next start, and
// running it again over a slot it has already rewritten writes nothing. A slot the player saves or
// deletes meanwhile keeps the player's text (the store never lets a batch overwrite a newer flush).
Routine SaveLoadController::RefreshSlots() {
    bRefreshRunning = true;
    IPreferences* store = &S_Singleton->Preferences();
    Worker& worker = GetEngine().Background();
    const int length = OE_Editor ? OE_Editor->GetMaxItemCount() : 300;
    auto keys = std::make_shared<std::vector<std::string>>();
    for (const int slot : StoredSlots()) keys->push_back(SlotKey(slot));
    struct Progress {
        std::size_t next = 0;
        bool refused = false;
        std::vector<std::string> changed;
    };
    const double slice = worker.SliceSeconds();
    std::size_t done = 0;
    while (done < keys->size()) {
        auto progress = std::make_shared<Progress>();
        // One job does batch after batch for a slice of a frame, then the next frame hands out the next.
        const auto job = worker.Post([store, keys, from = done, length, slice, progress] {
            using Clock = std::chrono::steady_clock;
            const Clock::time_point start = Clock::now();
            const TextRewrite rewrite = [length](const std::string& text) { return RefreshedText(text, length); };
            std::size_t at = from;
            do {
                const std::size_t n = std::min<std::size_t>(kRefreshBatch, keys->size() - at);
                RewriteResult batch = store->RewriteStored(std::span(*keys).subspan(at, n), kRefreshBatchBytes, rewrite);
                if (!batch.written) {
                    progress->refused = true;
                    break;
                }
                at += batch.handled;
                for (std::string& key : batch.changed) progress->changed.push_back(std::move(key));
            } while (at < keys->size() && std::chrono::duration<double>(Clock::now() - start).count() < slice);
            progress->next = at;
        });
        while (!job->Done()) co_await NextFrame();
        // The page on view shows the rewritten texts from now on.
        for (const std::string& key : progress->changed) {
            for (int k = 0; k < kSlotsOnView && iPageDataFirst >= 0; ++k)
                if (key == SlotKey(iPageDataFirst + k)) sPageData[k] = store->GetString(key, sPageData[k]);
        }
        // A batch the disk refused is not written; the pass stops and runs again at the next start.
        if (progress->refused) {
            bRefreshRunning = false;
            co_return;
        }
        done = progress->next;
    }
    store->SetBool("RefreshData", true);
    S_Singleton->FlushPreferences(false);
    bRefreshRunning = false;
}

}  // namespace velnora
