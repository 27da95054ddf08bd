#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class Dropdown;
class Slider;
class Text;

// The settings popup: music and sound volumes and the language, each taking effect at once.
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

    void Start() override;
    void OnDestroy() override;
    void Slider_MusicVolume();
    void Slider_SoundVolume();
    void OnChangeLanguage(int iParam);
    void OnClickClose() override;
    void LoadConfig();
    void SetLanguage();

protected:
    Popup Kind() const override { return Popup::Setting; }
    bool BackKeyApplies() const override;
    bool CloseInner() override;
};

}  // namespace velnora
