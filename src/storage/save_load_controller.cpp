/*
 * Runs the window's paging and selection and keeps its knowledge of the stored slots. Start lists
 * the stored keys and marks their slots Unread; a page turn goes through ShowPage, which reads
 * three texts with ReadPage and then has LoadSlot preview them. SlotText answers from that page
 * copy where it can, and WriteSlot updates the store, the slot's state and the copy together, so
 * slot texts should be written through it. The selected slot, iCurrentData, is independent of the
 * page on view, and whoever turns a page sets the highlight first.
 */
#include "storage/save_load_controller.h"

#include <algorithm>
#include <charconv>

#include "base/check.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "localisation/grouped_number.h"
#include "platform/preferences.h"
#include "popups/info_controller.h"
#include "codec/save_record.h"
#include "storage/outfit_editor.h"

namespace velnora {

// Decodes the whole text to find out, so the cost grows with the record. Unread is not among the
// answers, as the text has been looked at by then.
SlotState SlotStateOf(const std::string& text) {
    if (text == kEmptySlotText) return SlotState::Empty;
    return DecodeSaveText(text).Ok() ? SlotState::Outfit : SlotState::Damaged;
}

std::string SlotKey(int iSlot) { return "SaveData" + std::to_string(iSlot); }

namespace {

// Must match the prefix SlotKey writes, or StoredSlots would find nothing and every slot would
// start as empty.
constexpr std::string_view kSlotPrefix = "SaveData";

// The slot a key stores, or -1 for any other key (a slot number has no leading zeros).
int SlotOfKey(std::string_view key, int slots) {
    if (!key.starts_with(kSlotPrefix)) return -1;
    const std::string_view digits = key.substr(kSlotPrefix.size());
    // Rejecting leading zeros keeps one key per slot: "SaveData7" is slot 7, while "SaveData07" is
    // no slot and cannot stand in for it.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return -1;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops without an error at the first character that is no digit, so "12x" is
    // caught only by comparing the end. Numbers too large for an int are reported through the
    // error.
    if (error != std::errc() || end != digits.data() + digits.size() || n < 0 || n >= slots) return -1;
    return n;
}

}  // namespace

// Every slot whose key holds a text, in ascending order.
std::vector<int> SaveLoadController::StoredSlots() const {
    std::vector<int> slots;
    if (!S_Singleton) return slots;
    // The prefix also matches keys that are not slots; SlotOfKey drops those, and numbers beyond
    // the last slot with them.
    for (const std::string& key : S_Singleton->Preferences().KeysWithPrefix(std::string(kSlotPrefix)))
        if (const int slot = SlotOfKey(key, iSaveDataMax); slot >= 0) slots.push_back(slot);
    std::sort(slots.begin(), slots.end());
    return slots;
}

std::string SaveLoadController::SlotText(int iSlot) {
    // A slot known to be empty, or outside the store, is answered without reading the preferences.
    if (!ValidSlot(iSlot) || L_SlotState[iSlot] == SlotState::Empty) return std::string(kEmptySlotText);
    if (iPageDataFirst >= 0 && iSlot >= iPageDataFirst && iSlot < iPageDataFirst + kSlotsOnView)
        return sPageData[iSlot - iPageDataFirst];
    if (!S_Singleton) return std::string(kEmptySlotText);
    // A slot that is not on view is read afresh on each call; its text is not kept.
    return S_Singleton->Preferences().GetString(SlotKey(iSlot), std::string(kEmptySlotText));
}

void SaveLoadController::WriteSlot(int iSlot, const std::string& sText) {
    if (!ValidSlot(iSlot)) return;
    if (S_Singleton) S_Singleton->Preferences().SetString(SlotKey(iSlot), sText);
    // A new text is marked Unread rather than decoded here, which keeps writing cheap.
    L_SlotState[iSlot] = sText == kEmptySlotText ? SlotState::Empty : SlotState::Unread;
    // Without this a visible slot would go on giving its old text. With the page starting at slot
    // 6, a write to slot 7 replaces sPageData[1].
    if (iPageDataFirst >= 0 && iSlot >= iPageDataFirst && iSlot < iPageDataFirst + kSlotsOnView)
        sPageData[iSlot - iPageDataFirst] = sText;
}

// A page turn reads the three rows of its slots, and only those.
void SaveLoadController::ReadPage(int iFirst) {
    // The copy is marked as holding no page while its texts are exchanged, and gets its new first
    // slot only once all three are in place.
    iPageDataFirst = -1;
    for (int k = 0; k < kSlotsOnView; ++k) {
        const int slot = iFirst + k;
        std::string text = std::string(kEmptySlotText);
        if (ValidSlot(slot) && L_SlotState[slot] != SlotState::Empty && S_Singleton)
            text = S_Singleton->Preferences().GetString(SlotKey(slot), std::string(kEmptySlotText));
        // A key may exist and still hold the empty text; noting that here spares later reads of
        // the slot.
        if (ValidSlot(slot) && text == kEmptySlotText) L_SlotState[slot] = SlotState::Empty;
        sPageData[k] = std::move(text);
    }
    iPageDataFirst = iFirst;
}

void SaveLoadController::Start() {
    Wired(SC_Sounds, "the save/load window's SC_Sounds");
    Wired(OE_Editor, "the save/load window's OE_Editor");
    Wired(IC_Controller, "the save/load window's IC_Controller");
    Wired(IF_Page, "the save/load window's IF_Page");
    Wired(GO_SaveLoad, "the save/load window's GO_SaveLoad");
    for (int k = 0; k < kSlotsOnView; ++k) {
        const std::string slot = " of slot " + std::to_string(k);
        Wired(GO_DataSelected[k], "the selected frame" + slot);
        Wired(GO_DataUnselected[k], "the frame" + slot);
        Wired(Txt_Data[k], "the number" + slot);
        Wired(GO_DataDoll[k], "the preview" + slot);
        Wired(GO_DataEmpty[k], "the empty picture" + slot);
        Wired(Txt_DataDamaged[k], "the damaged label" + slot);
    }
    S_Singleton = Singleton::instance;
    // Leaving here keeps L_SlotState empty, so ValidSlot refuses every slot and nothing is read or
    // written.
    if (!S_Singleton) return;
    IPreferences& prefs = S_Singleton->Preferences();
    // By default 999 pages of 3 give 2997 slots, numbered 0 to 2996. This must be set before
    // StoredSlots runs, which uses it to drop numbers that would run past L_SlotState.
    iSaveDataMax = iSavePageMax * iSlotMax;
    // Only the keys are listed: a slot never written is empty, any other is looked at when it is needed.
    L_SlotState.assign(iSaveDataMax, SlotState::Empty);
    for (const int slot : StoredSlots()) L_SlotState[slot] = SlotState::Unread;
    iPageDataFirst = -1;
    SD_Data = {};
    SD_Data.InitItems(OE_Editor ? OE_Editor->GetMaxItemCount() : 300);
    if (!prefs.GetBool("RefreshData", false) && !prefs.GetBool("DataRefresh", false)) RefreshData();
}

void SaveLoadController::Update() {
    // The failure flag stays set while an info popup is open or the controller is missing, so the
    // message is delayed rather than lost.
    if (S_Singleton && S_Singleton->bSaveFailed && !S_Singleton->Popups().IsOpen(Popup::Info)) {
        if (InfoController* info = IC_Controller) {
            S_Singleton->bSaveFailed = false;
            info->FailSave();
        }
    }
    ShowUnsaved();
    ShowReadyPreviews();
    if (!OE_Editor || !OE_Editor->GetSaveLoad() || !GetEngine().BackPressed()) return;
    // While an info popup is open, a back press must not close the window underneath it.
    if (S_Singleton && S_Singleton->Popups().IsOpen(Popup::Info)) return;
    // The window is only closed once it is on view; during the opening slide there is nothing to close.
    if (GO_SaveLoad && GO_SaveLoad->ActiveSelf()) OnClickSaveLoadExit();
}

// Clears every borrowed pointer. The methods test these before use, so a late call does nothing
// instead of reaching a destroyed object.
void SaveLoadController::OnDestroy() {
    S_Singleton = nullptr;
    SC_Sounds = nullptr;
    OE_Editor = nullptr;
    IC_Controller = nullptr;
    IF_Page = nullptr;
    GO_SaveLoad = nullptr;
    GO_ReadAhead = nullptr;
    GO_DataSelected = GO_DataUnselected = GO_DataDoll = GO_DataEmpty = GO_DataUnsaved = {};
    Txt_Data = Txt_DataDamaged = Txt_DataUnsaved = {};
}

// Marks each visible slot whose last save or delete is still waiting for the disk; a retry that
// succeeds clears the mark.
void SaveLoadController::ShowUnsaved() {
    if (!S_Singleton || !GO_SaveLoad || !GO_SaveLoad->ActiveSelf()) return;
    const IPreferences& prefs = S_Singleton->Preferences();
    const int slots[kSlotsOnView] = {iSlot1, iSlot2, iSlot3};
    for (int k = 0; k < kSlotsOnView; ++k) {
        if (!GO_DataUnsaved[k] || !Txt_DataUnsaved[k]) continue;
        const bool unsaved = prefs.IsPending(SlotKey(slots[k]));
        // Runs every frame, so the label and tag are touched only when the state changes; the text
        // is translated at that moment.
        if (GO_DataUnsaved[k]->ActiveSelf() == unsaved) continue;
        Txt_DataUnsaved[k]->text = S_Singleton->Text("Not saved yet");
        GO_DataUnsaved[k]->SetActive(unsaved);
    }
}

void SaveLoadController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void SaveLoadController::SetHighlight(int p, bool on) {
    if (p < 0 || p >= kSlotsOnView) return;
    if (GO_DataSelected[p]) GO_DataSelected[p]->SetActive(on);
    if (GO_DataUnselected[p]) GO_DataUnselected[p]->SetActive(!on);
}

void SaveLoadController::InitSaveLoad() {
    if (GO_SaveLoad) GO_SaveLoad->SetActive(true);
    // A remembered index from a store with fewer slots (or a damaged value) falls back into range.
    const int remembered = S_Singleton ? S_Singleton->GetCurrentData() : 0;
    // The inner max keeps the upper bound from dropping to -1 when there are no slots, as
    // std::clamp needs a range that is not reversed.
    iCurrentData = std::clamp(remembered, 0, std::max(0, iSaveDataMax - 1));
    RefreshSlot();
}

// Slot 7 gives page 2 and position 1. The old highlight is not cleared, which works because
// turning pages leaves iSlotSelected unchanged.
void SaveLoadController::RefreshSlot() {
    iCurrentPage = iCurrentData / kSlotsOnView;
    iSlotSelected = iCurrentData % kSlotsOnView;
    SetHighlight(iSlotSelected, true);
    ShowPage(iCurrentPage);
}

// The labels, the page field and the previews of a page (the highlight is the caller's).
void SaveLoadController::ShowPage(int iPage) {
    iCurrentPage = iPage;
    // Slots and pages count from 0 but are shown from 1: page 2 holds slots 6, 7 and 8, labelled
    // 7, 8 and 9, and the page field reads 3.
    iSlot1 = iPage * kSlotsOnView;
    iSlot2 = iSlot1 + 1;
    iSlot3 = iSlot1 + 2;
    for (int k = 0; k < kSlotsOnView; ++k)
        if (Txt_Data[k]) Txt_Data[k]->text = GroupedNumber(iSlot1 + k + 1, S_Singleton ? S_Singleton->GetLanguage() : 0);
    if (IF_Page) IF_Page->SetValue(std::to_string(iPage + 1));
    // Has to come before the LoadSlot calls, so that SlotText can serve these three slots from the
    // page copy.
    ReadPage(iSlot1);
    LoadSlot(0, iSlot1);
    LoadSlot(1, iSlot2);
    LoadSlot(2, iSlot3);
}

void SaveLoadController::OnSelectedSlot(int i) {
    if (i < 0 || i >= kSlotsOnView) return;
    PlayClick();
    // The old frame must be switched off before iSlotSelected is overwritten, or its position
    // would be lost and two frames would stay lit.
    SetHighlight(iSlotSelected, false);
    iSlotSelected = i;
    SetHighlight(i, true);
    iCurrentData = iSlot1 + i;
    if (S_Singleton) S_Singleton->SetCurrentData(iCurrentData);
}

void SaveLoadController::OnClickNext() {
    PlayClick();
    if (iCurrentPage + 1 >= iSavePageMax) return;
    SetHighlight(iSlotSelected, false);
    const int page = iCurrentPage + 1;
    // Turning pages does not move the selection, so the frame is lit only on the selected slot's
    // own page. With slot 4 selected, going from page 0 to page 1 lights position 1.
    if (iCurrentData / kSlotsOnView == page) SetHighlight(iSlotSelected, true);
    ShowPage(page);
}

void SaveLoadController::OnClickBefore() {
    PlayClick();
    if (iCurrentPage - 1 < 0) return;
    SetHighlight(iSlotSelected, false);
    const int page = iCurrentPage - 1;
    if (iCurrentData / kSlotsOnView == page) SetHighlight(iSlotSelected, true);
    ShowPage(page);
}

void SaveLoadController::CallbackSearchPage() {
    const std::string text = IF_Page ? IF_Page->Value() : std::string();
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole field must be a number: "12a" stops early, and a leading space or plus sign is not
    // accepted by from_chars.
    const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
    if (!whole || n < 1 || n > iSavePageMax) {
        // Puts the number of the page still on view back, so the field does not keep the rejected
        // input.
        if (IF_Page) IF_Page->SetValue(std::to_string(iCurrentPage + 1));
        if (InfoController* info = IC_Controller) info->FailedSearch();
        return;
    }
    SetHighlight(iSlotSelected, false);
    if (iCurrentData / kSlotsOnView == n - 1) SetHighlight(iSlotSelected, true);
    ShowPage(n - 1);
}

void SaveLoadController::OnClickSaveLoadExit() {
    PlayClick();
    // All frames are cleared because opening the window again lights only the selected one and
    // switches no other off.
    for (int k = 0; k < kSlotsOnView; ++k) SetHighlight(k, false);
    if (GO_SaveLoad) GO_SaveLoad->SetActive(false);
    if (OE_Editor) OE_Editor->SaveLoadExit();
}

}  // namespace velnora
