#include <functional>
#include <set>

#include "engine/collider.h"
#include "game_fixture.h"
#include "shell/popup_registry.h"

namespace velnora::testing {
namespace {

// Whichever popup is open, the editor under it holds still: a drag under way is not dropped (a shirt
// held over the trash stays on), and the surprise and the lock are refused, silently.
TEST(PopupsTest, EveryPopupHoldsTheEditorStill) {
    struct Case {
        Popup popup;
        const char* name;
        std::function<void(Game&, GameController&)> open;
    };
    const Case cases[] = {
        {Popup::Setting, "settings", [](Game&, GameController& gc) { gc.OnClickSetting(); }},
        {Popup::Info, "information", [](Game&, GameController& gc) { gc.OnClickInit(); }},
        {Popup::Tutorial, "tutorial", [](Game&, GameController& gc) { gc.OnClickTutorial(); }},
        {Popup::MoreApps, "more games", [](Game&, GameController& gc) { gc.OnClickMoreApps(); }},
        {Popup::OutfitCode, "outfit code", [](Game&, GameController& gc) { gc.OnClickOutfitCode(); }},
        // The review prompt shows in the main menu only; over the editor it would hold it all the same.
        {Popup::Review, "review", [](Game& g, GameController&) { g.S().Popups().Open(Popup::Review); }},
    };
    std::set<Popup> covered;
    for (const Case& c : cases) {
        covered.insert(c.popup);
        Game game;
        GameController& gc = game.Editor();
        gc.OnClickCategory(kTops);
        game.TapItem(gc, 2);
        const Rect box = gc.GetDoll().Worn(kTops)->GetComponent<BoxCollider2D>()->WorldBox();
        const Vec2 grip{box.cx, box.cy};
        game.H().PointerDown(grip);
        const Rect trash = gc.GetCategoryMenu().Trash()->WorldRect();
        const Vec2 over{trash.cx, trash.cy};
        for (int i = 1; i <= 10; ++i) game.H().PointerMove(grip + (over - grip) * (i / 10.0f));
        game.H().Frames(1);
        c.open(game, gc);
        game.H().Frames(1);
        EXPECT_TRUE(game.S().Popups().IsOpen(c.popup)) << c.name;
        const size_t mark = game.Mark();
        game.H().PointerUp(over);
        game.H().Frames(1);
        gc.OnClickSurprise();
        gc.OnClickLock();
        EXPECT_TRUE(gc.GetDoll().Worn(kTops)->ActiveSelf()) << c.name;
        EXPECT_TRUE(game.SoundsSince(mark).empty()) << c.name;
        EXPECT_FALSE(gc.GO_SurpriseSparkle->ActiveSelf()) << c.name;
        EXPECT_FALSE(gc.GetCategoryMenu().LockBadge(7)->ActiveSelf()) << c.name;
    }
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kPopupCount)) << "every popup has its case";
}

}  // namespace
}  // namespace velnora::testing
