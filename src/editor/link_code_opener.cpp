/*
 * Polls the page on every update for an outfit code, tries it on the doll and reports the result
 * in a popup. The screen must be free and the page present before a code is taken, and an empty
 * code ends the update quietly.
 */
#include "editor/link_code_opener.h"

#include "capture/capture.h"
#include "editor/game_controller.h"
#include "editor/outfit_code_wear.h"
#include "engine/engine.h"
#include "platform/page.h"
#include "popups/info_controller.h"
#include "shell/singleton.h"

namespace velnora {

namespace {

const char* Told(WearAnswer answer) {
    switch (answer) {
        case WearAnswer::Worn:
            return "The outfit of the link is on the doll now.";
        case WearAnswer::Newer:
            return "This code was made by a newer version of the game.\nUpdate the game to wear it.";
        case WearAnswer::UnknownItem:
            return "This code has clothes this version of the game does not have.";
        case WearAnswer::NotACode:
            break;
    }
    // Reached by the break above, and by a value that no case names.
    return "This is not an outfit code, or a character is wrong.";
}

}  // namespace

void LinkCodeOpener::Update() {
    IPage* page = GetEngine().GetPlatform().page;
    // Not while a popup (the first start's tutorial), the save/load window or the full-screen view has
    // the screen: the code waits for the editor.
    const bool popup = gc_.S_Singleton && gc_.S_Singleton->Popups().AnyOpen();
    // Tested before the code is taken, so a code that has to wait stays with the page.
    if (!page || popup || gc_.bSaveLoad || (gc_.CP_Capture && gc_.CP_Capture->InUse())) return;
    const std::string code = page->TakeLinkCode();
    if (code.empty()) return;
    const WearAnswer answer = WearOutfitCode(gc_, code);
    if (InfoController* info = gc_.Info()) info->TellOpenedPicture(Told(answer), answer == WearAnswer::Worn);
}

}  // namespace velnora
