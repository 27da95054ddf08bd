/*
 * Holds the working parts of the editor's menus: showing and hiding their objects, swapping the
 * panel a scroll view moves, and remembering locks and whether the side menu is open. The objects
 * are built elsewhere and handed in through setters, and the CheckWiring methods go through the
 * stored pointers. Showing a part that was not set does nothing.
 */
#include "editor/menus.h"

#include "base/check.h"
#include "engine/game_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"

namespace velnora {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// The free function needs its namespace here, because the member of the same name hides it.
void Toolbar::Show(std::initializer_list<ToolbarButton> which, bool shown) const {
    for (ToolbarButton b : which) velnora::Show(Button(b), shown);
}

void Toolbar::CheckWiring() const {
    for (int b = 0; b < kToolbarButtonCount; ++b) Wired(buttons_[b], "the toolbar's button " + std::to_string(b));
}

void CategoryMenu::SetArea(GameObject* area, ScrollRect* scroll) {
    area_ = area;
    areaScroll_ = scroll;
}

void CategoryMenu::ShowTrash(bool shown) const {
    velnora::Show(strip_, !shown);
    velnora::Show(trash_, shown);
}

void CategoryMenu::SetTab(int c, Image* tab, GameObject* badge) {
    tabs_[c] = tab;
    badges_[c] = badge;
}

void CategoryMenu::ShowPanel(int c) const {
    velnora::Show(Panel(c), true);
    if (!areaScroll_) return;
    // The content is changed before the position is reset, so the reset applies to the new panel.
    areaScroll_->content = Panel(c);
    areaScroll_->SetNormalizedPosition(0);
}

void CategoryMenu::HidePanel(int c) const { velnora::Show(Panel(c), false); }

// Bottoms and trousers share one slot through LockIndex, so locking either locks both. A tab that
// cannot be locked reads as unlocked.
bool CategoryMenu::Locked(int c) const { return Lockable(c) && locked_[LockIndex(c)]; }

void CategoryMenu::SetLocked(int c, bool locked) {
    if (Lockable(c)) locked_[LockIndex(c)] = locked;
}

void CategoryMenu::ShowLocks() const {
    // Tabs that cannot be locked have a null badge, which Show skips.
    for (int c = 0; c < kTabCount; ++c) velnora::Show(badges_[c], Locked(c));
}

void CategoryMenu::CheckWiring() const {
    Wired(strip_, "the category menu's tab strip");
    Wired(area_, "the category menu's item panel area");
    Wired(areaScroll_, "the category menu's scroll view");
    Wired(trash_, "the category menu's trash area");
    // The badges are left out of the check, since a null one is normal.
    for (int c = 0; c < kTabCount; ++c) {
        Wired(tabs_[c], "the category menu's tab " + std::to_string(c));
        Wired(panels_[c], "the category menu's panel " + std::to_string(c));
    }
}

void SideMenu::Open(const std::function<std::string(const std::string&)>& translate) {
    // Translates from the stored English, not from the text on show, so the menu can be opened
    // again in another language.
    if (translate)
        for (const auto& [label, english] : labels_)
            if (label) label->text = translate(english);
    velnora::Show(backdrop_, true);
    velnora::Show(column_, true);
    open_ = true;
}

void SideMenu::Close() {
    velnora::Show(backdrop_, false);
    velnora::Show(column_, false);
    open_ = false;
}

void SideMenu::CheckWiring() const {
    Wired(backdrop_, "the side menu's backdrop");
    Wired(column_, "the side menu's column");
    for (const auto& [label, english] : labels_) Wired(label, std::string("the side menu's label ") + english);
}

void ColourWindow::Set(GameObject* window, ScrollRect* scroll, GameObject* skin, GameObject* hair) {
    window_ = window;
    scroll_ = scroll;
    skin_ = skin;
    hair_ = hair;
}

void ColourWindow::ShowPanel(ColourPanel which) const {
    // Anything but Hair counts as skin, the same rule Panel follows, so the visible panel and the
    // scrolled one agree.
    velnora::Show(skin_, which != ColourPanel::Hair);
    velnora::Show(hair_, which == ColourPanel::Hair);
    if (scroll_) scroll_->content = Panel(which);
}

void ColourWindow::CheckWiring() const {
    Wired(window_, "the colour window");
    Wired(scroll_, "the colour window's scroll view");
    Wired(skin_, "the colour window's skin panel");
    Wired(hair_, "the colour window's hair panel");
}

}  // namespace velnora
