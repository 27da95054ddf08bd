/*
 * Reads and writes the shown state through a pointer to a Singleton member; without one the popup
 * counts as hidden.
 */
#include "popups/simple_popup.h"

#include "shell/singleton.h"

namespace velnora {

bool SimplePopup::IsShown() const { return S_Singleton && flag && S_Singleton->*flag; }

void SimplePopup::SetShown(bool shown) {
    if (S_Singleton && flag) S_Singleton->*flag = shown;
}

}  // namespace velnora
