/*
 * Keeps the settings, texts, store addresses and music player that the scenes share, in one object
 * that outlives scene changes. Awake claims the instance pointer, then Start calls fInit, which
 * fills the fields from the preference store and applies them to the engine. After that the
 * setters defined here change the field and the stored value together. Volume and language changes
 * are flushed on pause, while slot, tutorial and advert rotation changes are flushed at once.
 */
#include "app/singleton.h"

#include <cstdio>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "popups/localisation/language_index.h"
#include "popups/localisation/localisation.h"

namespace velnora {

Singleton* Singleton::instance = nullptr;

Singleton::~Singleton() {
    if (instance == this) instance = nullptr;
}

// The first object to wake keeps the pointer. A later copy, such as one from loading its scene
// again, destroys its owner and turns itself off, and the tests against this in Start and
// OnDestroy keep it from rerunning fInit or clearing the pointer.
void Singleton::Awake() {
    if (instance && instance != this) {
        GetEngine().Destroy(Owner());
        SetEnabled(false);
        return;
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(*Owner());
}

void Singleton::Start() {
    if (instance != this) return;
    fInit();
    // Advert start-up and the services initialiser belong here; this build links no advert network.
}

void Singleton::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Singleton::OnApplicationPause(bool paused) {
    if (paused && instance == this) Preferences().Flush();
}

// The preference store must exist, as it is used without a test; the system and audio parts may be
// null.
IPreferences& Singleton::Preferences() const { return *GetEngine().GetPlatform().preferences; }

void Singleton::fInit() {
    Engine& engine = GetEngine();
    engine.GetTime().targetFrameRate = 60;
    IPreferences& prefs = Preferences();
    if (std::string notice = prefs.TakeStartupNotice(); !notice.empty()) sStartupNotice = std::move(notice);
    OrvaneAds = prefs.GetInt("OrvaneAds", 0);
    fMusicVolume = prefs.GetFloat("MusicVolume", 1);
    fSoundVolume = prefs.GetFloat("SoundVolume", 1);
    const ISystem* system = engine.GetPlatform().system;
    const int systemLanguage = system ? LanguageIndexFromTag(system->SystemLanguage()) : 0;
    // The system language is only the default: a stored choice wins, and index 0 is used when
    // there is no system either.
    iLanguage = prefs.GetInt("Language", systemLanguage);
    engine.textLanguage = LanguageCode(iLanguage);
    iCurrentData = prefs.GetInt("CurrentData", 0);
    bTutorial = prefs.GetBool("Tutorial", true);
    bShowSettingPopup = bShowInfoPopup = bShowTutorialPopup = bShowMoreAppsPopup = bShowReviewPopup = false;
    AS_Music = Owner()->GetComponent<AudioSource>();
    // The listener volume carries the sound setting, so music has to ignore it to keep its own:
    // with sound at 0 and music at 1, music still plays in full.
    if (AS_Music) AS_Music->ignoreListenerVolume = true;
    if (auto* audio = engine.GetPlatform().audio) audio->SetListenerVolume(fSoundVolume);
    if (AS_Music && AS_Music->ignoreListenerVolume) AS_Music->SetVolume(fMusicVolume);
    LoadTexts();
    LoadStoreSettings();
}

void Singleton::LoadStoreSettings() {
    // Cleared first, so a missing or refused file leaves no old addresses behind.
    store_ = {};
    const DataAsset* data = GetEngine().GetResources().LoadData("Settings/Store");
    if (!data) {
        std::fprintf(stderr, "velnora: the store settings are missing; no store page can be opened\n");
        return;
    }
    std::string sError;
    if (std::optional<StoreSettings> settings = StoreSettings::Parse(data->text, sError)) {
        store_ = std::move(*settings);
    } else {
        std::fprintf(stderr, "velnora: the store settings are refused (%s); no store page can be opened\n",
                     sError.c_str());
    }
}

bool Singleton::OpenAddress(const std::string& sUrl) {
    if (!IsHttpsAddress(sUrl)) {
        std::fprintf(stderr, "velnora: refused to open \"%s\": only https addresses are opened\n", sUrl.c_str());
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

// Without a table this returns the argument itself, so a caller passing a literal must copy the
// result within the same expression, as MenuController does; the temporary key is gone afterwards.
const std::string& Singleton::Text(const std::string& sEnglish) const {
    if (!texts_) return sEnglish;
    return texts_->Get(sEnglish, iLanguage);
}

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

void Singleton::SetLanguage(int iParam) {
    iLanguage = iParam;
    GetEngine().textLanguage = LanguageCode(iParam);
    Preferences().SetInt("Language", iParam);
}

void Singleton::SetCurrentData(int iParam) {
    iCurrentData = iParam;
    Preferences().SetInt("CurrentData", iParam);
    Preferences().Flush();
}

void Singleton::SetTutorial(bool bParam) {
    bTutorial = bParam;
    Preferences().SetBool("Tutorial", bParam);
    Preferences().Flush();
}

void Singleton::SetOrvaneAds(int iParam) {
    OrvaneAds = iParam;
    Preferences().SetInt("OrvaneAds", iParam);
    Preferences().Flush();
}

void Singleton::PlayMusic() {
    if (!AS_Music) return;
    const Scene* scene = GetEngine().ActiveScene();
    const std::string name = scene ? scene->Name() : "";
    const AudioClip* clip = nullptr;
    if (name == "01.Intro" || name == "02.Main") clip = GetEngine().GetResources().LoadAudio("Music/Main");
    else if (name == "04.Game") clip = GetEngine().GetResources().LoadAudio("Music/Game");
    // In any other scene, or when the asset is missing, the clip already set is kept and played.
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
