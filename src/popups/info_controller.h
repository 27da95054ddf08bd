#pragma once
#include <functional>
#include <string>

#include "popups/popup_controller.h"
#include "popups/questions.h"

namespace velnora {

class Text;

// What the window reads from the scene; set by the scene's wiring, so the window knows nothing of the
// editor.
struct InfoHooks {
    std::function<int()> androidApiLevel;  // 0 until the device has reported it
};

// The game scene's one message window: questions, warnings and completion messages.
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

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Asks a question and stops time. `onYes` runs once the player has answered yes and the window has
    // closed and time runs again, so it may open the window anew. A question asked while another is on
    // view replaces its text and its answer.
    void Ask(const Question& question, std::function<void()> onYes);
    void LimitItemMaxcount(int iMaxCount);
    void FailDelete();
    void FailedSearch();
    void LoadEmpty();
    // A slot whose stored text cannot be read as an outfit.
    void LoadDamaged();
    // A save, overwrite, delete or settings change could not be written to the disk. A retry is promised
    // only where one can succeed; where none can, the message says why nothing can be saved here.
    void FailSave();
    static constexpr const char* kFailSaveText =
        "The data could not be saved.\nThe game will try again.";
    static constexpr const char* kCannotSaveHereText = "The data cannot be saved here.";
    void CompletePicture();
    void CompleteMovie();
    // The doll alone as a PNG: stored, or not drawn or not stored.
    void CompleteDollPicture();
    void FailDollPicture();
    void FailMovie();
    // The screenshot to share could not be made (its file not written): nothing was handed on.
    void FailShare();
    void FailedPermission();
    // What an opened picture came to: its English message, with the warning sound when it was refused.
    void TellOpenedPicture(const std::string& sEnglish, bool worn);
    // A question or a message put together at run time, already in the player's language.
    void AskShown(const std::string& sShown, YesButton yes, std::function<void()> onYes);
    void TellShown(const std::string& sShown, bool good);

    // A yes button: the question on view is answered yes.
    void OnClickYes();

protected:
    Popup Kind() const override { return Popup::Info; }

private:
    enum class Sound { None, Click, Warning };
    void Show(Sound sound, bool freeze, std::initializer_list<GameObject*> buttons);
    void SetText(const std::string& text);
    void HideButtons();
    GameObject* YesButtonOf(YesButton yes) const;
    std::function<void()> onYes_;  // the question on view's answer
    std::string FolderLine(const char* androidFolder) const;
    bool InPage() const;  // the game plays in a web page
};

}  // namespace velnora
