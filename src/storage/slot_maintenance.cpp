#include <algorithm>

#include "app/singleton.h"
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
    if (iCurrentData < 0 || iCurrentData >= static_cast<int>(sSaveData.size())) return;
    sSaveData[iCurrentData] = std::string(kEmptySlotText);
    if (S_Singleton) {
        IPreferences& prefs = S_Singleton->Preferences();
        prefs.SetString(SlotKey(iCurrentData), std::string(kEmptySlotText));
        S_Singleton->FlushPreferences(true);
    }
    RefreshSlot();
}

void SaveLoadController::RefreshData() {
    if (!S_Singleton) return;
    IPreferences& prefs = S_Singleton->Preferences();
    const int length = GC_Controller ? GC_Controller->GetMaxItemCount() : 300;
    for (int j = 0; j < iSaveDataMax; ++j) {
        const std::string text = prefs.GetString(SlotKey(j), std::string(kEmptySlotText));
        if (text == kEmptySlotText) continue;
        Result<velnora::SaveData> read = DecodeSaveText(text);
        // A text that cannot be read, or a record with more stickers than the arrays may now hold, is
        // kept exactly as stored: rewriting it would lose the outfit.
        if (!read.Ok() || !FitsIn(*read.value, length)) continue;
        velnora::SaveData record = std::move(*read.value);
        ResizeStickerArrays(record, length);
        prefs.SetString(SlotKey(j), EncodeSaveText(record));
    }
    for (int j = 0; j < iSaveDataMax; ++j) sSaveData[j] = prefs.GetString(SlotKey(j), std::string(kEmptySlotText));
    prefs.SetBool("RefreshData", true);
    S_Singleton->FlushPreferences(false);
}

}  // namespace velnora
