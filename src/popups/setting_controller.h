#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class Dropdown;
class Image;
class Slider;
class Text;
struct Sprite;

// The settings popup: music and sound volumes, the language and the switches for reduced motion and reading aloud, each taking
// effect at once.
class SettingController : public PopupController {
public:
    float fMusicVolume = 1;
    float fSoundVolume = 1;
    Text* Txt_Music = nullptr;
    Text* Txt_Sound = nullptr;
    Text* Txt_Language = nullptr;
    Slider* S_MusicVolume = nullptr;
    Slider* S_SoundVolume = nullptr;
    Dropdown* D_Language = nullptr;
    Text* Txt_Title = nullptr;  // the window's title, relabelled with the others
    Text* Txt_Motion = nullptr;
    Image* I_Motion = nullptr;  // the switch's picture: on or off
    Text* Txt_Speak = nullptr;
    Image* I_Speak = nullptr;
    const Sprite* switchOn = nullptr;
    const Sprite* switchOff = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Slider_MusicVolume();
    void Slider_SoundVolume();
    void OnChangeLanguage(int iParam);
    void OnClickReducedMotion();
    void OnClickSpeak();
    void OnClickClose() override;
    void LoadConfig();
    void SetLanguage();
    void ShowSwitches();

protected:
    Popup Kind() const override { return Popup::Setting; }
    bool BackKeyApplies() const override;
    bool CloseInner() override;
};

}  // namespace velnora
