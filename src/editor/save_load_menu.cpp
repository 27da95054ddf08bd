/*
 * Trades the editor's buttons, strip and panels for saving and loading, and brings them back
 * afterwards. OnClickSaveLoad goes straight to InitSaveLoad when the clothes menu is in any state
 * but Closed; otherwise it starts the slide and leaves the rest to CallbackSaveLoad. SaveLoadExit
 * clears bSaveLoad and rebuilds the toolbar from the current category instead of from a stored
 * picture of what was visible before.
 */
#include "shell/sounds_controller.h"
#include "catalogue/colour_zones.h"
#include "editor/game_controller.h"
#include "editor/ui_sprites.h"
#include "engine/game_object.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {
constexpr double kWindowDelaySeconds = 0.2;
}  // namespace

void GameController::HideEditorWidgets() {
    using B = ToolbarButton;
    toolbar_.Show({B::Delete, B::Undo, B::Redo, B::Menu, B::Colour, B::Layer, B::Toggle, B::Mirror, B::Surprise, B::Lock, B::ItemColour},
                  false);
    for (GameObject* o : {colourWindow_.Window(), categoryMenu_.Strip(), categoryMenu_.Area()})
        if (o) o->SetActive(false);
}

void GameController::OnClickSaveLoad() {
    CloseSideMenu();
    if (SC_Sounds) SC_Sounds->PlayClick();
    bSaveLoad = true;
    if (categoryMenu_.State() != ClothesMenu::Closed) {
        HideEditorWidgets();
        if (SL_Controller) SL_Controller->InitSaveLoad();
        return;
    }
    // The window sits where the open clothes menu leaves the doll, so the menu opens first.
    if (GameObject* area = categoryMenu_.Area()) area->SetActive(true);
    // The widgets stay up during the slide; CallbackSaveLoad hides them once the menu is marked
    // open.
    SlideClothesMenu(true, &GameController::CallbackSaveLoad);
}

void GameController::CallbackSaveLoad() {
    // The controller comes in as a parameter, not a capture: a coroutine keeps its parameters in
    // its own frame, while captures would die with the lambda at the end of this statement, before
    // the wait is over.
    StartRoutine([](GameController* self) -> Routine {
        co_await WaitSeconds(kWindowDelaySeconds);
        self->categoryMenu_.SetState(ClothesMenu::Open);
        self->SetUiSprite(self->toolbar_.Button(ToolbarButton::Toggle), ui_sprite::kSlideOpen);
        self->HideEditorWidgets();
        if (self->SL_Controller) self->SL_Controller->InitSaveLoad();
    }(this));
}

void GameController::SaveLoadExit() {
    bSaveLoad = false;
    const int c = iCurrentCategory;
    using B = ToolbarButton;
    toolbar_.Show({B::Delete}, true);
    toolbar_.Show({B::Undo, B::Redo}, IsSingle(c));
    toolbar_.Show({B::Menu}, true);
    if (HasColourPanel(c)) {
        toolbar_.Show({B::Colour}, true);
        // HideEditorWidgets deactivates the window whether or not it was open, so only one that
        // still counts as open comes back.
        if (colourWindow_.Window() && colourWindow_.IsOpen()) colourWindow_.Window()->SetActive(true);
    }
    if (TabLayer(c) != LayerSwitch::None) toolbar_.Show({B::Layer}, true);
    toolbar_.Show({B::Lock}, CategoryMenu::Lockable(c));
    toolbar_.Show({B::ItemColour}, HasColourZones(c));
    toolbar_.Show({B::Toggle, B::Mirror, B::Surprise}, true);
    for (GameObject* o : {categoryMenu_.Strip(), categoryMenu_.Area()})
        if (o) o->SetActive(true);
    ResetUndoRedo();
}

}  // namespace velnora
