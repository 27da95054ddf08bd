#pragma once
#include "engine/component.h"
#include "platform/types.h"

namespace velnora {

class AsyncLoad;
class GameObject;
class Singleton;
class Slider;
class SoundsController;
class Text;

// The intro: plays the logo presentation, then loads the main menu.
class IntroController : public Behaviour {
public:
    Singleton* S_Singleton = nullptr;
    GameObject* GO_LoadingText = nullptr;
    void Start() override;
    void OnDestroy() override;
    void CallbackShowLoading();

private:
    Routine ShowLoading();
};

// The main menu: title lettering by language, Play, Exit, privacy, and in the ONE store and App Store
// builds the other-games button and a cross-promotion banner; the back key quits (in a web page: leaves
// it, and neither Exit nor Review shows).
class MenuController : public Behaviour {
public:
    Singleton* S_Singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    GameObject *GO_WindowReview = nullptr, *GO_ButtonReview = nullptr, *GO_ButtonExit = nullptr,
               *GO_ButtonOtherGames = nullptr;
    Text* Txt_Privacy = nullptr;
    GameObject* GO_Titles = nullptr;  // a title GO_Title<title> for each title of the language table
    GameObject *GO_OrvaneAd1 = nullptr, *GO_OrvaneAd2 = nullptr, *GO_OrvaneAd3 = nullptr;
    int iOrvaneAdsMax = 3;
    Vec2 V_Position;
    // A one-time notice about the stored settings (shown over the menu until tapped).
    GameObject* GO_Notice = nullptr;
    Text* Txt_Notice = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClickPlay();
    void OnClickExit();
    void OnClickPrivacy();
    void OnClickWindowReview();
    // The developer page in the store of this build.
    void OnClickOtherGames();
    // A cross-promotion banner, with 1, 2 or 3: the sibling game's store page.
    void OnClickAd(int iFlag);
    GameObject* TitleFor(int iLanguage) const;  // null when the scene lacks it

private:
    Routine CallLoading();
    // Shows this arrival's cross-promotion banner (or none) and moves the stored rotation on.
    void AdvanceOrvaneAds();
};

// The loading screen: a bar that glides towards the load's progress and fills before the next
// scene is shown.
class LoadingController : public Behaviour {
public:
    Singleton* S_Singleton = nullptr;
    Slider* Sli_Loading = nullptr;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Loading();
};

// The opening presentation of the intro: the logo grows in, rests, then hands over.
class LogoPresentation : public Behaviour {
public:
    IntroController* intro = nullptr;
    GameObject* logo = nullptr;
    void Start() override;

private:
    Routine Present();
};

}  // namespace velnora
