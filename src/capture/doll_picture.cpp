#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>
#include <system_error>
#include <thread>

#include "capture/capture.h"
#include "capture/capture_editor.h"
#include "capture/picture_cargo.h"
#include "capture/qr_stamp.h"
#include "engine/cutout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/png.h"
#include "popups/info_controller.h"
#include "shell/look.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"

namespace velnora {

namespace {
constexpr float kDollDensity = 2;  // the doll picture is drawn from the 2x pictures at any screen density
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;  // a browser build without threads cannot start one (nor catch the refusal)
#else
constexpr bool kThreads = true;
#endif

// The doll picture's pixels as a PNG with its cargo, or nothing when nothing could be drawn or a
// picture file read.
Bytes DrawDollPicture(const CutoutPlan& plan, const IFileSystem* files, const PictureCargo& cargo) {
    if (!files) return {};
    std::optional<ImageRgba> image = DrawCutout(plan, *files, Capture::kDollPictureMargin, nullptr, DollPictureReaders());
    if (!image) return {};
    if (cargo.qrStamp && cargo.code) StampQr(*image, *cargo.code);
    return CarryInPng(EncodePng(*image), cargo);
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

void Capture::OnClickDollStickers() {
    if (bPicture || bMovie || !S_Singleton) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    S_Singleton->bDollStickers = !S_Singleton->bDollStickers;
    ShowDollStickers();
}

void Capture::ShowDollStickers() {
    auto* image = GO_ButtonDollStickers ? GO_ButtonDollStickers->GetComponent<Image>() : nullptr;
    const bool on = S_Singleton && S_Singleton->bDollStickers;
    if (const Sprite* sprite = image ? look::Ui(GetEngine(), on ? "DollStickersOn" : "DollStickersOff") : nullptr)
        image->sprite = sprite;
}

void Capture::OnClickDollPicture() {
    if (bPicture || bMovie) return;
    // The same permission check as a picture's: any answer but Granted asks in full and stores nothing.
    WhenPermitted(&Capture::ProcessDollPicture);
}

CutoutPlan Capture::PlanDollPicture() const {
    std::vector<const GameObject*> without;
    if (!S_Singleton || !S_Singleton->bDollStickers) without = editor_->StickerGroups();
    // The background is not in the doll's group: the picture never has it.
    GameObject* doll = editor_->DollGroup();
    return doll ? PlanCutout(GetEngine(), *doll, without, kDollDensity) : CutoutPlan{};
}

void Capture::ProcessDollPicture() {
    if (bPicture || bMovie) return;
    bPicture = true;
    if (SC_Sounds) SC_Sounds->PlayCamera();
    ShowCaptureButtons(false);
    const Platform& platform = GetEngine().GetPlatform();
    const std::string sStamp = TimeStamp(platform.system ? platform.system->Now() : std::time(nullptr));
    // Planned now, as the doll is on screen; drawn away from the scene.
    auto cargo = std::make_shared<PictureCargo>(PictureCargo::SceneOf(*editor_));
    cargo->qrStamp = QrStampOn();
    StartRoutine(MakeDollPicture(Gallery().Folder(MediaKind::Image), sStamp,
                                 std::make_shared<CutoutPlan>(PlanDollPicture()), std::move(cargo)));
}

Routine Capture::MakeDollPicture(std::string sPath, std::string sStamp, std::shared_ptr<CutoutPlan> plan,
                                 std::shared_ptr<PictureCargo> cargo) {
    const IFileSystem* files = GetEngine().GetPlatform().files;
    Bytes png;
    std::future<Bytes> work;
    if (bDollPictureThread && kThreads) {
        try {
            work = std::async(std::launch::async, [plan, files, cargo] { return DrawDollPicture(*plan, files, *cargo); });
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
        png = DrawDollPicture(*plan, files, *cargo);
    }
    plan.reset();
    const GalleryService gallery = Gallery();
    const GalleryService::Stored stored = gallery.Store(png, sPath, sStamp, ".png", MediaKind::Image);
    gallery.Announce(stored, sPath + "/" + sStamp + ".png");
    FinishDollPicture(stored != GalleryService::Stored::No);
}

void Capture::FinishDollPicture(bool stored) {
    bPicture = false;
    ShowCaptureButtons(true);
    InfoController* info = editor_ ? editor_->Info() : nullptr;
    if (!info) return;
    // A picture that could not be drawn or stored is reported as such, never as saved.
    if (stored) info->CompleteDollPicture();
    else info->FailDollPicture();
}

}  // namespace velnora
