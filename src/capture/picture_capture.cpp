#include <ctime>

#include "shell/sounds_controller.h"
#include "capture/permission_check.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/media/jpeg_encoder.h"
#include "popups/info_controller.h"

namespace velnora {

namespace {
constexpr int kLastFolderApi = 28;  // up to this API level pictures go straight into a folder

bool OnAndroid(const Platform& platform) { return platform.system && platform.system->Kind() == PlatformKind::Android; }
}  // namespace

std::string TimeStamp(long long when) {
    const std::time_t seconds = static_cast<std::time_t>(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

std::string ExternalStorageFolder(const std::string& sDataDir, const std::string& sFolder) {
    return sDataDir.substr(0, sDataDir.find("/Android")) + "/" + sFolder;
}

void GameController::OnClickPicture() {
    const Platform& platform = GetEngine().GetPlatform();
    const bool addOnly = platform.system && platform.system->Kind() == PlatformKind::Ios;
    if (platform.gallery && platform.gallery->CheckPermission(addOnly) == MediaPermission::Granted) {
        ProcessPicture();
        return;
    }
    if (platform.gallery) platform.gallery->RequestPermission(false);
    if (InfoController* info = Info()) info->FailedPermission();
}

void GameController::ProcessPicture() {
    bPicture = true;
    if (SC_Sounds) SC_Sounds->PlayCamera();
    if (GO_Flash) GO_Flash->SetActive(true);
    ShowCaptureButtons(false);
    StartRoutine(TakePicture(PictureFolder()));
}

std::string GameController::PictureFolder() {
    const Platform& platform = GetEngine().GetPlatform();
    const std::string sDataDir = platform.files ? platform.files->DataDir() : "";
    if (!OnAndroid(platform)) {
        // The desktop's gallery is this folder of the data folder; the App Store build keeps the
        // picture in the data folder itself.
        const bool ios = platform.system && platform.system->Kind() == PlatformKind::Ios;
        return ios ? sDataDir : sDataDir + "/Velnora/Pictures";
    }
    if (iAndroidSDK <= kLastFolderApi) return ExternalStorageFolder(sDataDir, "Velnora/Pictures");
    return "";
}

Routine GameController::TakePicture(std::string sPath) {
    if (auto* flash = GO_Flash ? GO_Flash->GetComponent<Image>() : nullptr) flash->color = {1, 1, 1, 1};
    co_await WaitSeconds(0.05);
    if (GO_Flash) GO_Flash->SetActive(false);
    co_await EndOfFrame();
    const Platform& platform = GetEngine().GetPlatform();
    const std::string sStamp = TimeStamp(platform.system ? platform.system->Now() : std::time(nullptr));
    const std::string sFilePath = sPath + "/" + sStamp + ".jpg";
    const bool direct = iAndroidSDK <= kLastFolderApi;
    bool stored = false;
    {  // the screen and its JPG are released before the wait
        const Bytes jpg = platform.renderer ? EncodeJpeg(platform.renderer->ReadScreen()) : Bytes{};
        if (jpg.empty()) {
            stored = false;
        } else if (direct) {
            stored = platform.gallery && platform.gallery->Save(jpg, sPath, sStamp, ".jpg", MediaKind::Image);
        } else if (PC_Android && PC_Android->AndroidCall) {
            // The plugin stores the picture on its own and reports nothing back.
            PC_Android->SaveImageAndroid(sStamp + ".jpg", jpg);
            stored = true;
        }
    }
    co_await WaitSeconds(1);
    // The media scanner's answer does not matter: the file is in its folder either way.
    if (stored && direct && OnAndroid(platform)) platform.gallery->ScanFile("file://" + sFilePath);
    FinishPicture(stored);
}

void GameController::FinishPicture(bool stored) {
    bPicture = false;
    ShowCaptureButtons(true);
    InfoController* info = Info();
    if (!info) return;
    // A picture that could not be stored is reported as such, never as saved.
    if (stored) info->CompletePicture();
    else info->FailedPermission();
}

}  // namespace velnora
