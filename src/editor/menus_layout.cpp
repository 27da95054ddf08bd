/*
 * Builds the editor's controls in code: the toolbar columns, the category tabs with their item
 * panels and trash area, the colour window and the side menu. Each builder creates its objects
 * under the canvas, binds the taps to methods of the game controller and hands the objects to the
 * menu classes, which show and hide them later. Item and colour lists are loaded while building,
 * and one button is made for an entry or a pair of entries. Many pictures are optional: where one
 * is missing, a plain colour or a text label often stands in.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "shell/look.h"
#include "capture/capture.h"
#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/game_scene.h"
#include "editor/ui_sprites.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/localised_label.h"
#include "editor/control_access.h"

namespace velnora {

namespace {

constexpr float kMenuTop = kClothesMenuTop;
constexpr float kTabSize = 92;
constexpr float kItemSize = 112;
using look::IconButton;
using look::kToolbarButton;
constexpr float kToolbarColumnWidth = 6 + kToolbarButton + 4;  // margin, a button, a gap

}  // namespace

// Places the buttons in two columns, 6 units in from the canvas edges, with rows 104 units apart.
// The lowest row is centred 60 units above the clothes menu's top edge, so the open menu does not
// cover it.
void BuildToolbar(Engine& engine, GameController& gc, GameObject* canvas) {
    GameController* g = &gc;
    const float bottom = kMenuTop + 60;
    const float left = -kCanvasWidth / 2 + 6 + kToolbarButton / 2, right = -left;
    Toolbar& toolbar = gc.GetToolbar();
    auto add = [&](ToolbarButton which, const std::string& name, Vec2 at, const std::string& glyph, const char* picture,
                   void (GameController::*onClick)()) {
        // The click handler copies the controller pointer and the method pointer, because it
        // outlives this call and its parameters.
        toolbar.SetButton(which, IconButton(engine, canvas, name, at, glyph, picture, [g, onClick] { (g->*onClick)(); }));
    };
    using B = ToolbarButton;
    using G = GameController;
    // Undo and redo start with their unavailable pictures.
    add(B::Undo, "GO_ButtonUndo", {left, bottom}, "Undo", ui_sprite::kUndoUnavailable, &G::OnClickUndo);
    add(B::Redo, "GO_ButtonRedo", {left, bottom + 104}, "Redo", ui_sprite::kRedoUnavailable, &G::OnClickRedo);
    add(B::Mirror, "GO_ButtonMirror", {left, bottom + 208}, "Flip", ui_sprite::kMirrorOff, &G::OnClickMirror);
    add(B::Layer, "GO_ButtonLayer", {left, bottom + 312}, "Layer", ui_sprite::kLayer1, &G::OnClickLayer);
    add(B::Toggle, "GO_ButtonToggle", {right, bottom}, "Hide", ui_sprite::kSlideOpen, &G::OnClickToggleMenu);
    add(B::Delete, "GO_ButtonDelete", {right, bottom + 104}, "Del", nullptr, &G::OnClickDelete);
    add(B::Colour, "GO_ButtonColor", {right, bottom + 208}, "Color", nullptr, &G::OnClickColor);
    add(B::Menu, "GO_ButtonMenu", {right, bottom + 312}, "Menu", nullptr, &G::OnClickMenu);
    // The surprise and the lock of the tab in use: the row above, free on every tab (the layer button
    // takes the left place level with the menu button on three tabs).
    add(B::Surprise, "GO_ButtonSurprise", {left, bottom + 416}, "?!", nullptr, &G::OnClickSurprise);
    add(B::Lock, "GO_ButtonLock", {right, bottom + 416}, "Lock", ui_sprite::kLockOff, &G::OnClickLock);
}

namespace {

// The picture an item button shows: the item's icon, which the content build makes fitted into the 90
// units the button draws it in (for hair the untinted picture, for a pair of earrings or face decorations
// the left one), on small pages of their own, so that a panel never decodes the large pages of the worn
// pictures.
const Sprite* ItemIcon(Engine& engine, int c, const std::string& name) {
    // The path is made of the category's letter and the item's code, so letter A and code X give
    // "Icons/A/X".
    return engine.GetResources().LoadSprite("Icons/" + std::string(1, CategoryLetter(c)) + "/" + name);
}

GameObject* ItemButton(Engine& engine, GameObject* panel, int i, int count, Vec2 at, int c, const Contents& e,
                       std::function<void()> onClick) {
    // The button is 8 units smaller than its 112-unit cell, which leaves a gap between neighbours.
    Button* b = ui::AddButton(panel, "Button_" + std::to_string(i), at, {kItemSize - 8, kItemSize - 8}, look::kWhite,
                              std::move(onClick), look::Ui(engine, "ItemSlot"));
    GameObject* o = b->Owner();
    DescribeItem(*o, c, i, count, look::Ui(engine, "ItemSlotSelected"));
    Color swatch;
    // A code that parses as a colour is drawn as a swatch and returns early, so neither the icon
    // lookup nor the animated mark below applies to it.
    if (ui::ParseHtmlColor(e.sCode, &swatch)) {
        ui::AddImage(o, "Swatch", {0, 0}, {76, 76}, swatch, look::Ui(engine, "ColorSwatch"))->raycastTarget = false;
        return o;
    }
    if (const Sprite* picture = ItemIcon(engine, c, e.sCode)) {
        Image* icon = ui::AddImage(o, "Icon", {0, 0}, {90, 90}, look::kWhite, picture);
        // The picture does not take the touch, so a tap on it still reaches the button.
        icon->raycastTarget = false;
        look::FitSprite(icon->Owner(), picture, 90);
        // Coats with a skin-coloured part show their line layer over the base.
        if (Category(c).followUp == WearFollowUp::CoatColour && e.sCode.size() > 5 && e.sCode[5] != 'O') {
            // The line layer's name is the first five characters plus "C", so a code ending in
            // "0B" after its first four characters looks for one ending in "0C". The base is
            // tinted only if that picture loads.
            if (const Sprite* line = ItemIcon(engine, c, e.sCode.substr(0, 5) + "C")) {
                icon->color = look::kPeach;
                // Takes the icon's size after FitSprite has set it, so both layers cover the same
                // area.
                Image* l = ui::AddImage(o, "IconLine", {0, 0}, icon->Owner()->Size(), look::kWhite, line);
                l->raycastTarget = false;
            }
        }
    } else {
        // Without an icon the code itself is written on the button, so the item can still be
        // picked.
        ui::AddText(o, "Code", {0, 0}, {96, 40}, e.sCode, 20, look::kInk)->bestFit = true;
    }
    // A '1' as the fifth character marks an animated item; the length test keeps shorter codes
    // from being read past their end.
    if (e.sCode.size() > 4 && e.sCode[4] == '1') {
        const Sprite* mark = look::Ui(engine, "AnimatedMark");
        ui::AddImage(o, "AnimatedMark", {34, 34}, {30, 30}, look::TintFor(mark, look::kRoseDeep), mark)->raycastTarget = false;
    }
    return o;
}

// A panel of item buttons in two rows that scrolls sideways.
GameObject* ItemPanel(Engine& engine, GameController& gc, GameObject* viewport, int c, const NuvelData& data) {
    const bool paired = Category(c).pairedEntries;
    // A paired category uses two list entries for one button, so 14 entries make 7 buttons. An odd
    // entry at the end gets none.
    const int count = paired ? static_cast<int>(data.Llist.size()) / 2 : static_cast<int>(data.Llist.size());
    // Rounds up, so 5 items take 3 columns and the last one has an empty lower cell.
    const int columns = (count + 1) / 2;
    // Never narrower than the viewport; the extra 16 units are an 8-unit margin at either end. For
    // example, 7 columns need 7 * 112 + 16 = 800 units.
    const float width = std::max(viewport->Size().x, columns * kItemSize + 16);
    GameObject* panel = ui::Node(viewport, "GO_Category" + std::to_string(c), {0, 0}, {width, 2 * kItemSize});
    GameController* g = &gc;
    for (int i = 0; i < count; ++i) {
        // The button of a pair shows the first of its two entries: button 3 reads entry 6.
        const Contents& e = data.Llist[paired ? 2 * i : i];
        // Fills column by column, even numbers above and odd ones below. Item 5 is in column 2,
        // centred 8 + 112 * 2.5 = 288 units from the panel's left edge and 56 below its middle.
        const Vec2 at{-width / 2 + 8 + kItemSize * (static_cast<float>(i / 2) + 0.5f), kItemSize / 2 - kItemSize * static_cast<float>(i % 2)};
        std::function<void()> click;
        // The kind of category chooses the handler. No index is passed with the click.
        if (IsSingle(c)) click = [g] { g->OnClickItem(); };
        else if (IsSticker(c)) click = [g] { g->OnClickMultiItems(); };
        else click = [g] { g->OnClickBackground(); };
        ItemButton(engine, panel, i, count, at, c, e, std::move(click));
    }
    // One panel starts visible, and it must be the one the scroll view gets as its first content
    // in BuildCategoryMenu.
    panel->SetActive(c == kEyebrows);
    return panel;
}

}  // namespace

void BuildCategoryMenu(Engine& engine, GameController& gc, GameObject* canvas) {
    // The tab strip (swapped for the trash area while an item is held).
    // From the top: the tab strip, then the item panel right under it; neither reaches into the other.
    const float stripY = kMenuTop - kTabSize / 2;
    const Sprite* stripPicture = look::Ui(engine, "PanelCategory");
    GameObject* strip = ui::AddImage(canvas, "GO_MenuCategory", {0, stripY}, {kCanvasWidth, kTabSize},
                                     look::TintFor(stripPicture, look::kLavender), stripPicture)
                            ->Owner();
    // The row of tabs can be wider than the strip, so whatever lies outside it is clipped.
    strip->AddComponent<RectMask>();
    GameObject* tabs = ui::Node(strip, "Tabs", {0, 0}, {kTabCount * kTabSize, kTabSize});
    GameController* g = &gc;
    CategoryMenu& menu = gc.GetCategoryMenu();
    for (int c = 0; c < kTabCount; ++c) {
        const Sprite* sprite = look::Ui(engine, TabSpriteName(c, false));
        // The centre of tab c, counted from the row's left edge: tab 0 is at 46 units, tab 1 at
        // 138.
        const float x = -tabs->Size().x / 2 + kTabSize * (static_cast<float>(c) + 0.5f);
        Button* tab = ui::AddButton(tabs, "Img_Category" + std::to_string(c), {x, 0}, {kTabSize - 6, kTabSize - 6},
                                    sprite ? look::kWhite : look::kCream, [g, c] { g->OnClickCategory(c); }, sprite);
        DescribeTab(*tab->Owner(), gc, c);
        // Without a picture the tab shows its name, and the added component holds the English text
        // as the source for translation.
        if (!sprite) {
            Text* label = ui::AddText(tab->Owner(), "Label", {0, 0}, {kTabSize - 12, 40}, Category(c).tabLabel, 20, look::kInk);
            label->Owner()->AddComponent<LocalisedLabel>()->sEnglish = Category(c).tabLabel;
        }
        // Stays null for a tab that cannot be locked. The other tabs get a padlock that starts
        // hidden until ShowLocks turns it on.
        GameObject* lock = nullptr;
        if (CategoryMenu::Lockable(c)) {
            const Sprite* padlock = look::Ui(engine, ui_sprite::kLockBadge);
            Image* badge = ui::AddImage(tab->Owner(), "Lock", {kTabSize / 2 - 20, kTabSize / 2 - 20}, {34, 34},
                                        look::TintFor(padlock, look::kRoseDeep), padlock);
            badge->raycastTarget = false;
            badge->Owner()->SetActive(false);
            lock = badge->Owner();
        }
        menu.SetTab(c, tab->Owner()->GetComponent<Image>(), lock);
    }
    auto* tabScroll = strip->AddComponent<ScrollRect>();
    tabScroll->content = tabs;
    tabScroll->horizontal = true;
    tabScroll->vertical = false;
    // Puts the row's left edge on the strip's left edge so that the first tab shows. On a canvas
    // 800 wide, a row of 1200 is centred at 200 and so starts at -400.
    tabs->SetLocalPosition((tabs->Size().x - kCanvasWidth) / 2, 0);
    menu.SetStrip(strip);

    GameObject* trash = ui::AddImage(canvas, "GO_TrashArea", {0, stripY}, {kCanvasWidth, kTabSize}, look::kWhite,
                                     look::Ui(engine, "TrashArea"))
                            ->Owner();
    ui::ParseHtmlColor("#781919C8", &trash->GetComponent<Image>()->color);
    auto* bin = trash->AddComponent<Trash>();
    bin->GC_Controller = &gc;
    // gc.DD is dereferenced here, so it has to be set before this function runs.
    gc.DD->T_Trash = bin;
    // The text stands in only when the trash picture did not load.
    if (!trash->GetComponent<Image>()->sprite) ui::AddText(trash, "Label", {0, 0}, {600, 60}, "🗑", 48, look::kWhite);
    // The idle animation is optional; without it the area simply has no moving icon.
    if (const Animation* idle = engine.GetResources().LoadAnimationAlone("UI/TrashIdle")) {
        Image* icon = ui::AddImage(trash, "Idle", {0, 0}, {80, 80}, look::kWhite);
        icon->raycastTarget = false;
        icon->Owner()->AddComponent<Animator>()->SetAnimation(idle);
    }
    menu.SetTrash(trash);

    // The item panel area with its scroll view; the panels are its possible contents.
    const float panelHeight = 2 * kItemSize;
    const Sprite* panelPicture = look::Ui(engine, "PanelClothes");
    // Centred so that its top meets the strip's bottom edge. Strip and panel are 92 + 224 = 316
    // units high together, which just fills the 315 units between the menu's top and the canvas's
    // bottom edge.
    GameObject* clothes = ui::AddImage(canvas, "GO_MenuClothes", {0, stripY - kTabSize / 2 - panelHeight / 2},
                                       {kCanvasWidth, panelHeight}, look::TintFor(panelPicture, look::kCream), panelPicture)
                              ->Owner();
    clothes->AddComponent<RectMask>();
    auto* scroll = clothes->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    menu.SetArea(clothes, scroll);
    // Panels for all tabs are built up front, so changing tabs only swaps which one is shown. The
    // list lives for one pass of the loop; the click handlers hold the controller, not the list.
    for (int c = 0; c < kTabCount; ++c) {
        const NuvelData data = NuvelData::Load(engine.GetResources(), CategoryLetter(c));
        menu.SetPanel(c, ItemPanel(engine, gc, clothes, c, data));
    }
    // Matches the panel ItemPanel left visible, so the first scroll moves what the player sees.
    scroll->content = menu.Panel(kEyebrows);
    scroll->SetNormalizedPosition(0);
}

// Builds the window with a skin and a hair panel that share one scroll view, and the pill for the
// tone's name. Skin is the panel shown first.
void BuildColourWindow(Engine& engine, GameController& gc, GameObject* canvas) {
    GameObject* anchor = ui::Node(canvas, "ColorAnchor", {0, -500});
    // As wide as the room between the toolbar's two button columns.
    const float view = kCanvasWidth - 2 * kToolbarColumnWidth;
    GameObject* window = ui::AddImage(anchor, "GO_WindowColor", {0, 240}, {view, 112}, {1, 1, 1, 0.92f},
                                      look::Ui(engine, "ColorWindow"))
                             ->Owner();
    window->AddComponent<RectMask>();
    auto* scroll = window->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameController* g = &gc;
    const NuvelData skins = NuvelData::Load(engine.GetResources(), 'Y');
    const NuvelData hairs = NuvelData::Load(engine.GetResources(), 'Z');
    // Makes a row of `count` buttons and lets `colourOf` fill in each one, so both panels share
    // layout, click handler and selection ring.
    auto panel = [&](const std::string& name, int count, auto colourOf) {
        const float width = std::max(view, count * 96.0f + 16);
        // Shifts a row wider than the window so that its left edge meets the window's. With a view
        // of 600 and a width of 1000 the centre is at 200 and the left edge at -300.
        GameObject* p = ui::Node(window, name, {(width - view) / 2, 0}, {width, 104});
        for (int i = 0; i < count; ++i) {
            // The first centre is 56 units in: an 8-unit margin and half of the 96-unit step. The
            // buttons are 88 wide, so 8 units stay free between them.
            Button* b = ui::AddButton(p, "Button_" + std::to_string(i), {-width / 2 + 56 + 96.0f * i, 0}, {88, 88},
                                      look::kWhite, [g] { g->OnClickColorItem(); }, look::Ui(engine, "ItemSlot"));
            // Runs before the ring is added, so the ring is a later sibling and lies over the
            // swatch.
            colourOf(b->Owner(), i);
            const Sprite* ring = look::Ui(engine, "ColorSwatchSelected");
            Image* mark = ui::AddImage(b->Owner(), "Selected", {0, 0}, {84, 84}, look::TintFor(ring, look::kRoseDeep), ring);
            mark->raycastTarget = false;
            mark->Owner()->SetActive(false);
        }
        return p;
    };
    GameObject* skinPanel = panel("GO_CategoryColorSkin", static_cast<int>(skins.Llist.size()), [&](GameObject* o, int i) {
        Color c;
        // An entry that does not parse leaves an empty slot, which keeps the button numbers in
        // step with the list.
        if (ui::ParseHtmlColor(skins.Llist[i].sCode, &c))
            ui::AddImage(o, "Swatch", {0, 0}, {64, 64}, c, look::Ui(engine, "ColorSwatch"))->raycastTarget = false;
    });
    const int pairs = static_cast<int>(hairs.Llist.size()) / 2;
    // One button more than there are pairs, because the first stands for the hair's original
    // colour.
    GameObject* hairPanel = panel("GO_CategoryColorHair", pairs + 1, [&](GameObject* o, int k) {
        if (k == 0) {
            ui::AddText(o, "Original", {0, 0}, {80, 60}, "✕", 40, look::kInk);
            return;
        }
        Color base, line;
        // Button 0 has no entry, so pairs are counted from button 1: button 3 reads entry 4 for
        // the base and entry 5 for the line.
        ui::ParseHtmlColor(hairs.Llist[2 * k - 2].sCode, &base);
        ui::ParseHtmlColor(hairs.Llist[2 * k - 1].sCode, &line);
        // The larger line swatch goes in first and the base over it, leaving a rim of (68 - 52) /
        // 2 = 8 units in the line colour.
        ui::AddImage(o, "Line", {0, 0}, {68, 68}, line, look::Ui(engine, "ColorSwatch"))->raycastTarget = false;
        ui::AddImage(o, "Base", {0, 0}, {52, 52}, base, look::Ui(engine, "ColorSwatch"))->raycastTarget = false;
    });
    hairPanel->SetActive(false);
    scroll->content = skinPanel;
    gc.GetColourWindow().Set(window, scroll, skinPanel, hairPanel);
    // The chosen tone's name, on a pill just over the window.
    GameObject* pill = ui::AddImage(anchor, "SkinToneName", {0, 240 + 56 + 30}, {420, 48}, {1, 1, 1, 0.92f},
                                    look::Ui(engine, "ColorWindow"))
                           ->Owner();
    pill->GetComponent<Image>()->raycastTarget = false;
    gc.GetColourWindow().SetToneName(ui::AddText(pill, "Label", {0, 0}, {396, 40}, "", 26, look::kInk));
    // Hidden at first, since its label is still empty.
    pill->SetActive(false);
}

void BuildSideMenu(Engine& engine, GameController& gc, GameObject* canvas) {
    GameController* g = &gc;
    GameObject* panel = ui::Fill(canvas, "GO_MenuPanel");
    const Sprite* shade = look::Ui(engine, "SideMenuBackdrop");
    auto* backdrop = panel->AddComponent<Image>();
    backdrop->sprite = shade;
    backdrop->color = look::TintFor(shade, look::kShade);
    // The backdrop fills the canvas behind the column, and a tap on it runs the same handler as
    // the toolbar's menu button.
    panel->AddComponent<Button>()->AddOnClick([g] { g->OnClickMenu(); });
    const Sprite* column = look::Ui(engine, "SideMenuPanel");
    GameObject* sub = ui::AddImage(panel, "GO_SubMenu", {150, 40}, {400, 1010}, look::TintFor(column, look::kCream), column)->Owner();
    SideMenu& menu = gc.GetSideMenu();
    struct Entry {
        const char* button;
        const char* label;
        const char* textName;
        std::function<void()> onClick;
    };
    // The handlers read CP_Capture when tapped, not while the menu is built, so it may be set
    // later than this call.
    const Entry entries[] = {
        {"ButtonFullScreen", "Full Screen", "Txt_FullScreen", [g] { g->CP_Capture->OnClickFullScreen(); }},
        {"ButtonShare", "Share", "Txt_Share", [g] { g->CP_Capture->OnClickShare(); }},
        {"ButtonInit", "Reset", "Txt_Init", [g] { g->OnClickInit(); }},
        {"ButtonSaveLoad", "Save / Load", "Txt_SaveLoad", [g] { g->OnClickSaveLoad(); }},
        {"ButtonOutfitCode", "Outfit Code", "Txt_OutfitCode", [g] { g->OnClickOutfitCode(); }},
        {"ButtonSetting", "Settings", "Txt_Settings", [g] { g->OnClickSetting(); }},
        {"ButtonTutorial", "Tutorial", "Txt_Tutorial", [g] { g->OnClickTutorial(); }},
        {"ButtonMoreApps", "More Games", "Txt_MoreApps", [g] { g->OnClickMoreApps(); }},
        {"ButtonExit", "Exit Game", "Txt_Exit", [g] { g->OnClickExit(); }},
    };
    // Nine entries down the column, centred on it, a little closer together than eight needed.
    constexpr float kPitch = 104;
    const float count = static_cast<float>(std::size(entries));
    // The first button's centre: 104 * 8 / 2 = 416 above the middle, which puts the ninth at -416.
    // With buttons 98 high the column spans 930 of the panel's 1010 units.
    float y = kPitch * (count - 1) / 2;
    for (const Entry& e : entries) {
        const Sprite* pill = look::Ui(engine, "SideMenuButton");
        constexpr Vec2 kButton{340, 98};
        constexpr float kFont = 32;
        Button* b = ui::AddButton(sub, e.button, {0, y}, kButton, look::TintFor(pill, look::kRose), e.onClick, pill);
        // Dark text goes on the pill picture, white on the plain rose button used when that
        // picture is missing.
        Text* label = ui::AddText(b->Owner(), e.textName, {0, 4}, look::PillLabel(pill, kButton), e.label, kFont,
                                  pill ? look::kInk : look::kWhite);
        label->bestFit = true;
        // Bounds how far a long translation may shrink the text.
        label->minSize = kFont * look::kLeastLabelShare;
        // The side menu stores the pointer to the English text, not a copy. That holds after
        // `entries` is gone because the labels are string literals; a temporary string would not
        // do.
        menu.AddLabel(label, e.label);
        y -= kPitch;
    }
    menu.Set(panel, sub);
}

}  // namespace velnora
