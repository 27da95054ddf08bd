#pragma once
#include <functional>
#include <optional>
#include <string>

#include "outfit_code/outfit_code.h"
#include "popups/popup_controller.h"

namespace velnora {

class InputField;
class Text;

// What became of a code the player asked to wear.
enum class WearAnswer {
    Worn,
    NotACode,     // not a code, or one with a mistyped, missing or swapped character
    Newer,        // made by a newer version of the game
    UnknownItem,  // names an item, colour or background this catalogue does not have
};

// What the window asks of the scene; set by the scene's wiring, so the window knows nothing of the editor.
struct OutfitCodeHooks {
    std::function<std::optional<std::string>()> currentCode;  // the outfit on the doll now
    std::function<WearAnswer(const std::string&)> wearCode;   // changes the doll only when it answers Worn
};

// The outfit-code window: the doll's code with a Copy button, and a field that takes a typed or pasted
// code with Paste and Wear buttons. A refused code leaves the doll as it was and says why in the window;
// a worn one closes it. In a web page it copies the page's link to the outfit too, and opens a picture
// instead of pasting; a copy is told once the clipboard has answered.
class OutfitCodeController : public PopupController {
public:
    Text* Txt_Code = nullptr;
    Text* Txt_Status = nullptr;
    InputField* IF_Code = nullptr;
    GameObject* GO_ButtonCopy = nullptr;
    GameObject* GO_ButtonPaste = nullptr;
    GameObject* GO_ButtonWear = nullptr;
    GameObject* GO_ButtonLink = nullptr;         // in a page
    GameObject* GO_ButtonOpenPicture = nullptr;  // in a page
    OutfitCodeHooks hooks;
    // Room for the longest code with a dash or space between every two characters.
    static constexpr int kFieldLimit = 2 * static_cast<int>(kLongestOutfitCodeLength);

    // Showing the window: the current outfit's code, an empty field, no message.
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnClickCopy();
    void OnClickLink();
    void OnClickOpenPicture();
    void OnClickPaste();
    void OnClickWear();
    const std::string& ShownCode() const { return sCode; }

protected:
    Popup Kind() const override { return Popup::OutfitCode; }

private:
    enum class Copying { Nothing, Code, Link };
    void SetStatus(const std::string& sEnglish, bool problem);
    void Copy(const std::string& text, Copying what);
    void TellCopy(bool copied);
    std::string sCode;
    Copying copying_ = Copying::Nothing;  // a copy the clipboard has not answered yet
};

}  // namespace velnora
