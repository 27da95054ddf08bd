/*
 * Takes the editor into the full-screen view and back. Each way has two halves: the click handler
 * changes the widgets and may start the doll's slide, and a callback finishes once the doll has
 * arrived. bFullScreen is set at the start of entering and cleared at the end of leaving, so
 * InUse() holds throughout both slides.
 */
#include "capture/capture.h"
#include "capture/capture_editor.h"

#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "shell/doll_stage.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"

namespace velnora {

namespace {
constexpr float kSlideSeconds = 0.3f;

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// `menuOpen` is the stage to slide to, not the present state: entering passes false although the
// menu is open. Reduced motion makes the slide take 0 seconds, but `done` is still what carries
// the work on.
void MoveDoll(Engine& engine, const Singleton* singleton, GameObject& doll, bool menuOpen, std::function<void()> done) {
    const DollStage stage = DollStageFor(menuOpen, singleton && singleton->ShowsBannerBand());
    const float seconds = singleton && singleton->ReducedMotion() ? 0 : kSlideSeconds;
    SlideDoll(engine.Tweens(), doll, stage, seconds).OnComplete(std::move(done));
}
}  // namespace

void Capture::OnClickFullScreen() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    bFullScreen = true;
    editor_->CloseSideMenu();
    // A share enters the view too, but does not bring up the capture buttons.
    if (!bShare) {
        ShowCaptureButtons(true);
        ShowDollStickers();
        ShowQrStamp();
    }
    editor_->HideEditorWidgets();
    editor_->ShowBanner(false);
    GameObject* doll = editor_->DollGroup();
    // Asked here and on leaving while the editor's widgets are hidden, so the answer must tell
    // whether the menu is open, not whether it is visible.
    if (editor_->ClothesMenuOpen() && doll) {
        MoveDoll(GetEngine(), S_Singleton, *doll, false, [this] { CallbackFullScreen(); });
    } else {
        StartRoutine(ShareCoroutine());
    }
}

// The Back button appears only now, so the view cannot be left in the middle of the slide.
void Capture::CallbackFullScreen() {
    Show(GO_ButtonFullScreenCancel, true);
    if (bShare) RequestShareScreenshot();
}

void Capture::OnClickFullScreenCancel() {
    // FinishDollPicture and FinishMovie show the capture buttons again; leaving earlier would put
    // them over the editor.
    if (bPicture || bMovie) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    ShowCaptureButtons(false);
    editor_->ShowBanner(true);
    GameObject* doll = editor_->DollGroup();
    if (editor_->ClothesMenuOpen() && doll) {
        MoveDoll(GetEngine(), S_Singleton, *doll, true, [this] { CallbackFullScreenCancel(); });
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
