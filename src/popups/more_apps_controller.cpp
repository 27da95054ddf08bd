/*
 * Fills the three game rows in the player's language and opens a game's page on a press;
 * ChangeTitle runs on each opening, so a language changed in between shows the next time.
 */
#include "popups/more_apps_controller.h"

#include "shell/cross_promotion.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"

namespace velnora {

void MoreAppsController::OnEnable() {
    PopupController::OnEnable();  // the backdrop and the entrance
    ChangeTitle();
    if (SR_Contents) SR_Contents->inertia = false;
}

void MoreAppsController::CallbackOpenWindow() {
    if (SR_Contents) SR_Contents->inertia = true;
}

// Row i shows games[i], so the store list must hold at least three games. A row text that was not
// set is skipped, and without the Singleton the texts stay as they were.
void MoreAppsController::ChangeTitle() {
    if (!S_Singleton) return;
    const int language = S_Singleton->iLanguage;
    const auto& games = S_Singleton->Store().games;
    Text* titles[3] = {Txt_Title1, Txt_Title2, Txt_Title3};
    Text* buttons[3] = {Txt_Button1, Txt_Button2, Txt_Button3};
    const std::string& label = S_Singleton->Text("Play Now");
    for (std::size_t i = 0; i < 3; ++i) {
        if (titles[i]) titles[i]->text = games[i].Title(language);
        if (buttons[i]) buttons[i]->text = label;
    }
}

void MoreAppsController::OnClickAd(int iFlag) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (S_Singleton) OpenSiblingGamePage(*S_Singleton, iFlag);
}

void MoreAppsController::OnDestroy() {
    PopupController::OnDestroy();
    SR_Contents = nullptr;
    Txt_Title1 = Txt_Title2 = Txt_Title3 = nullptr;
    Txt_Button1 = Txt_Button2 = Txt_Button3 = nullptr;
}

}  // namespace velnora
