#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class ScrollRect;
class Text;

// The more-games popup of the editor: the maker's three other games in a scroll list, each with its
// icon, its title in the current language and a "Play Now" button that opens its store page.
class MoreAppsController : public PopupController {
public:
    ScrollRect* SR_Contents = nullptr;
    Text *Txt_Title1 = nullptr, *Txt_Title2 = nullptr, *Txt_Title3 = nullptr;
    Text *Txt_Button1 = nullptr, *Txt_Button2 = nullptr, *Txt_Button3 = nullptr;

    // Showing the window: the texts of the current language, the backdrop, and a list that does not
    // drift while the window is still entering.
    void OnEnable() override;
    void OnDestroy() override;
    // A game's "Play Now" button, with 1, 2 or 3.
    void OnClickAd(int iFlag);
    // The entrance has finished: the list scrolls with momentum from now on.
    void CallbackOpenWindow() override;
    void ChangeTitle();

protected:
    Popup Kind() const override { return Popup::MoreApps; }
};

}  // namespace velnora
