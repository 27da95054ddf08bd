/*
 * Runs one popup that serves both for notices with an okay button and for questions with a yes and
 * a cancel button. Each public message calls Show, which plays the sound, may stop game time and
 * switches on the owner and the buttons, and then SetText. That order is needed because Show also
 * fills S_Singleton, which the text lookups dereference. A question stores its action in onYes_,
 * and OnClickYes hands it on when the popup closes. Buttons are hidden again on disabling, so the
 * next message starts with none.
 */
#include "popups/info_controller.h"

#include <utility>

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "shell/write_block_reason.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "platform/device_plugin.h"

namespace velnora {

void InfoController::Awake() {
    PopupController::Awake();
    HideButtons();
}

// Null entries are skipped, so this also works with buttons that were not assigned or that
// OnDestroy has cleared.
void InfoController::HideButtons() {
    for (GameObject* b : {GO_ButtonOkay, GO_ButtonAccept, GO_ButtonCancel, GO_ButtonDeleteAllItems, GO_ButtonDeleteSave,
                          GO_ButtonOverwrite})
        if (b) b->SetActive(false);
}

// Only switches buttons on and never hides others; it relies on HideButtons having run since the
// last message.
void InfoController::Show(Sound sound, bool freeze, std::initializer_list<GameObject*> buttons) {
    if (!S_Singleton) S_Singleton = Singleton::instance;
    if (SC_Sounds && sound == Sound::Click) SC_Sounds->PlayClick();
    if (SC_Sounds && sound == Sound::Warning) SC_Sounds->PlayWarning();
    if (freeze) GetEngine().GetTime().timeScale = 0;
    // The owner comes before the buttons: should activation run Awake, its HideButtons would
    // otherwise hide the ones just shown.
    Owner()->SetActive(true);
    for (GameObject* b : buttons)
        if (b) b->SetActive(true);
}

void InfoController::SetText(const std::string& text) {
    if (Txt_Info) Txt_Info->text = text;
}

// Gives the folder part of a "saved" message. When StoresThroughPlugin holds for the API level,
// the line is "Pictures" and androidFolder is ignored. Without the hook the level counts as 0.
std::string InfoController::FolderLine(const char* androidFolder) const {
    const int sdk = hooks.androidApiLevel ? hooks.androidApiLevel() : 0;
    return StoresThroughPlugin(sdk) ? "\n\nPictures" : std::string("\n\n") + androidFolder;
}

// Shows a question whose text goes through S_Singleton->Text; AskShown is the twin for text that
// is ready to display. The new action replaces any earlier one.
void InfoController::Ask(const Question& question, std::function<void()> onYes) {
    Show(Sound::None, true, {YesButtonOf(question.yes), GO_ButtonCancel});
    onYes_ = std::move(onYes);
    SetText(S_Singleton->Text(question.sEnglish));
}

GameObject* InfoController::YesButtonOf(YesButton yes) const {
    switch (yes) {
        case YesButton::Accept: return GO_ButtonAccept;
        case YesButton::DeleteAllItems: return GO_ButtonDeleteAllItems;
        case YesButton::DeleteSave: return GO_ButtonDeleteSave;
        case YesButton::Overwrite: return GO_ButtonOverwrite;
    }
    // Reached only by a value outside the enum; Show skips the null, leaving just the cancel
    // button.
    return nullptr;
}

void InfoController::LimitItemMaxcount(int iMaxCount) {
    Show(Sound::Warning, true, {GO_ButtonOkay});
    // The number is added after the lookup, so the looked-up text stays the same for every limit.
    // With 200 the message ends in a blank line and "200".
    SetText(S_Singleton->Text("Maximum number of items has been reached.\n\n") + std::to_string(iMaxCount));
}

void InfoController::FailDelete() {
    Show(Sound::Warning, true, {GO_ButtonOkay});
    SetText(S_Singleton->Text("Front Hair, Facial Expressions, Colors, and Backgrounds can not be removed."));
}

void InfoController::FailedSearch() {
    Show(Sound::Warning, true, {GO_ButtonOkay});
    SetText(S_Singleton->Text("Please enter a number between 1 and 999."));
}

void InfoController::LoadEmpty() {
    Show(Sound::None, true, {GO_ButtonOkay});
    SetText(S_Singleton->Text("Saved data does not exist."));
}

void InfoController::LoadDamaged() {
    Show(Sound::Warning, true, {GO_ButtonOkay});
    SetText(S_Singleton->Text("The saved data cannot be read. It is kept as it is."));
}

// Chooses between a general failure and a blocked store. For a block such as WriteBlock::Full, the
// reason from WriteBlockReason follows on its own line.
void InfoController::FailSave() {
    Show(Sound::Warning, true, {GO_ButtonOkay});
    const WriteBlock block = S_Singleton->Preferences().Blocked();
    if (block == WriteBlock::None) SetText(S_Singleton->Text(kFailSaveText));
    else SetText(S_Singleton->Text(kCannotSaveHereText) + "\n" + S_Singleton->Text(WriteBlockReason(block)));
}

// A platform with a page object means the game runs inside a web page; the messages about finished
// files use this to say "downloaded".
bool InfoController::InPage() const { return GetEngine().GetPlatform().page != nullptr; }

// The page is tested before the market, so in a page neither album nor folder is named. Time keeps
// running, as it does for the other notices about pictures and movies.
void InfoController::CompletePicture() {
    Show(Sound::Click, false, {GO_ButtonOkay});
    // A page's pictures go where the browser puts downloads, which the game cannot name.
    if (InPage()) SetText(S_Singleton->Text("The screenshot image has been downloaded."));
    else if (S_Singleton->GetMarket() == Market::AppStore)
        SetText(S_Singleton->Text("The screenshot image has been saved in the following album.\n\nVelnora"));
    else
        SetText(S_Singleton->Text("The screenshot image has been saved in the following folder.") +
                FolderLine("Velnora/Pictures"));
}

void InfoController::CompleteMovie() {
    Show(Sound::Click, false, {GO_ButtonOkay});
    if (InPage()) SetText(S_Singleton->Text("The video has been downloaded."));
    else if (S_Singleton->GetMarket() == Market::AppStore)
        SetText(S_Singleton->Text("The video has been saved in the following album.\n\nVelnora"));
    else
        SetText(S_Singleton->Text("The video has been saved in the following folder.") + FolderLine("Velnora/Movies"));
}

void InfoController::CompleteDollPicture() {
    Show(Sound::Click, false, {GO_ButtonOkay});
    if (InPage()) SetText(S_Singleton->Text("The doll picture has been downloaded."));
    else if (S_Singleton->GetMarket() == Market::AppStore)
        SetText(S_Singleton->Text("The doll picture has been saved in the following album.\n\nVelnora"));
    else
        SetText(S_Singleton->Text("The doll picture has been saved in the following folder.") +
                FolderLine("Velnora/Pictures"));
}

void InfoController::FailDollPicture() {
    Show(Sound::Warning, false, {GO_ButtonOkay});
    SetText(S_Singleton->Text("The doll picture could not be saved.\n\nPlease try again later."));
}

// The flag picks only the sound, click or warning; the caller supplies the matching text.
void InfoController::TellOpenedPicture(const std::string& sEnglish, bool worn) {
    Show(worn ? Sound::Click : Sound::Warning, false, {GO_ButtonOkay});
    SetText(S_Singleton->Text(sEnglish));
}

void InfoController::AskShown(const std::string& sShown, YesButton yes, std::function<void()> onYes) {
    Show(Sound::None, true, {YesButtonOf(yes), GO_ButtonCancel});
    onYes_ = std::move(onYes);
    SetText(sShown);
}

// Displays the text as given, without a lookup, so the caller must pass it already translated.
void InfoController::TellShown(const std::string& sShown, bool good) {
    Show(good ? Sound::Click : Sound::Warning, false, {GO_ButtonOkay});
    SetText(sShown);
}

void InfoController::FailMovie() {
    Show(Sound::Warning, false, {GO_ButtonOkay});
    SetText(S_Singleton->Text("Failed to create a video file.\n\nPlease try again later."));
}

void InfoController::FailShare() {
    Show(Sound::Warning, false, {GO_ButtonOkay});
    SetText(S_Singleton->Text("The screenshot could not be shared.\n\nPlease check the free space and try again."));
}

void InfoController::FailedPermission() {
    Show(Sound::Warning, false, {GO_ButtonOkay});
    SetText(S_Singleton->Text("Failed to create the image.\n\nPlease check permissions of the app and try again."));
}

// Passes on the action last stored by Ask or AskShown; the notices leave onYes_ untouched.
void InfoController::OnClickYes() { CloseThen(onYes_); }

// Resets the buttons here because Show does not, so a question's yes button cannot linger into a
// later notice.
void InfoController::OnDisable() {
    PopupController::OnDisable();
    HideButtons();
}

// Drops the object pointers, which SetText, Show and HideButtons test before use. Clearing hooks
// and onYes_ also releases whatever their functions captured.
void InfoController::OnDestroy() {
    PopupController::OnDestroy();
    GO_ButtonOkay = GO_ButtonAccept = GO_ButtonCancel = GO_ButtonDeleteAllItems = GO_ButtonDeleteSave =
        GO_ButtonOverwrite = nullptr;
    Txt_Info = nullptr;
    hooks = {};
    onYes_ = {};
}

}  // namespace velnora
