#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class Singleton;

// A popup whose only behaviour is the common one: a window with a close button, a shown flag on
// Singleton, and the back key. The settings, tutorial and more-games windows use it until their own
// contents are built.
class SimplePopup : public PopupController {
public:
    bool Singleton::*flag = nullptr;
    // The back key leaves this popup to the information popup while that one is open.
    bool yieldsToInfo = false;

protected:
    bool IsShown() const override;
    void SetShown(bool shown) override;
    bool BackKeyApplies() const override;
};

}  // namespace velnora
