#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "catalogue/colour_zones.h"
#include "editor/game_controller.h"
#include "editor/ui_sprites.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {
constexpr double kWindowDelaySeconds = 0.2;
}  // namespace

void GameController::OnClickSaveLoad() {
    GetSideMenu().Close();
    if (SC_Sounds) SC_Sounds->PlayClick();
    bSaveLoad = true;
    if (GetCategoryMenu().State() != ClothesMenu::Closed) {
        menus_.HideWidgets();
        if (SL_Controller) SL_Controller->InitSaveLoad();
        return;
    }
    // The window sits where the open clothes menu leaves the doll, so the menu opens first.
    if (GameObject* area = GetCategoryMenu().Area()) area->SetActive(true);
    menus_.Slide(GetEngine().Tweens(), GO_GameObjects, true, S_Singleton,
                 [this] { CallbackSaveLoad(); });
}

void GameController::CallbackSaveLoad() {
    StartRoutine([](GameController* self) -> Routine {
        co_await WaitSeconds(kWindowDelaySeconds);
        self->GetCategoryMenu().SetState(ClothesMenu::Open);
        self->Ui().Show(self->GetToolbar().Button(ToolbarButton::Toggle), ui_sprite::kSlideOpen);
        self->menus_.HideWidgets();
        if (self->SL_Controller) self->SL_Controller->InitSaveLoad();
    }(this));
}

void GameController::SaveLoadExit() {
    bSaveLoad = false;
    menus_.ShowWidgets(iCurrentCategory);
    GetToolbar().Show({ToolbarButton::Undo, ToolbarButton::Redo}, IsSingle(iCurrentCategory));
    undo_.Clear();
}

}  // namespace velnora
