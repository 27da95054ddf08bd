#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class Text;

// The main menu's review prompt: thanks the player and, if asked to, opens the game's store page once
// the prompt has closed.
class ReviewController : public PopupController {
public:
    Text* Txt_ReviewText = nullptr;

    void Start() override;
    void OnDestroy() override;
    void OnClickReview();
    void InitLanguage();
    void Review();

protected:
    Popup Kind() const override { return Popup::Review; }
};

}  // namespace velnora
