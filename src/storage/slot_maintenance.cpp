#include <algorithm>

#include "shell/singleton.h"
#include "editor/game_controller.h"
#include "platform/preferences.h"
#include "popups/info_controller.h"
#include "storage/codec/save_record.h"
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
    if (InfoController* info = Info()) info->DeleteSave();
}

void SaveLoadController::DeleteData() {
    if (!ValidSlot(iCurrentData)) return;
    WriteSlot(iCurrentData, std::string(kEmptySlotText));
    if (S_Singleton) S_Singleton->FlushPreferences(true);
    RefreshSlot();
}

void SaveLoadController::RefreshData() {
    if (!S_Singleton || bRefreshRunning) return;
    StartRoutine(RefreshSlots());
}

// The pass works through the stored slots a batch per frame, so the editor is in use at once and no more
// than a batch of records is ever held. Each batch is flushed in one transaction and "RefreshData" is set
// after the last: a pass stopped midway runs again at the next start, and running it again over a slot
// it has already rewritten writes the same record.
Routine SaveLoadController::RefreshSlots() {
    bRefreshRunning = true;
    IPreferences& prefs = S_Singleton->Preferences();
    const int length = GC_Controller ? GC_Controller->GetMaxItemCount() : 300;
    const std::vector<int> slots = StoredSlots();
    for (std::size_t from = 0; from < slots.size(); from += kRefreshBatch) {
        const std::size_t to = std::min(slots.size(), from + kRefreshBatch);
        for (std::size_t i = from; i < to; ++i) {
            // Read anew: the player may have saved or deleted the slot since the pass began.
            const std::string text = prefs.GetString(SlotKey(slots[i]), std::string(kEmptySlotText));
            if (text == kEmptySlotText) continue;
            Result<velnora::SaveData> read = DecodeSaveText(text);
            // A text that cannot be read, or a record with more stickers than the arrays may now hold, is
            // kept exactly as stored: rewriting it would lose the outfit.
            if (!read.Ok() || !FitsIn(*read.value, length)) continue;
            ResizeStickerArrays(*read.value, length);
            WriteSlot(slots[i], EncodeSaveText(*read.value));
        }
        // A batch the disk refused stays pending; the pass stops and runs again at the next start.
        if (!S_Singleton->FlushPreferences(false)) {
            bRefreshRunning = false;
            co_return;
        }
        if (to < slots.size()) co_await NextFrame();
    }
    prefs.SetBool("RefreshData", true);
    S_Singleton->FlushPreferences(false);
    bRefreshRunning = false;
}

}  // namespace velnora
