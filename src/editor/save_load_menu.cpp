#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "editor/ui_sprites.h"
#include "engine/game_object.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {
constexpr double kWindowDelaySeconds = 0.2;
}  // namespace

void GameController::HideEditorWidgets() {
    for (GameObject* o : {GO_ButtonDelete, GO_ButtonUndo, GO_ButtonRedo, GO_ButtonMenu, GO_WindowColor, GO_ButtonColor,
                          GO_ButtonLayer, GO_ButtonToggle, GO_ButtonMirror, GO_ButtonSurprise, GO_ButtonLock, GO_MenuCategory,
                          GO_MenuClothes})
        if (o) o->SetActive(false);
}

void GameController::OnClickSaveLoad() {
    CloseSideMenu();
    if (SC_Sounds) SC_Sounds->PlayClick();
    bSaveLoad = true;
    if (iMenuClothes != 0) {
        HideEditorWidgets();
        if (SL_Controller) SL_Controller->InitSaveLoad();
        return;
    }
    // The window sits where the open clothes menu leaves the doll, so the menu opens first.
    if (GO_MenuClothes) GO_MenuClothes->SetActive(true);
    SlideClothesMenu(true, &GameController::CallbackSaveLoad);
}

void GameController::CallbackSaveLoad() {
    StartRoutine([](GameController* self) -> Routine {
        co_await WaitSeconds(kWindowDelaySeconds);
        self->iMenuClothes = 1;
        self->SetUiSprite(self->GO_ButtonToggle, ui_sprite::kSlideOpen);
        self->HideEditorWidgets();
        if (self->SL_Controller) self->SL_Controller->InitSaveLoad();
    }(this));
}

void GameController::SaveLoadExit() {
    bSaveLoad = false;
    const int c = iCurrentCategory;
    if (GO_ButtonDelete) GO_ButtonDelete->SetActive(true);
    if (GO_ButtonUndo) GO_ButtonUndo->SetActive(IsSingle(c));
    if (GO_ButtonRedo) GO_ButtonRedo->SetActive(IsSingle(c));
    if (GO_ButtonMenu) GO_ButtonMenu->SetActive(true);
    if (HasColourPanel(c)) {
        if (GO_ButtonColor) GO_ButtonColor->SetActive(true);
        if (GO_WindowColor && bColorToggle) GO_WindowColor->SetActive(true);
    }
    if (TabLayer(c) != LayerSwitch::None && GO_ButtonLayer) GO_ButtonLayer->SetActive(true);
    if (GO_ButtonLock) GO_ButtonLock->SetActive(Lockable(c));
    for (GameObject* o : {GO_ButtonToggle, GO_ButtonMirror, GO_ButtonSurprise, GO_MenuCategory, GO_MenuClothes})
        if (o) o->SetActive(true);
    ResetUndoRedo();
}

}  // namespace velnora
