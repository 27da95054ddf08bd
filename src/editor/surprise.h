#pragma once
#include "editor/surprise_random.h"

namespace velnora {

class GameController;

// The surprise outfit and the tabs' locks that keep a category out of it. The surprise dresses the doll
// through the controller's own wear operations, with its own random source.
class SurpriseOutfit {
public:
    explicit SurpriseOutfit(GameController& gc) : gc_(gc) {}

    SurpriseRandom& Random() { return random_; }
    // Dresses the doll at random in every unlocked category.
    void Dress();
    // The doll gives a little bounce and a sparkle flashes over her, on game time.
    void Celebrate();
    // Locks or unlocks tab c (a single's or the backgrounds'); the bottoms' two tabs lock together.
    void SetLocked(int c, bool bParam);
    // Each tab's padlock and the lock button show whether their tab is locked.
    void ShowLocks();
    // A toolbar tap is taken: no slide, popup, side menu, save/load window, full-screen view, picture
    // or movie is under way.
    bool ToolbarFree() const;

private:
    // Tab c's colour is kept: the skin colour by any locked tab that opens the skin panel, a hair
    // part's colour by its own tab.
    bool ColourLocked(int iColourSlot) const;

    GameController& gc_;
    SurpriseRandom random_;
};

}  // namespace velnora
