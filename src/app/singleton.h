#pragma once
#include <memory>
#include <string>

#include "app/store_settings.h"
#include "engine/component.h"
#include "popups/localisation/localisation.h"

namespace velnora {

class AudioSource;
class IPreferences;

// The one application-wide object: stored settings, the current language, the slot in use, the load
// state, the popup flags, the music player and the advert schedule. Created in the intro scene and
// kept across scene loads.
class Singleton : public Behaviour {
public:
    static Singleton* instance;

    int iMarket = 0;
    float fMusicVolume = 1;
    float fSoundVolume = 1;
    AudioSource* AS_Music = nullptr;
    int iLanguage = 0;
    int iCurrentData = 0;
    bool bTutorial = true;
    int iLoadState = 0;
    bool bShowSettingPopup = false;
    bool bShowInfoPopup = false;
    bool bShowTutorialPopup = false;
    bool bShowMoreAppsPopup = false;
    bool bShowReviewPopup = false;
    // Advert schedule.
    int OrvaneAds = 0;
    bool bExitMainAd = false;
    int iAdFullTime = 240;
    int iAdFullCurrent = 0;
    int iShowAdFull = -1;
    bool bAdFullFirst = false;

    ~Singleton() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void fInit();
    void SetMusicVolume(float fParam);
    void SetSoundVolume(float fParam);
    void SetLanguage(int iParam);
    void SetCurrentData(int iParam);
    void SetTutorial(bool bParam);
    void SetLoadState(int iParam) { iLoadState = iParam; }
    void SetShowSettingPopup(bool b) { bShowSettingPopup = b; }
    void SetShowInfoPopup(bool b) { bShowInfoPopup = b; }
    void SetShowTutorialPopup(bool b) { bShowTutorialPopup = b; }
    void SetShowMoreAppsPopup(bool b) { bShowMoreAppsPopup = b; }
    void SetShowReviewPopup(bool b) { bShowReviewPopup = b; }
    int GetMarket() const { return iMarket; }
    float GetMusicVolume() const { return fMusicVolume; }
    float GetSoundVolume() const { return fSoundVolume; }
    int GetLanguage() const { return iLanguage; }
    int GetLoadState() const { return iLoadState; }
    int GetCurrentData() const { return iCurrentData; }
    bool GetTutorial() const { return bTutorial; }
    bool GetShowSettingPopup() const { return bShowSettingPopup; }
    bool GetShowInfoPopup() const { return bShowInfoPopup; }
    bool GetShowTutorialPopup() const { return bShowTutorialPopup; }
    bool GetShowMoreAppsPopup() const { return bShowMoreAppsPopup; }
    bool GetShowReviewPopup() const { return bShowReviewPopup; }

    // Music.
    void PlayMusic();
    void PauseMusic();
    void StopMusic();
    bool IsPlayMusic() const;

    // Adverts: the schedule's entry points. No advert network is linked in this build, so these keep
    // the schedule's state and show nothing.
    void HideBannerAD() {}
    void ShowBannerAD() {}
    void StartCountAdFullTime() {}
    void StopCountAdFullTime() {}
    void SetExitMainAd() { bExitMainAd = true; }
    void ShowInterstitialAD() {}
    void InitAdFull() {}
    int GetOrvaneAds() const { return OrvaneAds; }
    void SetOrvaneAds(int iParam);

    // What the preference store had to tell the player at start-up (a damaged store set aside);
    // taken by the first screen that shows it.
    std::string sStartupNotice;

    // The text of an English key in the current language (English when the table has none).
    const std::string& Text(const std::string& sEnglish) const;
    IPreferences& Preferences() const;

    // The store addresses and advert unit ids of this build (all empty when the settings file is
    // missing or refused; the problem is logged).
    const StoreSettings& Store() const { return store_; }
    // Hands an address to the system. Only https addresses are opened; anything else (an empty address
    // included) is refused and logged. True when the system took it.
    bool OpenAddress(const std::string& sUrl);

private:
    void LoadTexts();
    void LoadStoreSettings();
    StoreSettings store_;
    std::unique_ptr<Localisation> texts_;
};

}  // namespace velnora
