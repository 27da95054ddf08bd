#pragma once
#include <string>

#include "popups/popup_controller.h"

namespace velnora {

class GameController;
class SaveLoadController;
class Text;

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
    GameController* GC_Controller = nullptr;
    SaveLoadController* SL_Controller = nullptr;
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
        "The data could not be saved.\n\nPlease check that the device has free space. The game keeps trying.";
    void CompletePicture();
    void CompleteMovie();
    void FailMovie();
    void FailedPermission();

    void OnClickClose() override;
    void OnClickWarning();
    void OnClickDeleteAllItems();
    void OnClickDeleteSaveData();
    void OnClickOverwrite();

protected:
    bool IsShown() const override;
    void SetShown(bool shown) override;

private:
    enum class Sound { None, Click, Warning };
    void Show(Sound sound, bool freeze, std::initializer_list<GameObject*> buttons);
    void SetText(const std::string& text);
    void HideButtons();
    std::string FolderLine(const char* androidFolder) const;
};

}  // namespace velnora
