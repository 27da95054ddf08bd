#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class Text;

// The main menu's review prompt: thanks the player and, if asked to, opens the game's store page once
// the prompt has closed.
class ReviewController : public PopupController {
public:
    Text* Txt_ReviewText = nullptr;
    bool bReview = false;
    // The game's store pages (settings of the build), by store: Google Play, ONE store, App Store.
    // The ONE store build has no page for the game, so its review button only closes the prompt.
    const char* sStorePages[3] = {"https://play.google.com/store/apps/details?id=example.velnora", "",
                                  "https://apps.apple.com/app/velnora/id0000000000"};

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClickReview();
    void InitLanguage();
    void Review();

protected:
    bool IsShown() const override;
    void SetShown(bool shown) override;
};

}  // namespace velnora
