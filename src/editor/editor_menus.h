#pragma once
#include <functional>

#include "editor/menus.h"

namespace velnora {

class GameObject;
class Singleton;
class TweenManager;

// The editor's menus together: the toolbar, the category menu, the side menu and the colour window, and
// what they do as one (hiding for the full-screen view and the save/load window, coming back, the
// clothes menu's slide).
class EditorMenus {
public:
    Toolbar& GetToolbar() { return toolbar_; }
    CategoryMenu& GetCategoryMenu() { return categoryMenu_; }
    SideMenu& GetSideMenu() { return sideMenu_; }
    ColourWindow& GetColourWindow() { return colourWindow_; }

    // The toolbar's buttons, the colour window, the tab strip and the item panel area are hidden.
    void HideWidgets() const;
    // They come back as tab c shows them: the colour button and window where the tab has a colour panel
    // (the window if the player had it open), the layer button where it has a layer switch, the lock
    // where it can be locked. The undo and redo buttons are left to the caller.
    void ShowWidgets(int c) const;
    // Slides the clothes menu and what moves with it (the doll's group to its stage, doll_stage.h, the
    // colour window and the toolbar) open or closed; onDone follows the menu's slide. The settings say
    // whether a banner's band is shown and whether the player wants reduced motion (no slide time).
    void Slide(TweenManager& tweens, GameObject* dollGroup, bool opening, const Singleton* settings,
               std::function<void()> onDone);
    // Reports every object of the menus the scene did not set (a wiring fault).
    void CheckWiring() const;

private:
    Toolbar toolbar_;
    CategoryMenu categoryMenu_;
    SideMenu sideMenu_;
    ColourWindow colourWindow_;
};

}  // namespace velnora
