#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "catalogue/colour_zones.h"
#include "codec/save_data.h"
#include "picture_tag/scene_tag.h"
#include "platform/files.h"
#include "codec/slot_dress_text.h"

namespace velnora {

class GameObject;
class InfoController;
class InputField;
class OutfitEditor;
struct RestorePlan;
struct BackupSource;
class Singleton;
class SoundsController;
class Text;
struct Texture;

// What a slot's stored text holds. Unread: the slot's key holds a text that has not been looked at yet.
enum class SlotState : std::uint8_t { Empty, Outfit, Damaged, Unread };

// The state of a slot text: "empty", a readable record, or neither.
SlotState SlotStateOf(const std::string& text);

// The key a slot is stored under.
std::string SlotKey(int iSlot);

// A stored position as the editor places it: exact up to 2^24 either way, clamped beyond.
int LoadedPosition(int iStored);

// The save/load window: pages of three slots, the selection, and saving, loading and deleting the
// selected slot's outfit.
class SaveLoadController : public Behaviour {
public:
    static constexpr int kSlotsOnView = 3;

    Singleton* S_Singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    OutfitEditor* OE_Editor = nullptr;  // the editor whose outfit is saved and loaded
    InfoController* IC_Controller = nullptr;
    velnora::SaveData SD_Data;  // qualified: SaveData() is also the name of an operation here
    InputField* IF_Page = nullptr;
    GameObject* GO_SaveLoad = nullptr;
    int iSavePageMax = 999;
    int iSlotMax = kSlotsOnView;
    int iSaveDataMax = 0;
    // Slot texts are read when they are needed, not all at start: the window keeps what it knows of every
    // slot (a byte each) and the stored texts of the three slots on view only.
    std::vector<SlotState> L_SlotState;
    std::array<std::string, kSlotsOnView> sPageData{};
    int iPageDataFirst = -1;  // the slot of sPageData[0]; -1 before a page was read
    // The one-time refresh writes at most this many slots, and this much of their stored text, in one
    // transaction (a save made meanwhile waits for one such batch at most).
    static constexpr int kRefreshBatch = 24;
    static constexpr std::size_t kRefreshBatchBytes = 1 << 20;
    int iCurrentData = 0;
    int iCurrentPage = 0;
    int iSlotSelected = 0;
    int iSlot1 = 0, iSlot2 = 1, iSlot3 = 2;
    std::array<GameObject*, kSlotsOnView> GO_DataSelected{}, GO_DataUnselected{};
    std::array<Text*, kSlotsOnView> Txt_Data{};
    // Per visible slot: the preview's parts (a simple doll), the empty-slot picture and the label
    // telling a slot whose text cannot be read.
    std::array<GameObject*, kSlotsOnView> GO_DataDoll{}, GO_DataEmpty{};
    std::array<Text*, kSlotsOnView> Txt_DataDamaged{};
    // Per visible slot: the tag telling that the slot's last change has not reached the disk yet.
    std::array<GameObject*, kSlotsOnView> GO_DataUnsaved{};
    std::array<Text*, kSlotsOnView> Txt_DataUnsaved{};
    // Per visible slot: the pictures its preview waits for before its doll shows.
    std::array<std::vector<const Texture*>, kSlotsOnView> L_PreviewWaiting{};
    // A preview doll never drawn, dressed to find the next page's pictures; the page last read ahead.
    GameObject* GO_ReadAhead = nullptr;
    int iReadAheadPage = -1;
    // The short line that tells a save or a load happened, fading out by itself.
    Text* Txt_Confirm = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The window (save_load_controller.cpp).
    void InitSaveLoad();
    void RefreshSlot();
    void OnSelectedSlot(int iParam);
    void OnClickNext();
    void OnClickBefore();
    void CallbackSearchPage();
    void OnClickSaveLoadExit();

    // Saving (save_outfit.cpp).
    void OnClickSave();
    void SaveData();

    // Loading (load_outfit.cpp).
    void OnClickLoad();
    void LoadData(GameObject* GO_Clothes, int iCategory, const std::string& sCode, int iPositionX, int iPositionY);
    void LoadDataMultiItems(int iCategory, const std::string& sCode, int iPositionX, int iPositionY,
                            const std::string& sText);
    // Wears a whole scene from outside the slots (a picture's) as a load does, its items already
    // checked against the catalogue, with what it keeps beside its record; a later save starts from it.
    void WearScene(const velnora::SaveData& d, const SceneCompanions& companions);
    // Only the record's stickers, in place of the doll's (what undoing a scene's wear puts back).
    void WearStickers(const velnora::SaveData& d);

    // Deleting and the one-time refresh (slot_maintenance.cpp).
    void OnClickDeleteData();
    void DeleteData();
    void RefreshData();

    // The preview of slot iParam2 in visible slot iParam1 (slot_preview.cpp). The doll shows once its
    // pictures are decoded (PreviewReady).
    void LoadSlot(int iParam1, int iParam2);
    bool PreviewReady(int k) const { return k >= 0 && k < kSlotsOnView && L_PreviewWaiting[k].empty(); }

    // The stored text of a slot ("empty" for none): the page's copy, or one key read from the store.
    std::string SlotText(int iSlot);
    // Stores a slot's text (not flushed) and keeps the window's knowledge of it current.
    void WriteSlot(int iSlot, const std::string& sText);
    // The backup of every slot and setting, and restoring one (backup_window.cpp). Restore takes the
    // last backup made here; OfferRestore a backup file given from outside (its bytes, or the path it is
    // read from a part at a time), and asks before it writes.
    void OnClickBackup();
    void OnClickRestore();
    void OfferRestore(Bytes file, const std::string& sPath = "");
    bool BackupRunning() const { return bBackupRunning; }
    // From the backup's first reading until its last slot is written.
    bool RestoreRunning() const { return bRestoreRunning; }
    // True while the one-time refresh is still working through the slots.
    bool RefreshRunning() const { return bRefreshRunning; }
    // Shows the confirmation line in the current language (save_load_window.cpp).
    void ShowConfirmation(const std::string& sEnglish);

private:
    bool ValidSlot(int iSlot) const { return iSlot >= 0 && iSlot < static_cast<int>(L_SlotState.size()); }
    void ReadPage(int iFirst);
    std::vector<int> StoredSlots() const;
    Routine RefreshSlots();
    bool bRefreshRunning = false;
    Routine WriteBackupFile();
    Routine ReadRestore(std::shared_ptr<BackupSource> source);
    Routine WriteRestore(std::shared_ptr<BackupSource> source, std::shared_ptr<RestorePlan> plan);
    bool bBackupRunning = false;
    bool bRestoreRunning = false;
    void PlayClick();
    void SetHighlight(int iPosition, bool on);
    void ShowPage(int iPage);
    void ApplyRecord(const velnora::SaveData& data);
    void WearDress(const std::optional<SlotDress>& dress);
    void ShowUnsaved();
    void WaitForPictures(int k);
    void ShowReadyPreviews();
    void ReadAhead();
    void DressPreview(GameObject* doll, const velnora::SaveData& d, const OutfitColours& colours,
                      const std::optional<SlotDress>& dress);
};

// Lays the window out under the canvas and connects it to its controller.
void BuildSaveLoadWindow(class Engine& engine, SaveLoadController& sl, GameObject* canvas);

}  // namespace velnora
