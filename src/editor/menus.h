#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/categories.h"
#include "platform/types.h"

namespace velnora {

class GameObject;
class Image;
class ScrollRect;
class Text;

enum class ToolbarButton { Undo, Redo, Mirror, Layer, Toggle, Delete, Colour, Menu, Surprise, Lock, ItemColour };
inline constexpr int kToolbarButtonCount = 11;
// The top edge of the clothes menu while it is open, in canvas units: what lies below is covered.
inline constexpr float kClothesMenuTop = -kCanvasHeight / 2 + 315;

// The layer switch the layer button switches on category c's tab (None on most tabs).
constexpr LayerSwitch TabLayer(int c) { return IsCategory(c) ? Category(c).layerSwitch : LayerSwitch::None; }

// The toolbar's round buttons (the scene's GO_ButtonUndo to GO_ButtonLock), by what they do.
class Toolbar {
public:
    GameObject* Button(ToolbarButton which) const { return buttons_[static_cast<int>(which)]; }
    void SetButton(ToolbarButton which, GameObject* button) { buttons_[static_cast<int>(which)] = button; }
    void Show(std::initializer_list<ToolbarButton> which, bool shown) const;
    void CheckWiring() const;

private:
    std::array<GameObject*, kToolbarButtonCount> buttons_{};
};

// Where the clothes menu is: open (shown), closed (slid away), or sliding either way.
enum class ClothesMenu { Closed = 0, Open = 1, Closing = 2, Opening = 3 };

// The category menu's arrays by tab are indexed by category: the tabs come first in the table.
static_assert(kTabs.front() == 0 && kTabs.back() == kTabCount - 1);

// The category menu: the tab strip (GO_MenuCategory) with each tab's image and padlock, the item panel
// area (GO_MenuClothes) with one panel of item buttons a tab in its scroll view, the trash area the strip
// gives way to while an item is held, where the menu is, and which tabs are locked.
class CategoryMenu {
public:
    GameObject* Strip() const { return strip_; }
    GameObject* Area() const { return area_; }
    ScrollRect* AreaScroll() const { return areaScroll_; }
    GameObject* Trash() const { return trash_; }
    void SetStrip(GameObject* strip) { strip_ = strip; }
    void SetArea(GameObject* area, ScrollRect* scroll);
    void SetTrash(GameObject* trash) { trash_ = trash; }
    // While an item is held the trash area takes the strip's place.
    void ShowTrash(bool shown) const;

    // Tab c's image and padlock, and its panel; null for a category without a tab.
    Image* Tab(int c) const { return HasTab(c) ? tabs_[c] : nullptr; }
    GameObject* LockBadge(int c) const { return HasTab(c) ? badges_[c] : nullptr; }
    GameObject* Panel(int c) const { return HasTab(c) ? panels_[c] : nullptr; }
    void SetTab(int c, Image* tab, GameObject* badge);
    void SetPanel(int c, GameObject* panel) { panels_[c] = panel; }
    // Panel c comes up in the area, scrolled to its start.
    void ShowPanel(int c) const;
    void HidePanel(int c) const;

    ClothesMenu State() const { return state_; }
    void SetState(ClothesMenu state) { state_ = state; }
    bool Sliding() const { return state_ == ClothesMenu::Closing || state_ == ClothesMenu::Opening; }

    // The garment tabs and the backgrounds tab can be locked; the two bottoms tabs lock together.
    static bool Lockable(int c) { return IsSingle(c) || c == kBackgrounds; }
    bool Locked(int c) const;
    void SetLocked(int c, bool locked);
    void UnlockAll() { locked_ = {}; }
    // Each tab's padlock shows whether it is locked.
    void ShowLocks() const;

    void CheckWiring() const;

private:
    static int LockIndex(int c) { return c == kTrousers ? kBottoms : c; }
    GameObject *strip_ = nullptr, *area_ = nullptr, *trash_ = nullptr;
    ScrollRect* areaScroll_ = nullptr;
    std::array<Image*, kTabCount> tabs_{};
    std::array<GameObject*, kTabCount> badges_{}, panels_{};
    ClothesMenu state_ = ClothesMenu::Open;
    std::array<bool, kTabCount> locked_{};
    // The arrays by tab are indexed by category: the tabs come first in the table.
    static_assert(kTabs.front() == 0 && kTabs.back() == kTabCount - 1);
};

// The side menu: its backdrop (GO_MenuPanel), its column of buttons (GO_SubMenu) and their labels, each
// with the English text it shows in the player's language.
class SideMenu {
public:
    void Set(GameObject* backdrop, GameObject* column) {
        backdrop_ = backdrop;
        column_ = column;
    }
    void AddLabel(Text* label, const char* english) { labels_.emplace_back(label, english); }
    bool IsOpen() const { return open_; }
    // Opens the menu with every label put into the language by `translate` (left as it is without one).
    void Open(const std::function<std::string(const std::string&)>& translate);
    void Close();
    void CheckWiring() const;

private:
    GameObject *backdrop_ = nullptr, *column_ = nullptr;
    std::vector<std::pair<Text*, const char*>> labels_;
    bool open_ = false;
};

// The colour window (GO_WindowColor): the skin and the hair panel of colour buttons, one at a time in
// its scroll view, and whether the player has it open.
class ColourWindow {
public:
    GameObject* Window() const { return window_; }
    GameObject* Panel(ColourPanel which) const { return which == ColourPanel::Hair ? hair_ : skin_; }
    ScrollRect* Scroll() const { return scroll_; }
    void Set(GameObject* window, ScrollRect* scroll, GameObject* skin, GameObject* hair);
    // The chosen skin colour's name, on a pill over the window.
    Text* ToneName() const { return toneName_; }
    void SetToneName(Text* name) { toneName_ = name; }
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    // The panel of that kind is the one shown and scrolled.
    void ShowPanel(ColourPanel which) const;
    void CheckWiring() const;

private:
    GameObject *window_ = nullptr, *skin_ = nullptr, *hair_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    Text* toneName_ = nullptr;
    bool open_ = false;
};

}  // namespace velnora
