/*
 * Keeps the settings window's controls in step with the values held on Singleton. Start fills the
 * controls and labels through LoadConfig. After that the sliders, the language list and the
 * switches pass each change to Singleton at once, and labels and switch pictures are redrawn from
 * what it then holds. Closing ends with a flush of the preferences.
 */
#include "popups/setting_controller.h"

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/dropdown.h"
#include "engine/image.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "platform/preferences.h"

namespace velnora {

// While the information popup is open the back key does not apply here, even though this window is
// still shown.
bool SettingController::BackKeyApplies() const { return IsShown() && !S_Singleton->Popups().IsOpen(Popup::Info); }

// True means an open language list was hidden; false means there was nothing inside the window to
// close.
bool SettingController::CloseInner() {
    if (!D_Language || !D_Language->IsOpen()) return false;
    D_Language->Hide();
    return true;
}

void SettingController::Start() {
    S_Singleton = Singleton::instance;
    LoadConfig();
}

void SettingController::OnDestroy() {
    PopupController::OnDestroy();
    Txt_Music = Txt_Sound = Txt_Language = Txt_Title = Txt_Motion = nullptr;
    I_Motion = nullptr;
    S_MusicVolume = S_SoundVolume = nullptr;
    D_Language = nullptr;
}

void SettingController::LoadConfig() {
    if (!S_Singleton) return;
    fMusicVolume = S_Singleton->fMusicVolume;
    // Set without notifying, so that filling the controls does not count as a change made by the
    // player.
    if (S_MusicVolume) S_MusicVolume->SetValueWithoutNotify(fMusicVolume);
    fSoundVolume = S_Singleton->fSoundVolume;
    if (S_SoundVolume) S_SoundVolume->SetValueWithoutNotify(fSoundVolume);
    if (D_Language) D_Language->SetValueWithoutNotify(S_Singleton->iLanguage);
    ShowSwitches();
    SetLanguage();
}

void SettingController::SetLanguage() {
    if (!S_Singleton) return;
    if (Txt_Music) Txt_Music->text = S_Singleton->Text("Music");
    if (Txt_Sound) Txt_Sound->text = S_Singleton->Text("SFX");
    if (Txt_Language) Txt_Language->text = S_Singleton->Text("Language");
    if (Txt_Title) Txt_Title->text = S_Singleton->Text("Settings");
    if (Txt_Motion) Txt_Motion->text = S_Singleton->Text("Reduce motion");
    if (Txt_Speak) Txt_Speak->text = S_Singleton->Text("Speak");
}

void SettingController::Slider_MusicVolume() {
    if (!S_MusicVolume || !S_Singleton) return;
    fMusicVolume = S_MusicVolume->Value();
    S_Singleton->SetMusicVolume(fMusicVolume);
}

void SettingController::Slider_SoundVolume() {
    if (!S_SoundVolume || !S_Singleton) return;
    fSoundVolume = S_SoundVolume->Value();
    S_Singleton->SetSoundVolume(fSoundVolume);
}

void SettingController::OnChangeLanguage(int iParam) {
    if (!S_Singleton) return;
    // Singleton switches first, because SetLanguage below fetches the labels from it.
    S_Singleton->SetLanguage(iParam);
    SetLanguage();
}

void SettingController::OnClickReducedMotion() {
    if (!S_Singleton) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    S_Singleton->SetReducedMotion(!S_Singleton->bReducedMotion);
    ShowSwitches();
}

void SettingController::OnClickSpeak() {
    if (!S_Singleton) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    S_Singleton->SetSpeak(!S_Singleton->bSpeak);
    ShowSwitches();
}

// The pictures follow Singleton's flags, not the click: if bReducedMotion is false, a click sets
// it to true and this then picks switchOn.
void SettingController::ShowSwitches() {
    if (!S_Singleton) return;
    if (I_Motion) I_Motion->sprite = S_Singleton->bReducedMotion ? switchOn : switchOff;
    if (I_Speak) I_Speak->sprite = S_Singleton->bSpeak ? switchOn : switchOff;
}

void SettingController::OnClickClose() {
    StartClosing([this] {
        if (S_Singleton) S_Singleton->FlushPreferences(true);
    });
}

}  // namespace velnora
