#include "capture/capture.h"
#include "capture/capture_editor.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "shell/sounds_controller.h"

namespace velnora {

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kDollOpen = 155, kDollClosed = 30;

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void Capture::OnClickFullScreen() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    bFullScreen = true;
    editor_->CloseSideMenu();
    if (!bShare) {
        ShowCaptureButtons(true);
        ShowDollStickers();
        ShowQrStamp();
    }
    editor_->HideEditorWidgets();
    editor_->ShowBanner(false);
    GameObject* doll = editor_->DollGroup();
    if (editor_->ClothesMenuOpen() && doll) {
        GetEngine().Tweens().LocalMoveY(*doll, kDollClosed, kSlideSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
            CallbackFullScreen();
        });
    } else {
        StartRoutine(ShareCoroutine());
    }
}

void Capture::CallbackFullScreen() {
    Show(GO_ButtonFullScreenCancel, true);
    if (bShare) RequestShareScreenshot();
}

void Capture::OnClickFullScreenCancel() {
    if (bPicture || bMovie) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    ShowCaptureButtons(false);
    editor_->ShowBanner(true);
    GameObject* doll = editor_->DollGroup();
    if (editor_->ClothesMenuOpen() && doll) {
        GetEngine().Tweens().LocalMoveY(*doll, kDollOpen, kSlideSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
            CallbackFullScreenCancel();
        });
    } else {
        CallbackFullScreenCancel();
    }
}

void Capture::CallbackFullScreenCancel() {
    bFullScreen = false;
    Show(GO_ButtonFullScreenCancel, false);
    editor_->ShowEditorWidgets();
}

}  // namespace velnora
