#pragma once
#include <memory>
#include <optional>
#include <string>

#include "shell/market.h"
#include "shell/popup_registry.h"
#include "shell/store_settings.h"
#include "engine/component.h"
#include "platform/adverts.h"
#include "localisation/localisation.h"

namespace velnora {

class AudioSource;
class IPreferences;

// The one application-wide object: stored settings, the current language, the slot in use, the load
// state, the open popups, the music player and the advert schedule. Created in the intro scene and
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
    // The in-game switch for less motion (stored); the system's own wish counts too (ReducedMotion).
    bool bReducedMotion = false;
    // The in-game switch that has the screen read aloud (stored); a system that asks for a screen
    // reader has it read aloud too (Speaks).
    bool bSpeak = false;
    int iLoadState = 0;
    // The doll picture of the full-screen view takes the stickers along: the player's last choice, kept
    // while the game runs (not stored).
    bool bDollStickers = false;
    // Advert schedule.
    std::unique_ptr<IBannerView> bannerView;
    std::optional<AdRequest> request;
    std::unique_ptr<IInterstitial> interstitial;
    std::optional<AdRequest> requestInterstitial;
    std::string adUnitIdBanner;
    std::string adUnitIdInterstitial;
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
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Writes the store to disk; false when that failed. The changes then stay pending and are tried
    // again about once a second. With bTell the player is told (bSaveFailed) by the screen on view.
    bool FlushPreferences(bool bTell);
    // A change the player made could not be stored; the screen on view shows the failure and clears it.
    bool bSaveFailed = false;

    void fInit();
    void SetMusicVolume(float fParam);
    void SetSoundVolume(float fParam);
    void SetLanguage(int iParam);
    void SetCurrentData(int iParam);
    void SetTutorial(bool bParam);
    void SetReducedMotion(bool bParam);
    // Slides, springs, bounces and sparkles are left out: the switch is on or the system asks for it.
    bool ReducedMotion() const;
    void SetSpeak(bool bParam);
    bool Speaks() const;
    // Hands the screen reader the player's language, whether to speak and the texts the controls are
    // named in (shell/reader_link.cpp).
    void LinkReader();
    void SetLoadState(int iParam) { iLoadState = iParam; }
    Market GetMarket() const { return static_cast<Market>(iMarket); }
    float GetMusicVolume() const { return fMusicVolume; }
    float GetSoundVolume() const { return fSoundVolume; }
    int GetLanguage() const { return iLanguage; }
    int GetLoadState() const { return iLoadState; }
    int GetCurrentData() const { return iCurrentData; }
    bool GetTutorial() const { return bTutorial; }
    // The popup windows open now (kept across scene loads, not stored).
    PopupRegistry& Popups() { return popups_; }
    const PopupRegistry& Popups() const { return popups_; }

    // Music.
    void PlayMusic();
    void PauseMusic();
    void StopMusic();
    bool IsPlayMusic() const;

    // Adverts: a banner at the top of the editor and full-screen adverts spaced by a timer of
    // `iAdFullTime` seconds of game time (frozen while a popup is open).
    void AdInit();
    void ShowBannerAD();
    // A banner covers the top of the editor in this build (the doll stands clear of it).
    bool ShowsBannerBand() const;
    void HideBannerAD();
    void RefreshInterAd();
    void ShowInterstitialAD();
    void InterADOpening();
    void InterADClosed();
    void OnAuthorizationRequestDone(TrackingStatus status);
    void StartCountAdFullTime();
    void StopCountAdFullTime();
    void InitAdFull();
    void SetExitMainAd() { bExitMainAd = true; }
    bool GetExitMainAd() const { return bExitMainAd; }
    bool GetAdFullFirst() const { return bAdFullFirst; }
    int GetShowAdFull() const { return iShowAdFull; }
    int GetOrvaneAds() const { return OrvaneAds; }
    void SetOrvaneAds(int iParam);

    // What the preference store had to tell the player at start-up (a damaged store set aside, a store
    // that cannot be written, another copy of the game), in the current language; taken by the first
    // screen that shows it.
    std::string sStartupNotice;
    // Takes the store's notice, when it has one, into sStartupNotice: in the current language, and
    // where the store cannot be written, with why.
    void TakeStoreNotice();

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
    // A notice of the store (an English sentence, then perhaps a blank line and a detail shown as it
    // is) in the current language.
    std::string LocalisedNotice(const std::string& notice) const;
    void LoadTexts();
    void LoadStoreSettings();
    void StartAdverts();
    IAdverts* Adverts() const;
    Routine CountAdFullTime(int iGeneration);
    int iCountGeneration_ = 0;  // a started count ends when this moves on
    StoreSettings store_;
    PopupRegistry popups_;
    std::unique_ptr<Localisation> texts_;
    bool bFlushPending = false;
    double fRetryTimer = 0;
};

}  // namespace velnora
