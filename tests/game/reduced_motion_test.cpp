#include "editor/menus.h"
#include "engine/image.h"
#include "game_fixture.h"
#include "popups/setting_controller.h"

namespace velnora::testing {
namespace {

// The two ways of asking for less motion: the game's own switch (stored) and the system's wish.
enum class Ask { Switch, System };

void AskForLessMotion(Game& game, MemoryPreferences& store, Ask ask) {
    if (ask == Ask::Switch) store.SetBool("ReducedMotion", true);
    else game.H().Backend().system.reducedMotion = true;
}

// With less motion asked for, the clothes menu goes away and comes back at the next step, a popup is
// there at once at its full size, and neither wearing an item nor a surprise bounces or sparkles.
TEST(ReducedMotionTest, SlidesSpringsBouncesAndSparklesStayStill) {
    for (const Ask ask : {Ask::Switch, Ask::System}) {
        MemoryPreferences store;
        Game game(&store);
        AskForLessMotion(game, store, ask);
        GameController& gc = game.Editor();
        ASSERT_TRUE(game.S().ReducedMotion());
        GameObject* area = gc.GetCategoryMenu().Area();
        const float open = area->LocalPosition().y;
        gc.OnClickToggleMenu();
        game.H().Frames(2);
        EXPECT_FLOAT_EQ(area->LocalPosition().y, open - 305);
        game.H().Seconds(0.5);
        gc.OnClickToggleMenu();
        game.H().Frames(2);
        EXPECT_FLOAT_EQ(area->LocalPosition().y, open);
        game.H().Seconds(0.5);

        gc.OnClickCategory(kTops);
        game.TapItem(gc, 3);
        const ImageRgb first = game.H().Screenshot();
        game.H().Seconds(1);
        EXPECT_EQ(first.pixels, game.H().Screenshot().pixels) << "the doll moved after wearing";
        EXPECT_EQ(gc.GO_GameObjects->FindChild("GO_WearSparkle"), nullptr);

        gc.OnClickSurprise();
        game.H().Frames(1);
        EXPECT_FALSE(gc.GO_SurpriseSparkle->ActiveSelf());
        game.H().Seconds(1);

        gc.OnClickSetting();
        game.H().Frames(1);
        EXPECT_FLOAT_EQ(game.E().FindAny("GO_WindowSetting")->LocalScale().x, 1);
    }
}

// The settings switch turns it on and off, shows which, and is remembered at the next start.
TEST(ReducedMotionTest, TheSettingsSwitchIsStoredAndShowsItsState) {
    MemoryPreferences store;
    {
        Game game(&store);
        GameController& gc = game.Editor();
        gc.OnClickSetting();
        game.H().Frames(1);
        auto* settings = game.E().FindAny("GO_WindowSetting")->GetComponent<SettingController>();
        EXPECT_EQ(settings->I_Motion->sprite, settings->switchOff);
        const size_t mark = game.Mark();
        game.Tap("ButtonReducedMotion");
        EXPECT_TRUE(game.S().ReducedMotion());
        EXPECT_EQ(settings->I_Motion->sprite, settings->switchOn);
        EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
        EXPECT_TRUE(store.GetBool("ReducedMotion", false));
    }
    store.DiscardUnflushed();  // what was written survives a kill
    {
        Game game(&store);
        game.Editor();
        EXPECT_TRUE(game.S().ReducedMotion());
        game.Editor().OnClickSetting();
        game.H().Frames(1);
        game.Tap("ButtonReducedMotion");
        EXPECT_FALSE(game.S().ReducedMotion());
    }
}

}  // namespace
}  // namespace velnora::testing
