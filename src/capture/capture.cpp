#include "capture/capture.h"

#include "base/check.h"
#include "capture/capture_editor.h"
#include "capture/permission_check.h"
#include "capture/screenshot_share.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "popups/info_controller.h"
#include "shell/singleton.h"

namespace velnora {

void Capture::Connect(Links links) {
    editor_ = std::move(links.editor);
    SC_Sounds = links.sounds;
    PC_Android = links.bridge;
    SS_Share = links.share;
    if (PC_Android) PC_Android->CP_Capture = this;
}

void Capture::CheckWiring() const {
    const std::pair<const void*, const char*> required[] = {
        {editor_.get(), "editor"},
        {SC_Sounds, "SC_Sounds"},
        {PC_Android, "PC_Android"},
        {SS_Share, "SS_Share"},
        {GO_ButtonFullScreenCancel, "GO_ButtonFullScreenCancel"},
        {GO_ButtonPicture, "GO_ButtonPicture"},
        {GO_ButtonMovie, "GO_ButtonMovie"},
        {GO_ButtonDollPicture, "GO_ButtonDollPicture"},
        {GO_ButtonDollStickers, "GO_ButtonDollStickers"},
        {GO_Flash, "GO_Flash"}};
    for (const auto& [reference, name] : required) Wired(reference, std::string("the capture part's ") + name);
}

void Capture::Start() {
    CheckWiring();
    S_Singleton = Singleton::instance;
    SetupMovieRecorder();
    // Only an Android device is asked; everywhere else the level stays 0.
    const ISystem* system = GetEngine().GetPlatform().system;
    if (PC_Android && system && system->Kind() == PlatformKind::Android) PC_Android->CheckAndroidSDK();
}

void Capture::Update() {
    // A popup over the view (the picture's or the movie's message) takes the key for itself.
    const bool popup = S_Singleton && S_Singleton->Popups().AnyOpen();
    if (bFullScreen && !bPicture && !bMovie && !popup && GetEngine().BackPressed()) OnClickFullScreenCancel();
}

void Capture::OnDestroy() {
    editor_.reset();
    S_Singleton = nullptr;
    SC_Sounds = nullptr;
    PC_Android = nullptr;
    SS_Share = nullptr;
}

GalleryService Capture::Gallery() const {
    return GalleryService(GetEngine().GetPlatform(), PC_Android ? PC_Android->AndroidCall : nullptr, iAndroidSDK);
}

void Capture::WhenPermitted(void (Capture::*process)()) {
    if (Gallery().Permitted()) {
        (this->*process)();
        return;
    }
    if (InfoController* info = editor_ ? editor_->Info() : nullptr) info->FailedPermission();
}

void Capture::ShowCaptureButtons(bool bShown) {
    for (GameObject* o : {GO_ButtonPicture, GO_ButtonMovie, GO_ButtonQrStamp})
        if (o) o->SetActive(bShown);
    // A page does not offer the doll picture: drawn on the page's worker it waits for pictures that never
    // come, and the view would stay without its buttons.
    const bool bDoll = bShown && !GetEngine().GetPlatform().page;
    for (GameObject* o : {GO_ButtonDollPicture, GO_ButtonDollStickers})
        if (o) o->SetActive(bDoll);
}

}  // namespace velnora
