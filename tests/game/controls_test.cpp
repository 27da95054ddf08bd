#include <gtest/gtest.h>

#include "editor/game_controller.h"
#include "engine/image.h"
#include "engine/scroll_rect.h"
#include "game_fixture.h"
#include "touch_boxes.h"

namespace velnora::testing {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

void TapAt(Harness& h, const GameObject* o) {
    const Rect r = o->WorldRect();
    h.PointerDown({r.cx, r.cy});
    h.PointerUp({r.cx, r.cy});
    h.Frames(1);
}

// On every tab, with the colour window out where the tab has one, and with the clothes menu put away,
// no control's touch box reaches under another's.
TEST(ControlsTest, NoEditorControlSitsUnderAnother) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickColor();  // the colour window stays out on the tabs that have one
    game.H().Frames(2);
    for (int c = 0; c < kTabCount; ++c) {
        gc.OnClickCategory(c);
        game.H().Frames(1);
        EXPECT_EQ(Joined(OverlappingControls(game.E())), "") << "tab " << c;
    }
    gc.OnClickCategory(kEyebrows);
    game.Tap("GO_ButtonToggle");
    game.H().Seconds(1);
    ASSERT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Closed);
    EXPECT_EQ(Joined(OverlappingControls(game.E())), "") << "menu put away";
}

// Every skin swatch, scrolled into view, takes its own tap: the skin changes and the clothes menu
// stays where it is (the slide button once covered the sixth).
TEST(ControlsTest, EverySkinSwatchInViewTakesItsTap) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickColor();
    game.H().Frames(2);
    const int count = gc.GetColourWindow().Panel(ColourPanel::Skin)->ChildCount();
    ASSERT_GE(count, 6);
    const Rect view = gc.GetColourWindow().Window()->WorldRect();
    for (int i = count - 1; i >= 0; --i) {
        gc.GetColourWindow().Scroll()->SetNormalizedPosition(static_cast<float>(i) / static_cast<float>(count - 1));
        const GameObject* swatch = gc.GetColourWindow().Panel(ColourPanel::Skin)->FindChild("Button_" + std::to_string(i));
        const Rect r = swatch->WorldRect();
        ASSERT_TRUE(view.Contains({r.cx, r.cy})) << i;
        TapAt(game.H(), swatch);
        EXPECT_EQ(gc.GetDoll().Colour(0), i);
        EXPECT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Open) << i;
    }
}

// Every item list opens at its first item, whatever was scrolled before; the tab strip comes back
// to the first tab after a reset.
TEST(ControlsTest, ListsOpenAtTheirFirstItem) {
    Game game;
    GameController& gc = game.Editor();
    const Rect view = gc.GetCategoryMenu().Area()->WorldRect();
    for (int c = 0; c < kTabCount; ++c) {
        gc.OnClickCategory(c);
        gc.GetCategoryMenu().AreaScroll()->SetNormalizedPosition(1);  // scrolled to the end, then the tab is chosen again
        gc.OnClickCategory(c);
        game.H().Frames(1);
        const Rect first = gc.GetCategoryMenu().Panel(c)->FindChild("Button_0")->WorldRect();
        EXPECT_GE(first.cx - first.w / 2, view.cx - view.w / 2) << "tab " << c;
        EXPECT_LT(first.cx - first.w / 2, view.cx - view.w / 2 + 20) << "tab " << c;
    }
    auto* tabs = gc.GetCategoryMenu().Strip()->GetComponent<ScrollRect>();
    tabs->SetNormalizedPosition(1);
    gc.Init();
    game.H().Frames(1);
    const Rect strip = gc.GetCategoryMenu().Strip()->WorldRect(), tab0 = gc.GetCategoryMenu().Tab(0)->Owner()->WorldRect();
    EXPECT_GE(tab0.cx - tab0.w / 2, strip.cx - strip.w / 2);
    EXPECT_LT(tab0.cx + tab0.w / 2, strip.cx + strip.w / 2);
}

// The worn item, the background on and the chosen colour wear the selected frame; wearing another
// item moves it, and so does undo across the two bottoms lists.
TEST(ControlsTest, ChosenItemsAndColoursAreMarked) {
    Game game;
    GameController& gc = game.Editor();
    auto marked = [&](int c) {
        std::vector<int> on;
        for (const auto& child : gc.GetCategoryMenu().Panel(c)->Children())
            if (child->GetComponent<Image>()->SpriteName() == "ItemSlotSelected") on.push_back(std::stoi(child->Name().substr(7)));
        return on;
    };
    gc.OnClickCategory(kTops);
    game.H().Frames(1);
    EXPECT_EQ(marked(7), std::vector<int>{}) << "no top worn";
    game.TapItem(gc, 3);
    EXPECT_EQ(marked(7), std::vector<int>{3});
    game.TapItem(gc, 5);
    EXPECT_EQ(marked(7), std::vector<int>{5});
    gc.OnClickCategory(kBackgrounds);
    game.TapItem(gc, 2);
    EXPECT_EQ(marked(23), std::vector<int>{2});

    gc.OnClickCategory(kEyebrows);
    gc.OnClickColor();
    game.H().Frames(1);
    const GameObject* swatch = gc.GetColourWindow().Panel(ColourPanel::Skin)->FindChild("Button_3");
    gc.eventSystem->SetSelected(const_cast<GameObject*>(swatch));
    gc.OnClickColorItem();
    game.H().Frames(1);
    for (const auto& child : gc.GetColourWindow().Panel(ColourPanel::Skin)->Children())
        EXPECT_EQ(child->FindChild("Selected")->ActiveSelf(), child.get() == swatch) << child->Name();
}

// A skirt worn, then trousers tapped, then undo: the skirt comes back, from its own list; redo puts
// the trousers on again.
TEST(ControlsTest, UndoAcrossTheTwoBottomsListsWearsTheRecordedGarment) {
    Game game;
    GameController& gc = game.Editor();
    const std::string skirt = gc.PD_Data[kBottoms].Llist[2].sCode, trousers = gc.PD_Data[kTrousers].Llist[6].sCode;
    ASSERT_EQ(skirt[4], '0');
    ASSERT_EQ(trousers[4], '0');
    auto worn = [&] { return gc.GetDoll().Worn(kBottoms)->GetComponent<Image>()->SpriteName(); };
    gc.OnClickCategory(kBottoms);
    game.TapItem(gc, 2);
    gc.OnClickCategory(kTrousers);
    game.TapItem(gc, 6);
    ASSERT_EQ(worn(), trousers);
    gc.OnClickUndo();
    game.H().Frames(1);
    EXPECT_EQ(worn(), skirt);
    gc.OnClickRedo();
    game.H().Frames(1);
    EXPECT_EQ(worn(), trousers);
}

// The main menu's buttons keep apart, and a round button takes only touches on its disc: a tap in the
// corner of Exit's box, just under Play, does not quit.
TEST(ControlsTest, MainMenuButtonsKeepApartAndRoundOnesTakeTouchesOnTheirDiscs) {
    for (int market : {1, 2}) {  // the store builds with the other-games button
        Game other(nullptr, "en", market);
        other.Start("02.Main");
        ASSERT_TRUE(other.Shown("GO_ButtonOtherGames"));
        EXPECT_EQ(Joined(OverlappingControls(other.E())), "") << "market " << market;
    }
    Game game;
    game.Start("02.Main");
    EXPECT_EQ(Joined(OverlappingControls(game.E())), "");
    const Rect exit = game.Find("GO_ButtonExit")->WorldRect();
    const Vec2 corner{exit.cx + exit.w / 2 - 4, exit.cy + exit.h / 2 - 4};
    game.H().PointerDown(corner);
    game.H().PointerUp(corner);
    game.H().Frames(2);
    EXPECT_FALSE(game.E().QuitRequested());
    game.H().PointerDown({exit.cx, exit.cy});
    game.H().PointerUp({exit.cx, exit.cy});
    game.H().Frames(2);
    EXPECT_TRUE(game.E().QuitRequested());
}

}  // namespace
}  // namespace velnora::testing
