#include <ctime>
#include <memory>
#include <optional>

#include "capture/capture.h"
#include "capture/capture_editor.h"
#include "capture/picture_cargo.h"
#include "capture/qr_stamp.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/media/jpeg_encoder.h"
#include "popups/info_controller.h"
#include "shell/sounds_controller.h"

namespace velnora {

void Capture::OnClickPicture() { WhenPermitted(&Capture::ProcessPicture); }

void Capture::ProcessPicture() {
    bPicture = true;
    if (SC_Sounds) SC_Sounds->PlayCamera();
    if (GO_Flash) GO_Flash->SetActive(true);
    ShowCaptureButtons(false);
    StartRoutine(TakePicture(Gallery().Folder(MediaKind::Image)));
}

Routine Capture::TakePicture(std::string sPath) {
    if (auto* flash = GO_Flash ? GO_Flash->GetComponent<Image>() : nullptr) flash->color = {1, 1, 1, 1};
    co_await WaitSeconds(0.05);
    if (GO_Flash) GO_Flash->SetActive(false);
    // This step's frame without the view's leave button, which the player still sees; the picture
    // comes once the frame is drawn (kept apart from the routine, which a scene change may end first).
    const Platform& platform = GetEngine().GetPlatform();
    auto shot = std::make_shared<std::optional<ImageRgb>>();
    if (platform.renderer)
        GetEngine().CaptureFrame({GO_ButtonFullScreenCancel}, [shot](ImageRgb picture) { *shot = std::move(picture); });
    else
        *shot = ImageRgb{};
    co_await EndOfFrame();
    while (!*shot) co_await NextFrame();
    const std::string sStamp = TimeStamp(platform.system ? platform.system->Now() : std::time(nullptr));
    const GalleryService gallery = Gallery();
    GalleryService::Stored stored = GalleryService::Stored::No;
    {  // the picture and its JPG are released before the wait
        const PictureCargo cargo = editor_ ? PictureCargo::CodeOf(*editor_) : PictureCargo{};
        Bytes jpg;
        if (ImageRgb& picture = shot->value(); picture.width > 0) {
            if (cargo.code && QrStampOn()) StampQr(picture, *cargo.code);
            jpg = CarryInJpeg(EncodeJpeg(picture), cargo);
        }
        shot->reset();
        stored = gallery.Store(jpg, sPath, sStamp, ".jpg", MediaKind::Image);
    }
    co_await WaitSeconds(1);
    gallery.Announce(stored, sPath + "/" + sStamp + ".jpg");
    FinishPicture(stored != GalleryService::Stored::No);
}

void Capture::FinishPicture(bool stored) {
    bPicture = false;
    ShowCaptureButtons(true);
    InfoController* info = editor_ ? editor_->Info() : nullptr;
    if (!info) return;
    // A picture that could not be stored is reported as such, never as saved.
    if (stored) info->CompletePicture();
    else info->FailedPermission();
}

}  // namespace velnora
