/*
 * Switches the editor to a full-screen view of the doll and back. Going in hides the editing
 * controls and slides the doll; the callback at the slide's end shows the cancel button and, for a
 * share, asks for the screenshot. Cancelling slides the doll back and then brings back the
 * controls that suit the current category.
 */
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kDollOpen = 155, kDollClosed = 30;

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void GameController::OnClickFullScreen() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    bFullScreen = true;
    CloseSideMenu();
    // A share passes through the same full screen, but does not bring up the capture buttons.
    if (!bShare) {
        ShowCaptureButtons(true);
        ShowDollStickers();
    }
    for (GameObject* o : {GO_ButtonDelete, GO_ButtonUndo, GO_ButtonRedo, GO_ButtonMenu, GO_WindowColor, GO_ButtonColor,
                          GO_ButtonLayer, GO_ButtonToggle, GO_ButtonMirror, GO_ButtonSurprise, GO_ButtonLock, GO_MenuCategory,
                          GO_MenuClothes})
        Show(o, false);
    if (S_Singleton) S_Singleton->HideBannerAD();
    Show(GO_BannerAds, false);
    if (iMenuClothes == 1 && GO_GameObjects) {
        GetEngine().Tweens().LocalMoveY(*GO_GameObjects, kDollClosed, kSlideSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
            CallbackFullScreen();
        });
    } else {
        StartRoutine(ShareCoroutine());
    }
}

void GameController::CallbackFullScreen() {
    Show(GO_ButtonFullScreenCancel, true);
    // Asked for only after the slide, so the doll is at its resting height.
    if (bShare) RequestShareScreenshot();
}

void GameController::OnClickFullScreenCancel() {
    // A capture has to finish first: its finish shows the capture buttons again, which would then
    // sit over the editor.
    if (bPicture || bMovie) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    ShowCaptureButtons(false);
    if (S_Singleton) S_Singleton->ShowBannerAD();
    Show(GO_BannerAds, true);
    if (iMenuClothes == 1 && GO_GameObjects) {
        GetEngine().Tweens().LocalMoveY(*GO_GameObjects, kDollOpen, kSlideSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
            CallbackFullScreenCancel();
        });
    } else {
        CallbackFullScreenCancel();
    }
}

void GameController::CallbackFullScreenCancel() {
    bFullScreen = false;
    Show(GO_ButtonFullScreenCancel, false);
    Show(GO_ButtonDelete, true);
    ShowUndoButtons();
    Show(GO_ButtonMenu, true);
    // Worked out anew from the current category; the colour window returns only if bColorToggle is
    // set.
    if (HasColourPanel(iCurrentCategory)) {
        if (bColorToggle) Show(GO_WindowColor, true);
        Show(GO_ButtonColor, true);
    }
    if (LayerValue(iCurrentCategory)) Show(GO_ButtonLayer, true);
    Show(GO_ButtonLock, Lockable(iCurrentCategory));
    for (GameObject* o : {GO_ButtonToggle, GO_ButtonMirror, GO_ButtonSurprise, GO_MenuCategory, GO_MenuClothes}) Show(o, true);
}

}  // namespace velnora
