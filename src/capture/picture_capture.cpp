#include <ctime>

#include "app/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/media/jpeg_encoder.h"
#include "popups/info_controller.h"

namespace velnora {

std::string TimeStamp(long long when) {
    const std::time_t seconds = static_cast<std::time_t>(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

void GameController::OnClickPicture() {
    // The desktop has no gallery permission to ask for: the picture goes into the game's own folder.
    ProcessPicture();
}

void GameController::ProcessPicture() {
    bPicture = true;
    if (SC_Sounds) SC_Sounds->PlayCamera();
    if (GO_Flash) GO_Flash->SetActive(true);
    if (GO_ButtonPicture) GO_ButtonPicture->SetActive(false);
    if (GO_ButtonMovie) GO_ButtonMovie->SetActive(false);
    IFileSystem* files = GetEngine().GetPlatform().files;
    StartRoutine(TakePicture(files ? files->DataDir() + "/Velnora/Pictures" : ""));
}

Routine GameController::TakePicture(std::string sPath) {
    if (auto* flash = GO_Flash ? GO_Flash->GetComponent<Image>() : nullptr) flash->color = {1, 1, 1, 1};
    co_await WaitSeconds(0.05);
    if (GO_Flash) GO_Flash->SetActive(false);
    co_await EndOfFrame();
    const Platform& platform = GetEngine().GetPlatform();
    bool stored = false;
    if (platform.renderer && platform.files) {
        const std::string sFilePath = sPath + "/" + TimeStamp(std::time(nullptr)) + ".jpg";
        const Bytes jpg = EncodeJpeg(platform.renderer->ReadScreen());
        stored = !jpg.empty() && platform.files->MakeDirs(sPath) && platform.files->WriteFileAtomic(sFilePath, jpg);
    }
    co_await WaitSeconds(1);
    FinishPicture(stored);
}

void GameController::FinishPicture(bool stored) {
    bPicture = false;
    if (GO_ButtonPicture) GO_ButtonPicture->SetActive(true);
    if (GO_ButtonMovie) GO_ButtonMovie->SetActive(true);
    InfoController* info = Info();
    if (!info) return;
    // A picture that could not be written is reported as such, never as saved.
    if (stored) info->CompletePicture();
    else info->FailedPermission();
}

}  // namespace velnora
