#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>
#include <system_error>
#include <thread>

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "capture/permission_check.h"
#include "editor/game_controller.h"
#include "engine/cutout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/png.h"
#include "platform/gallery.h"
#include "popups/info_controller.h"

namespace velnora {

namespace {
constexpr int kLastFolderApi = 28;  // up to this API level pictures go straight into a folder
constexpr float kDollDensity = 2;   // the doll picture is drawn from the 2x pictures at any screen density
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;  // a browser build without threads cannot start one (nor catch the refusal)
#else
constexpr bool kThreads = true;
#endif

bool OnAndroid(const Platform& platform) { return platform.system && platform.system->Kind() == PlatformKind::Android; }

// The doll picture's pixels as a PNG, or nothing when nothing could be drawn or a picture file read.
Bytes DrawDollPicture(const CutoutPlan& plan, const IFileSystem* files) {
    if (!files) return {};
    std::optional<ImageRgba> image = DrawCutout(plan, *files, GameController::kDollPictureMargin, nullptr, DollPictureReaders());
    return image ? EncodePng(*image) : Bytes{};
}
}  // namespace

int DollPictureReaders() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    // Reading the pages is most of the work; one core stays with the game.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
#endif
}

void GameController::ShowCaptureButtons(bool bShown) {
    for (GameObject* o : {GO_ButtonPicture, GO_ButtonMovie, GO_ButtonDollPicture, GO_ButtonDollStickers})
        if (o) o->SetActive(bShown);
}

void GameController::OnClickDollStickers() {
    if (bPicture || bMovie || !S_Singleton) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    S_Singleton->bDollStickers = !S_Singleton->bDollStickers;
    ShowDollStickers();
}

void GameController::ShowDollStickers() {
    const bool on = S_Singleton && S_Singleton->bDollStickers;
    SetUiSprite(GO_ButtonDollStickers, on ? "DollStickersOn" : "DollStickersOff");
}

void GameController::OnClickDollPicture() {
    if (bPicture || bMovie) return;
    // The same permission check as a picture's: any answer but Granted asks in full and stores nothing.
    const Platform& platform = GetEngine().GetPlatform();
    const bool addOnly = platform.system && platform.system->Kind() == PlatformKind::Ios;
    if (platform.gallery && platform.gallery->CheckPermission(addOnly) == MediaPermission::Granted) {
        ProcessDollPicture();
        return;
    }
    if (platform.gallery) platform.gallery->RequestPermission(false);
    if (InfoController* info = Info()) info->FailedPermission();
}

CutoutPlan GameController::PlanDollPicture() {
    std::vector<const GameObject*> without;
    if (!S_Singleton || !S_Singleton->bDollStickers)
        without = {GO_EtcBack, GO_SpeechBubble, GO_Pet, GO_EtcFront, GO_Font};
    // The background is not in the doll's group: the picture never has it.
    return GO_GameObjects ? PlanCutout(GetEngine(), *GO_GameObjects, without, kDollDensity) : CutoutPlan{};
}

void GameController::ProcessDollPicture() {
    if (bPicture || bMovie) return;
    bPicture = true;
    bDollPicture = true;
    if (SC_Sounds) SC_Sounds->PlayCamera();
    ShowCaptureButtons(false);
    const Platform& platform = GetEngine().GetPlatform();
    const std::string sStamp = TimeStamp(platform.system ? platform.system->Now() : std::time(nullptr));
    // Planned now, as the doll is on screen; drawn away from the scene.
    StartRoutine(MakeDollPicture(PictureFolder(), sStamp, std::make_shared<CutoutPlan>(PlanDollPicture())));
}

Routine GameController::MakeDollPicture(std::string sPath, std::string sStamp, std::shared_ptr<CutoutPlan> plan) {
    const Platform& platform = GetEngine().GetPlatform();
    const IFileSystem* files = platform.files;
    Bytes png;
    std::future<Bytes> work;
    if (bDollPictureThread && kThreads) {
        try {
            work = std::async(std::launch::async, [plan, files] { return DrawDollPicture(*plan, files); });
        } catch (const std::system_error&) {
            // No thread to be had: drawn here instead.
        }
    }
    // The shutter's white flash, as a picture has, while the work goes on.
    if (GO_Flash) {
        if (auto* flash = GO_Flash->GetComponent<Image>()) flash->color = {1, 1, 1, 1};
        GO_Flash->SetActive(true);
    }
    co_await WaitSeconds(0.05);
    if (GO_Flash) GO_Flash->SetActive(false);
    if (work.valid()) {
        while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
        png = work.get();
    } else {
        png = DrawDollPicture(*plan, files);
    }
    plan.reset();
    const bool direct = iAndroidSDK <= kLastFolderApi;
    bool stored = false;
    if (png.empty()) {
        stored = false;
    } else if (direct) {
        stored = platform.gallery && platform.gallery->Save(png, sPath, sStamp, ".png", MediaKind::Image);
    } else if (PC_Android && PC_Android->AndroidCall) {
        // The plugin stores the picture on its own and reports nothing back.
        PC_Android->SaveImageAndroid(sStamp + ".png", png);
        stored = true;
    }
    // The media scanner's answer does not matter: the file is in its folder either way.
    if (stored && direct && OnAndroid(platform)) platform.gallery->ScanFile("file://" + sPath + "/" + sStamp + ".png");
    FinishDollPicture(stored);
}

void GameController::FinishDollPicture(bool stored) {
    bPicture = false;
    bDollPicture = false;
    ShowCaptureButtons(true);
    InfoController* info = Info();
    if (!info) return;
    // A picture that could not be drawn or stored is reported as such, never as saved.
    if (stored) info->CompleteDollPicture();
    else info->FailDollPicture();
}

}  // namespace velnora
