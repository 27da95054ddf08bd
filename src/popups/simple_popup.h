#pragma once
#include "popups/popup_controller.h"

namespace velnora {

class Singleton;

// A popup whose only behaviour is the common one: a window with a close button, a shown flag on
// Singleton, and the back key. The more-games window uses it until its own contents
// are built.
class SimplePopup : public PopupController {
public:
    bool Singleton::*flag = nullptr;

protected:
    bool IsShown() const override;
    void SetShown(bool shown) override;
};

}  // namespace velnora
