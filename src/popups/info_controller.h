#pragma once
#include <functional>
#include <string>

#include "popups/popup_controller.h"

namespace velnora {

class Text;

// What the scene does when the player confirms one of the window's questions, and what the window
// reads from the scene; set by the scene's wiring, so the window knows nothing of the editor.
struct InfoHooks {
    std::function<void()> exitGame;        // the exit warning (1) accepted
    std::function<void()> resetEditor;     // the reset warning (0) accepted
    std::function<void()> deleteAllItems;  // the delete-all question confirmed
    std::function<void()> deleteSave;      // the delete-slot question confirmed
    std::function<void()> overwriteSave;   // the overwrite question confirmed
    std::function<int()> androidApiLevel;  // 0 until the device has reported it
};

// The game scene's one message window: warnings, questions and completion messages. A confirmed
// action runs only after the window has closed and time runs again, so it may open the window anew.
class InfoController : public PopupController {
public:
    GameObject* GO_ButtonOkay = nullptr;
    GameObject* GO_ButtonAccept = nullptr;
    GameObject* GO_ButtonCancel = nullptr;
    GameObject* GO_ButtonDeleteAllItems = nullptr;
    GameObject* GO_ButtonDeleteSave = nullptr;
    GameObject* GO_ButtonOverwrite = nullptr;
    Text* Txt_Info = nullptr;
    InfoHooks hooks;
    int iWarning = -1;
    bool bDeleteAllItem = false;
    bool bDeleteSave = false;
    bool bOverWrite = false;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Warning(int iParam);
    void LimitItemMaxcount(int iMaxCount);
    void FailDelete();
    void DeleteAllItems(int iParam);
    void FailedSearch();
    void DeleteSave();
    void SaveOverwrite();
    void LoadEmpty();
    // A slot whose stored text cannot be read as an outfit.
    void LoadDamaged();
    // A save, overwrite, delete or settings change could not be written to the disk.
    void FailSave();
    static constexpr const char* kFailSaveText =
        "The data could not be saved.\nThe game will try again.";
    void CompletePicture();
    void CompleteMovie();
    // The doll alone as a PNG: stored, or not drawn or not stored.
    void CompleteDollPicture();
    void FailDollPicture();
    void FailMovie();
    void FailedPermission();

    void OnClickClose() override;
    void OnClickWarning();
    void OnClickDeleteAllItems();
    void OnClickDeleteSaveData();
    void OnClickOverwrite();

protected:
    Popup Kind() const override { return Popup::Info; }

private:
    enum class Sound { None, Click, Warning };
    void Show(Sound sound, bool freeze, std::initializer_list<GameObject*> buttons);
    void SetText(const std::string& text);
    void HideButtons();
    std::string FolderLine(const char* androidFolder) const;
};

}  // namespace velnora
