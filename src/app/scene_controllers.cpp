/*
 * Runs the intro, menu and loading scenes once they are built. The logo presentation hands over to
 * the intro controller, which loads "02.Main"; Play sets the load state and opens "03.Loading",
 * whose controller goes on to "04.Game" or "02.Main" according to that state. Anything that takes
 * time is a routine that waits between frames. The three scene controllers fetch the Singleton in
 * Start, cope with its absence, and clear their pointer to it in OnDestroy.
 */
#include "app/scene_controllers.h"

#include <algorithm>
#include <utility>

#include "shell/cross_promotion.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "localisation/languages.h"

namespace velnora {

namespace {
// Linear interpolation that lands exactly on the target once t reaches 1.
float Glide(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }
}  // namespace

void IntroController::Start() {
    S_Singleton = Singleton::instance;
    if (S_Singleton) S_Singleton->PlayMusic();
    if (GO_LoadingText && GO_LoadingText->ActiveSelf()) GO_LoadingText->SetActive(false);
}

void IntroController::OnDestroy() {
    S_Singleton = nullptr;
    GO_LoadingText = nullptr;
}

void IntroController::CallbackShowLoading() { StartRoutine(ShowLoading()); }

// Keeps the routine going until the load is done; if no load could be started it ends at once and
// the text stays up.
Routine IntroController::ShowLoading() {
    if (GO_LoadingText) GO_LoadingText->SetActive(true);
    AsyncLoad* load = GetEngine().LoadSceneAsync("02.Main");
    while (load && !load->IsDone()) co_await NextFrame();
}

void LogoPresentation::Start() { StartRoutine(Present()); }

Routine LogoPresentation::Present() {
    if (logo) {
        logo->SetLocalScale({0.6f, 0.6f});
        GetEngine().Tweens().Scale(*logo, {1, 1}, 0.7f).SetEase(Ease::OutCirc);
    }
    // The wait runs alongside the tween, not after it: the logo grows for 0.7 s and then rests for
    // about 0.9 s.
    co_await WaitSeconds(1.6);
    if (intro) intro->CallbackShowLoading();
}

// Must build the same name as BuildMainScene does, or the title is not found and none is shown.
GameObject* MenuController::TitleFor(int iLanguage) const {
    return GO_Titles ? GO_Titles->FindChild("GO_Title" + std::string(Language(iLanguage).title)) : nullptr;
}

void MenuController::Start() {
    S_Singleton = Singleton::instance;
    if (!S_Singleton) return;
    // Music that is already playing carries on instead of being started again.
    if (!S_Singleton->IsPlayMusic()) S_Singleton->PlayMusic();
    if (GO_WindowReview) GO_WindowReview->SetActive(false);
    if (GameObject* title = TitleFor(S_Singleton->iLanguage)) title->SetActive(true);
    V_Position = {0, 230};
    if (S_Singleton->GetMarket() != Market::GooglePlay) {
        if (GO_ButtonExit) GO_ButtonExit->SetLocalPosition(-230, V_Position.y);
        if (GO_ButtonReview) GO_ButtonReview->SetLocalPosition(V_Position.x, V_Position.y);
        if (GO_ButtonOtherGames) GO_ButtonOtherGames->SetActive(true);
        AdvanceOrvaneAds();
    }
    // A page is left with the browser's back, and reviewed in no store.
    if (GetEngine().GetPlatform().page) {
        if (GO_ButtonExit) GO_ButtonExit->SetActive(false);
        if (GO_ButtonReview) GO_ButtonReview->SetActive(false);
    }
    // The first arrival at the menu only sets the flag; while it stays set, later arrivals take
    // one of the advert branches.
    if (!S_Singleton->bExitMainAd) {
        S_Singleton->SetExitMainAd();
    } else if (S_Singleton->bAdFullFirst) {
        if (S_Singleton->iShowAdFull == 1) S_Singleton->ShowInterstitialAD();
        else S_Singleton->InitAdFull();
    } else {
        S_Singleton->ShowInterstitialAD();
    }
    if (Txt_Privacy) Txt_Privacy->text = S_Singleton->Text("Privacy Policy");
    if (GO_Notice && Txt_Notice && !S_Singleton->sStartupNotice.empty()) {
        // Taking the text out leaves it empty in the Singleton, so the next arrival at the menu
        // does not show the notice again.
        Txt_Notice->text = std::exchange(S_Singleton->sStartupNotice, "");
        GO_Notice->SetActive(true);
    }
}

void MenuController::Update() {
    // While the review popup is open, the back key does not quit from here.
    if (GetEngine().BackPressed() && S_Singleton && !S_Singleton->Popups().IsOpen(Popup::Review)) OnClickExit();
}

void MenuController::OnDestroy() {
    S_Singleton = nullptr;
    SC_Sounds = nullptr;
    GO_WindowReview = GO_ButtonReview = GO_ButtonExit = GO_ButtonOtherGames = GO_Notice = nullptr;
    GO_OrvaneAd1 = GO_OrvaneAd2 = GO_OrvaneAd3 = nullptr;
    Txt_Privacy = Txt_Notice = nullptr;
}

void MenuController::OnClickPlay() {
    if (SC_Sounds) SC_Sounds->PlayGame();
    StartRoutine(CallLoading());
}

Routine MenuController::CallLoading() {
    co_await WaitSeconds(0.5);
    // State 0 is what sends LoadingController to "04.Game", so it must be set before the loading
    // scene opens.
    if (S_Singleton) S_Singleton->SetLoadState(0);
    GetEngine().LoadScene("03.Loading");
}

void MenuController::OnClickExit() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (auto* system = GetEngine().GetPlatform().system) system->Quit();
}

void MenuController::OnClickWindowReview() {
    if (!GO_WindowReview || !S_Singleton) return;
    // Time is stopped only after the check above; otherwise a missing window would leave the game
    // frozen with nothing to close.
    GetEngine().GetTime().timeScale = 0;
    if (SC_Sounds) SC_Sounds->PlayClick();
    GO_WindowReview->SetActive(true);
}

void MenuController::AdvanceOrvaneAds() {
    // The stored number runs through four arrivals: 0 shows no banner and stores 1, 1 shows the
    // first, 2 the second, and 3 shows the third and stores 0. Start has already checked
    // S_Singleton.
    const int a = S_Singleton->GetOrvaneAds();
    GameObject* slot = a == 3 ? GO_OrvaneAd3 : a == 2 ? GO_OrvaneAd2 : a == 1 ? GO_OrvaneAd1 : nullptr;
    if (slot) slot->SetActive(true);
    // a + 1 computed without overflow: a stored value at the top of the range wraps to 0 like any other
    // value past the last slot.
    S_Singleton->SetOrvaneAds(a >= iOrvaneAdsMax ? 0 : a + 1);
}

void MenuController::OnClickOtherGames() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (S_Singleton) OpenDeveloperPage(*S_Singleton);
}

void MenuController::OnClickAd(int iFlag) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (S_Singleton) OpenSiblingGamePage(*S_Singleton, iFlag);
}

void MenuController::OnClickPrivacy() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (S_Singleton) S_Singleton->OpenAddress(S_Singleton->Store().sPrivacyPage);
}

void LoadingController::Start() {
    S_Singleton = Singleton::instance;
    if (S_Singleton) {
        S_Singleton->HideBannerAD();
        S_Singleton->StopMusic();
    }
    StartRoutine(Loading());
}

void LoadingController::OnDestroy() {
    S_Singleton = nullptr;
    Sli_Loading = nullptr;
}

Routine LoadingController::Loading() {
    // Without a Singleton there is no state to read, and the game is the default.
    const bool toGame = !S_Singleton || S_Singleton->iLoadState == 0;
    AsyncLoad* load = GetEngine().LoadSceneAsync(toGame ? "04.Game" : "02.Main");
    if (!load) co_return;
    // Holds the new scene back until the bar has filled.
    load->allowSceneActivation = false;
    double t = 0;
    if (load->IsDone()) co_return;
    co_await NextFrame();
    while (true) {
        t += GetEngine().GetTime().deltaTime;
        const float p = load->Progress();
        // The start of the glide is the bar's present value, read anew each frame, so the steps
        // grow as t does. With the bar at 0.4, progress 0.8 and t 0.25, it moves to 0.5.
        const float v = Sli_Loading ? Sli_Loading->Value() : 0;
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        if (p >= 0.9f) {
            if (Sli_Loading) Sli_Loading->SetValue(Glide(v, 1, k));
            // The exact comparison with 1 is sound because Glide returns its target itself, not a
            // rounded sum, once t reaches 1.
            if (!Sli_Loading || Sli_Loading->Value() == 1) load->allowSceneActivation = true;
        } else {
            if (Sli_Loading) Sli_Loading->SetValue(Glide(v, p, k));
            // Having caught up, the bar starts a new glide from t 0, so the next rise in progress
            // is approached gently and not in one jump.
            if (!Sli_Loading || Sli_Loading->Value() >= load->Progress()) t = 0;
        }
        if (load->IsDone()) co_return;
        co_await NextFrame();
    }
}

}  // namespace velnora
