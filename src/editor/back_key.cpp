/*
 * Closes at most one editor panel per call, trying the side menu, the tool strip and the colour
 * window in that order. It does nothing while a popup, a capture, bSaveLoad or the item colour
 * panel has precedence.
 */
#include "editor/back_key.h"

#include "capture/capture.h"
#include "editor/game_controller.h"
#include "editor/item_colour_panel.h"
#include "editor/piece_tools.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "shell/singleton.h"

namespace velnora {

void CloseEditorPanel(GameController& gc) {
    if (gc.S_Singleton && gc.S_Singleton->Popups().AnyOpen()) return;
    if ((gc.CP_Capture && gc.CP_Capture->InUse()) || gc.bSaveLoad) return;
    // The item colour panel, over everything here, takes the key itself.
    const GameObject* colours = gc.GetEngine().Find("ItemColourPanel");
    // A missing object or component counts as a closed panel.
    if (const auto* panel = colours ? colours->GetComponent<ItemColourPanel>() : nullptr; panel && panel->IsOpen()) return;
    const GameObject* tools = gc.GetEngine().Find("PieceTools");
    auto* strip = tools ? tools->GetComponent<PieceTools>() : nullptr;
    // With the menu and the strip both open, this call handles the menu and leaves the strip for
    // the next.
    if (gc.GetSideMenu().IsOpen())
        gc.OnClickMenu();
    else if (strip && strip->IsOpen())
        strip->Close();
    else if (gc.GetColourWindow().IsOpen())
        gc.OnClickColor();
}

}  // namespace velnora
