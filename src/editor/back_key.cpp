#include "editor/back_key.h"

#include "capture/capture.h"
#include "editor/game_controller.h"
#include "shell/singleton.h"

namespace velnora {

void CloseEditorPanel(GameController& gc) {
    if (gc.S_Singleton && gc.S_Singleton->Popups().AnyOpen()) return;
    if ((gc.CP_Capture && gc.CP_Capture->InUse()) || gc.GetSaveLoad()) return;
    if (gc.GetSideMenu().IsOpen())
        gc.OnClickMenu();
    else if (gc.GetColourWindow().IsOpen())
        gc.OnClickColor();
}

}  // namespace velnora
