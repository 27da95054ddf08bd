#include "popups/outfit_code_controller.h"

#include "base/utf8.h"
#include "shell/look.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "outfit_code/outfit_code.h"

namespace velnora {

void OutfitCodeController::OnEnable() {
    PopupController::OnEnable();  // the backdrop and the entrance
    std::optional<std::string> code = hooks.currentCode ? hooks.currentCode() : std::nullopt;
    sCode = code.value_or("");
    if (Txt_Code) Txt_Code->text = GroupedOutfitCode(sCode);
    if (IF_Code) IF_Code->SetValue("");
    SetStatus("", false);
    copying_ = Copying::Nothing;
    const Platform& platform = GetEngine().GetPlatform();
    IClipboard* clipboard = platform.clipboard;
    // A page offers its link and opens pictures; it reads the clipboard only after asking, so its
    // field takes a paste from the keyboard instead of a Paste button.
    const bool page = platform.page != nullptr;
    const bool paste = clipboard && clipboard->Readable();
    if (GO_ButtonCopy) GO_ButtonCopy->SetActive(clipboard && !sCode.empty());
    if (GO_ButtonLink) GO_ButtonLink->SetActive(page && clipboard && !sCode.empty());
    if (GO_ButtonPaste) GO_ButtonPaste->SetActive(paste);
    if (GO_ButtonOpenPicture) GO_ButtonOpenPicture->SetActive(page && !paste);
    // Alone in their rows, Copy and Wear stand in the middle.
    if (GO_ButtonCopy && GO_ButtonLink) {
        const Vec3 at = GO_ButtonCopy->LocalPosition();
        GO_ButtonCopy->SetLocalPosition(page ? -GO_ButtonLink->LocalPosition().x : 0.0f, at.y);
    }
    if (GO_ButtonWear && GO_ButtonPaste) {
        const Vec3 at = GO_ButtonWear->LocalPosition();
        GO_ButtonWear->SetLocalPosition(paste || page ? -GO_ButtonPaste->LocalPosition().x : 0.0f, at.y);
    }
}

void OutfitCodeController::Update() {
    PopupController::Update();
    IClipboard* clipboard = GetEngine().GetPlatform().clipboard;
    if (copying_ == Copying::Nothing || !clipboard) return;
    const ClipboardAnswer answer = clipboard->CopyAnswer();
    if (answer != ClipboardAnswer::Waiting) TellCopy(answer == ClipboardAnswer::Copied);
}

void OutfitCodeController::SetStatus(const std::string& sEnglish, bool problem) {
    if (!Txt_Status) return;
    // An empty message clears the line without a lookup; without a Singleton the English text is
    // shown as it is.
    Txt_Status->text = sEnglish.empty() || !S_Singleton ? sEnglish : S_Singleton->Text(sEnglish);
    Txt_Status->color = problem ? look::kRoseDeep : look::kInk;
}

void OutfitCodeController::OnClickCopy() { Copy(sCode, Copying::Code); }

void OutfitCodeController::OnClickLink() {
    IPage* page = GetEngine().GetPlatform().page;
    if (page && !sCode.empty()) Copy(page->CodeLink(sCode), Copying::Link);
}

void OutfitCodeController::OnClickOpenPicture() {
    IPage* page = GetEngine().GetPlatform().page;
    if (!page) return;
    // The picture is worn on the editor once it is free, so the window makes way.
    OnClickClose();
    page->ChoosePicture();
}

void OutfitCodeController::Copy(const std::string& text, Copying what) {
    IClipboard* clipboard = GetEngine().GetPlatform().clipboard;
    copying_ = what;
    if (!clipboard || text.empty() || !clipboard->SetText(text)) return TellCopy(false);
    // A browser's clipboard answers later: nothing is said until it has.
    if (clipboard->CopyAnswer() == ClipboardAnswer::Waiting) return SetStatus("", false);
    TellCopy(clipboard->CopyAnswer() == ClipboardAnswer::Copied);
}

void OutfitCodeController::TellCopy(bool copied) {
    const bool link = copying_ == Copying::Link;
    copying_ = Copying::Nothing;
    if (SC_Sounds) copied ? SC_Sounds->PlayClick() : SC_Sounds->PlayWarning();
    if (link) SetStatus(copied ? "Link copied." : "The link could not be copied.", !copied);
    else SetStatus(copied ? "Code copied." : "The code could not be copied.", !copied);
}

void OutfitCodeController::OnClickPaste() {
    IClipboard* clipboard = GetEngine().GetPlatform().clipboard;
    std::optional<std::string> text = clipboard ? clipboard->GetText() : std::nullopt;
    // An empty clipboard text counts as no text, and the field then keeps what it held.
    if (text && !text->empty() && IF_Code) {
        if (SC_Sounds) SC_Sounds->PlayClick();
        // Only as much as the field takes: a long paste is no code anyway and is refused when worn.
        IF_Code->SetValue(std::string(FirstCodePoints(*text, kFieldLimit)));
        SetStatus("", false);
        return;
    }
    if (SC_Sounds) SC_Sounds->PlayWarning();
    SetStatus("There is no text to paste.", true);
}

void OutfitCodeController::OnClickWear() {
    const std::string typed = IF_Code ? IF_Code->Value() : std::string();
    // Without a hook the answer is a refusal, so the window stays open with a message.
    const WearAnswer answer = hooks.wearCode ? hooks.wearCode(typed) : WearAnswer::NotACode;
    if (answer == WearAnswer::Worn) {
        OnClickClose();  // the click, and the window closes on the changed doll
        return;
    }
    if (SC_Sounds) SC_Sounds->PlayWarning();
    switch (answer) {
        case WearAnswer::Newer:
            SetStatus("This code was made by a newer version of the game.\nUpdate the game to wear it.", true);
            break;
        case WearAnswer::UnknownItem:
            SetStatus("This code has clothes this version of the game does not have.", true);
            break;
        // NotACode lands here; Worn has already returned above.
        default:
            SetStatus("This is not an outfit code, or a character is wrong.", true);
            break;
    }
}

void OutfitCodeController::OnDestroy() {
    PopupController::OnDestroy();
    Txt_Code = Txt_Status = nullptr;
    IF_Code = nullptr;
    GO_ButtonCopy = GO_ButtonPaste = GO_ButtonWear = GO_ButtonLink = GO_ButtonOpenPicture = nullptr;
    hooks = {};
}

}  // namespace velnora
