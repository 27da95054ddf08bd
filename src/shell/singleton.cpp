/*
 * Keeps one object alive across scenes that loads the stored settings, writes changes back and
 * runs music and adverts. Awake settles which instance stays, and Start then loads everything
 * before the adverts begin. Setters change the field, pass it to the engine where needed and store
 * it; a failed write is retried from Update. The advert schedule lives in iShowAdFull: -1 is idle,
 * 0 is counting and 1 is due. Callbacks and the counting routine run later, so they check that
 * they still apply or are dropped in OnDestroy.
 */
#include "base/log.h"
#include "shell/singleton.h"

#include <cstdio>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "localisation/language_index.h"
#include "localisation/localisation.h"
#include "shell/write_block_reason.h"

namespace velnora {

Singleton* Singleton::instance = nullptr;

namespace {

constexpr double kRetrySeconds = 1.0;

}  // namespace

Singleton::~Singleton() {
    // A duplicate that goes away must not clear the pointer to the instance that stays.
    if (instance == this) instance = nullptr;
}

void Singleton::Awake() {
    if (instance && instance != this) {
        // A scene that brings its own copy loses it here. The first instance keeps its settings,
        // music and advert count.
        GetEngine().Destroy(Owner());
        SetEnabled(false);
        return;
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(*Owner());
}

void Singleton::Start() {
    if (instance != this) return;
    // The order matters: fInit loads the store settings, from which StartAdverts takes the advert
    // unit ids.
    fInit();
    StartAdverts();
}

void Singleton::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
        // The translate function captured this object in LinkReader and would otherwise call into
        // a destroyed one.
        GetEngine().Access().translate = nullptr;
    }
    interstitial.reset();  // its undelivered events go with it
    bannerView.reset();
}

void Singleton::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without further notice. This also writes the volumes
    // and the language, whose setters do not flush.
    if (paused && instance == this) FlushPreferences(false);
}

void Singleton::Update() {
    if (instance != this || !bFlushPending) return;
    // Unscaled time keeps the retries coming even when game time is slowed or stopped.
    fRetryTimer += GetEngine().GetTime().unscaledDeltaTime;
    if (fRetryTimer >= kRetrySeconds) FlushPreferences(false);
}

bool Singleton::FlushPreferences(bool bTell) {
    const bool ok = Preferences().Flush();
    bFlushPending = !ok;
    // The timer restarts after every attempt, so a failed one is followed by a full wait before
    // Update tries again.
    fRetryTimer = 0;
    // The flag is only raised here. A later write that succeeds does not take it back, as the
    // screen clears it once shown.
    if (!ok && bTell) bSaveFailed = true;
    return ok;
}

IPreferences& Singleton::Preferences() const { return *GetEngine().GetPlatform().preferences; }

void Singleton::fInit() {
    Engine& engine = GetEngine();
    engine.GetTime().targetFrameRate = 60;
    IPreferences& prefs = Preferences();
    OrvaneAds = prefs.GetInt("OrvaneAds", 0);
    fMusicVolume = prefs.GetFloat("MusicVolume", 1);
    fSoundVolume = prefs.GetFloat("SoundVolume", 1);
    const ISystem* system = engine.GetPlatform().system;
    // The system's language is only the default: a stored choice wins, and without a system object
    // the index is 0.
    const int systemLanguage = system ? LanguageIndexFromTag(system->SystemLanguage()) : 0;
    iLanguage = prefs.GetInt("Language", systemLanguage);
    engine.textLanguage = LanguageCode(iLanguage);
    iCurrentData = prefs.GetInt("CurrentData", 0);
    bTutorial = prefs.GetBool("Tutorial", true);
    bReducedMotion = prefs.GetBool("ReducedMotion", false);
    bSpeak = prefs.GetBool("Speak", false);
    popups_.CloseAll();
    AS_Music = Owner()->GetComponent<AudioSource>();
    // The listener volume carries the sound effects' setting. Music has to ignore it, or the sound
    // slider would turn the music down too.
    if (AS_Music) AS_Music->ignoreListenerVolume = true;
    if (auto* audio = engine.GetPlatform().audio) audio->SetListenerVolume(fSoundVolume);
    if (AS_Music && AS_Music->ignoreListenerVolume) AS_Music->SetVolume(fMusicVolume);
    // Texts come first, because the notice is translated as it is taken; the language was read
    // above for the same reason.
    LoadTexts();
    LinkReader();
    TakeStoreNotice();
    LoadStoreSettings();
}

void Singleton::TakeStoreNotice() {
    IPreferences& prefs = Preferences();
    const std::string notice = prefs.TakeStartupNotice();
    if (notice.empty()) return;
    sStartupNotice = LocalisedNotice(notice);
    // The store may have a notice and still be writable, so the reason is added only when a block
    // is reported.
    if (const WriteBlock block = prefs.Blocked(); block != WriteBlock::None)
        sStartupNotice += "\n\n" + Text(WriteBlockReason(block));
}

// A notice is an English sentence, possibly followed by a blank line and a detail (a file name) that
// is shown as it is.
std::string Singleton::LocalisedNotice(const std::string& notice) const {
    // Only the part before the blank line is a key of the texts table. The rest is appended with
    // its line breaks, so a file name is never looked up.
    const std::size_t detail = notice.find("\n\n");
    if (detail == std::string::npos) return Text(notice);
    return Text(notice.substr(0, detail)) + notice.substr(detail);
}

void Singleton::LoadStoreSettings() {
    // Starting from empty settings means that a missing or refused file leaves empty addresses,
    // which OpenAddress turns down.
    store_ = {};
    const DataAsset* data = GetEngine().GetResources().LoadData("Settings/Store");
    if (!data) {
        LogWarning("the store settings are missing; no store page can be opened");
        return;
    }
    std::string sError;
    if (std::optional<StoreSettings> settings = StoreSettings::Parse(data->text, sError)) {
        store_ = std::move(*settings);
    } else {
        LogWarning(std::string("the store settings are refused (") + sError + "); no store page can be opened");
    }
}

bool Singleton::OpenAddress(const std::string& sUrl) {
    if (!IsHttpsAddress(sUrl)) {
        std::string shown = sUrl;  // control characters would break the log line
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        LogWarning(std::string("refused to open \"") + shown + "\": only https addresses are opened");
        return false;
    }
    ISystem* system = GetEngine().GetPlatform().system;
    return system && system->OpenUrl(sUrl);
}

void Singleton::LoadTexts() {
    const DataAsset* data = GetEngine().GetResources().LoadData("Localisation/Texts");
    if (!data) return;
    LocalisationLoad load = Localisation::Load(data->text);
    if (load.table) texts_ = std::make_unique<Localisation>(std::move(*load.table));
}

// Without a table the result refers to the argument itself, so a caller must not keep the
// reference longer than the string it passed in.
const std::string& Singleton::Text(const std::string& sEnglish) const {
    if (!texts_) return sEnglish;
    return texts_->Get(sEnglish, iLanguage);
}

// Stores the value without flushing, unlike SetCurrentData; it is written with the next flush, at
// the latest when the app is paused.
void Singleton::SetMusicVolume(float fParam) {
    fMusicVolume = fParam;
    if (AS_Music && AS_Music->ignoreListenerVolume) AS_Music->SetVolume(fParam);
    Preferences().SetFloat("MusicVolume", fParam);
}

void Singleton::SetSoundVolume(float fParam) {
    fSoundVolume = fParam;
    if (auto* audio = GetEngine().GetPlatform().audio) audio->SetListenerVolume(fParam);
    Preferences().SetFloat("SoundVolume", fParam);
}

// LinkReader has to run after the field is set, since it reads the reader's language from there.
void Singleton::SetLanguage(int iParam) {
    iLanguage = iParam;
    GetEngine().textLanguage = LanguageCode(iParam);
    Preferences().SetInt("Language", iParam);
    LinkReader();
}

void Singleton::SetCurrentData(int iParam) {
    iCurrentData = iParam;
    Preferences().SetInt("CurrentData", iParam);
    FlushPreferences(false);
}

void Singleton::SetReducedMotion(bool bParam) {
    bReducedMotion = bParam;
    Preferences().SetBool("ReducedMotion", bParam);
    FlushPreferences(false);
}

bool Singleton::ReducedMotion() const {
    const ISystem* system = GetEngine().GetPlatform().system;
    return bReducedMotion || (system && system->PrefersReducedMotion());
}

void Singleton::SetTutorial(bool bParam) {
    bTutorial = bParam;
    Preferences().SetBool("Tutorial", bParam);
    FlushPreferences(false);
}

void Singleton::SetOrvaneAds(int iParam) {
    OrvaneAds = iParam;
    Preferences().SetInt("OrvaneAds", iParam);
    FlushPreferences(false);
}

IAdverts* Singleton::Adverts() const { return GetEngine().GetPlatform().adverts; }

bool Singleton::ShowsBannerBand() const {
    const IAdverts* ads = Adverts();
    return ads && ads->ShowsBanners();
}

// The advert start-up: the unit ids of the build, the tracking question on iOS, then the adverts;
// the services layer starts in every build.
void Singleton::StartAdverts() {
    IAdverts* ads = Adverts();
    const Market market = GetMarket();
    // A build for no store gets no unit ids and no AdInit from here.
    if (IsStoreBuild(market)) {
        const bool ios = market == Market::AppStore;
        adUnitIdBanner = ios ? store_.sBannerIos : store_.sBannerAndroid;
        adUnitIdInterstitial = ios ? store_.sInterstitialIos : store_.sInterstitialAndroid;
        if (ios && ads) {
            ads->RegisterAdNetworkAttribution();
            ads->UpdateConversionValue(3);
            // On iOS the adverts wait for the tracking answer; a permission already given skips
            // the question.
            if (ads->GetTrackingStatus() == TrackingStatus::Authorized) {
                AdInit();
            } else {
                ads->RequestTrackingAuthorization([self = this](TrackingStatus status) {
                    // The answer can come after this object is gone, so the captured pointer is
                    // only compared with the live instance before it is used.
                    if (instance == self) self->OnAuthorizationRequestDone(status);
                });
            }
        } else {
            AdInit();
        }
    }
    // A failure of the services layer changes nothing the player sees.
    if (ads) ads->InitializeServices("production", [](bool) {});
}

void Singleton::OnAuthorizationRequestDone(TrackingStatus) {
    AdInit();  // whatever the player answered
}

// Needs the unit ids set by StartAdverts. The banner is loaded hidden so that it can appear at
// once when the editor asks for it.
void Singleton::AdInit() {
    IAdverts* ads = Adverts();
    if (!ads) return;
    ads->Initialize({});  // not waited for; its result changes nothing
    bannerView = ads->CreateBanner(adUnitIdBanner, BannerSize::AdaptiveFullWidth, AdPosition::Top);
    request = AdRequest{};
    bannerView->LoadAd(*request);
    bannerView->Hide();  // the editor shows it
    RefreshInterAd();
}

void Singleton::ShowBannerAD() {
    if (bannerView) bannerView->Show();
}

void Singleton::HideBannerAD() {
    if (bannerView) bannerView->Hide();
}

void Singleton::RefreshInterAd() {
    IAdverts* ads = Adverts();
    if (!ads) return;
    // The old advert is destroyed before its replacement is made, so one interstitial is held at a
    // time.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
        requestInterstitial.reset();
    }
    interstitial = ads->CreateInterstitial(adUnitIdInterstitial);
    // The handlers are in place before loading starts, so no event can come before them.
    interstitial->onOpening = [this] { InterADOpening(); };
    interstitial->onClosed = [this] { InterADClosed(); };
    requestInterstitial = AdRequest{};
    interstitial->LoadAd(*requestInterstitial);
}

// An advert that has not finished loading is not shown; another is asked for, and the schedule moves on
// as if it had been shown.
void Singleton::ShowInterstitialAD() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else RefreshInterAd();
    bAdFullFirst = true;
    // Back to idle with no seconds counted; the next count starts when the advert closes or when a
    // caller starts one.
    iShowAdFull = -1;
    iAdFullCurrent = 0;
}

void Singleton::InterADOpening() { PauseMusic(); }

void Singleton::InterADClosed() {
    PlayMusic();
    RefreshInterAd();
    const Scene* scene = GetEngine().ActiveScene();
    // No count runs in the main scene; elsewhere closing an advert begins the wait for the next.
    if (!scene || scene->Name() != "02.Main") StartCountAdFullTime();
}

void Singleton::StartCountAdFullTime() {
    // A routine already waiting sees the new number when it wakes and ends itself.
    ++iCountGeneration_;  // one count at a time
    StartRoutine(CountAdFullTime(iCountGeneration_));
}

// The seconds counted so far stay. Stopped at 100 of 240, a later start needs 140 more unless
// InitAdFull clears them first.
void Singleton::StopCountAdFullTime() { ++iCountGeneration_; }

Routine Singleton::CountAdFullTime(int iGeneration) {
    iShowAdFull = 0;
    while (iAdFullCurrent < iAdFullTime) {
        co_await WaitSeconds(1);
        // Checked after the wait and before the increment, so an outdated routine adds no second
        // to the new count.
        if (iGeneration != iCountGeneration_) co_return;
        ++iAdFullCurrent;
    }
    iShowAdFull = 1;
}

void Singleton::InitAdFull() {
    // An advert that is already due stays due; only an unfinished count is thrown away.
    if (iShowAdFull == 1) return;
    iShowAdFull = -1;
    iAdFullCurrent = 0;
}

void Singleton::PlayMusic() {
    if (!AS_Music) return;
    const Scene* scene = GetEngine().ActiveScene();
    const std::string name = scene ? scene->Name() : "";
    const AudioClip* clip = nullptr;
    if (name == "01.Intro" || name == "02.Main") clip = GetEngine().GetResources().LoadAudio("Music/Main");
    else if (name == "04.Game") clip = GetEngine().GetResources().LoadAudio("Music/Game");
    // Scenes not named above, or a clip that fails to load, keep the clip already set, and that
    // one is played.
    if (clip) AS_Music->clip = clip;
    AS_Music->Play();
}

void Singleton::PauseMusic() {
    if (AS_Music) AS_Music->Pause();
}

void Singleton::StopMusic() {
    if (AS_Music) AS_Music->Stop();
}

bool Singleton::IsPlayMusic() const { return AS_Music && AS_Music->IsPlaying(); }

}  // namespace velnora
