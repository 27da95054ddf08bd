/*
 * Checks the banners on the main menu and the popup that lists the other games, for each store
 * build and in several languages. The number given to a game as its market selects the build: 0 is
 * Google Play, 2 is the App Store and 1 is a third store. A preference counter decides which
 * banner the menu shows, so tests either run through it or set it before the game starts. Pages
 * are not really opened; the headless backend records their addresses, and the tests compare that
 * list.
 */
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/more_apps_controller.h"

namespace velnora::testing {
namespace {

// Which cross-promotion banner the main menu shows: 1, 2, 3, or 0 for none.
int ShownSlot(Game& game) {
    // Looks at all three banners even after finding one, so that two shown together are reported.
    int shown = 0;
    for (int i = 1; i <= 3; ++i)
        if (game.Shown("GO_OrvaneAd" + std::to_string(i))) {
            EXPECT_EQ(shown, 0) << "two banners at once";
            shown = i;
        }
    return shown;
}

void ReturnToMenu(Game& game) {
    game.S().SetLoadState(1);
    game.E().LoadScene("03.Loading");
    // The wait has a limit of 900 frames, so a load that never ends cannot hang the run. Two more
    // frames pass before the menu is looked at.
    for (int frame = 0; frame < 900 && game.E().ActiveScene()->Name() != "02.Main"; ++frame) game.H().Frames(1);
    game.H().Frames(2);
}

TEST(CrossPromotionTest, TheMenuRotatesThroughNoBannerAndTheThreeGamesAcrossRestarts) {
    // The store is declared outside the games because the counter has to outlive each of them.
    MemoryPreferences store;
    std::vector<int> seen;
    {
        Game game(&store, "en", 2);
        game.Start("02.Main");
        seen.push_back(ShownSlot(game));
        ReturnToMenu(game);
        seen.push_back(ShownSlot(game));
        store.DiscardUnflushed();  // killed: the counter was written to disk at once
    }
    for (int run = 0; run < 2; ++run) {
        Game game(&store, "en", 2);
        game.Start("02.Main");
        seen.push_back(ShownSlot(game));
        ReturnToMenu(game);
        seen.push_back(ShownSlot(game));
    }
    // Three runs with two menu visits each give 0 and 1, then 2 and 3, then 0 and 1 again. Had the
    // counter been lost with the killed run, the third value would be 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST(CrossPromotionTest, TheBannerNamesItsGameInThePlayersLanguage) {
    for (const std::string language : {"en", "ja"}) {
        MemoryPreferences store;
        // Setting the counter before the start picks the banner directly, without going through
        // the rotation.
        store.SetInt("OrvaneAds", 2);
        Game game(&store, language, 2);
        game.Start("02.Main");
        ASSERT_EQ(ShownSlot(game), 2) << language;
        GameObject* title = game.E().FindAny("GO_OrvaneAd2")->FindChild("Txt_Title");
        ASSERT_NE(title, nullptr) << language;
        EXPECT_TRUE(title->ActiveInHierarchy());
        // Banners are numbered from 1 and the games from 0, so banner 2 belongs to entry 1.
        EXPECT_EQ(title->GetComponent<Text>()->text, game.S().Store().games[1].Title(game.S().iLanguage)) << language;
        EXPECT_FALSE(title->GetComponent<Text>()->text.empty());
        if (language == "ja") {
            // Index 0 is English, so a Japanese title that fell back to it would be caught here.
            EXPECT_NE(title->GetComponent<Text>()->text, game.S().Store().games[1].Title(0));
        }
    }
}

TEST(CrossPromotionTest, BannersAndTheOtherGamesButtonOpenTheStoreOfTheBuild) {
    struct Case {
        int market;
        bool rotates;
        std::string developer;       // what the other-games button opens
        std::string banner;          // what game 1's banner opens
    };
    // The lambda returns the settings by value, so they stay usable after its game is destroyed
    // and before the next one is created.
    const StoreSettings s = [] {
        Game settings;  // one game at a time: the application object is a single instance
        settings.Start("02.Main");
        return settings.S().Store();
    }();
    for (const Case& c : {Case{1, true, s.sSearchOneStore, ""},
                          Case{2, true, s.sDeveloperAppStore, s.games[0].sAppStore}}) {
        MemoryPreferences store;
        store.SetInt("OrvaneAds", 1);
        Game game(&store, "en", c.market);
        game.Start("02.Main");
        auto& opened = game.H().Backend().system.openedUrls;
        ASSERT_EQ(ShownSlot(game), 1) << c.market;
        // Showing banner 1 has already moved the counter on to 2 for the next visit.
        EXPECT_EQ(store.GetInt("OrvaneAds", -1), 2);
        game.Tap("GO_ButtonOtherGames");
        game.Tap("GO_OrvaneAd1");
        std::vector<std::string> expected{c.developer};
        // The banner is tapped in both cases. Where no page is expected for it, the list must hold
        // the developer's page alone.
        if (!c.banner.empty()) expected.push_back(c.banner);
        EXPECT_EQ(opened, expected) << c.market;
    }
    // The Google Play build shows neither and leaves the counter alone.
    MemoryPreferences store;
    // A value of 1 shows banner 1 in the other builds, so seeing none here comes from the build
    // and not from the rotation.
    store.SetInt("OrvaneAds", 1);
    Game game(&store, "en", 0);
    game.Start("02.Main");
    EXPECT_EQ(ShownSlot(game), 0);
    EXPECT_FALSE(game.Shown("GO_ButtonOtherGames"));
    EXPECT_EQ(store.GetInt("OrvaneAds", -1), 1);
}

// A frame passes between the press and the lookup of the window. The reference belongs to the
// scene's object, so use it only while that scene lives.
MoreAppsController& OpenMoreGames(Game& game, GameController& gc) {
    gc.OnClickMoreApps();
    game.H().Frames(1);
    return *game.E().Find("GO_WindowMoreApps")->GetComponent<MoreAppsController>();
}

TEST(MoreGamesPopupTest, TheListStaysStillWhileTheWindowEntersAndPlayNowOpensTheGamesPageByBuild) {
    struct Case {
        int market;
        bool opens;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}}) {
        Game game(nullptr, "en", c.market);
        GameController& gc = game.Editor();
        MoreAppsController& more = OpenMoreGames(game, gc);
        EXPECT_TRUE(game.S().Popups().IsOpen(Popup::MoreApps));
        // Game time stands still while the popup is open, which is why the waits in this test use
        // real seconds.
        EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 0);
        EXPECT_FALSE(more.SR_Contents->inertia);  // entering
        // Inertia is off during the entrance and must be back after 0.3 real seconds.
        game.H().RealSeconds(0.3);
        EXPECT_TRUE(more.SR_Contents->inertia);
        auto& opened = game.H().Backend().system.openedUrls;
        game.Tap("ButtonPlay3");
        const SiblingGame& third = game.S().Store().games[2];
        if (c.opens) {
            // The third button belongs to entry 2 of the games. Market 0 opens its Google Play
            // page, market 2 its App Store page, and market 1 opens nothing.
            EXPECT_EQ(opened, std::vector<std::string>{c.market == 0 ? third.sGooglePlay : third.sAppStore});
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_TRUE(game.Shown("GO_WindowMoreApps"));  // the popup stays open behind the store
        game.H().Back();
        game.H().RealSeconds(0.5);
        EXPECT_FALSE(game.Shown("GO_WindowMoreApps"));
        EXPECT_FALSE(game.S().Popups().IsOpen(Popup::MoreApps));
        // Closing must set game time running again, or the editor behind would stay frozen.
        EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
    }
}

TEST(MoreGamesPopupTest, EveryCardShowsWholeInTheListWhenTheWindowOpens) {
    Game game(nullptr, "en", 2);
    GameController& gc = game.Editor();
    OpenMoreGames(game, gc);
    game.H().RealSeconds(0.5);
    const Rect view = game.E().FindAny("SR_Contents")->WorldRect();
    for (const char* card : {"Game1", "Game2", "Game3"}) {
        const Rect r = game.E().FindAny(card)->WorldRect();
        // The part of the card inside the list has the card's full area only if nothing is cut
        // off. A card hanging half out would give half its area.
        const Rect seen = r.Intersect(view);
        EXPECT_FLOAT_EQ(seen.w * seen.h, r.w * r.h) << card;
    }
}

TEST(MoreGamesPopupTest, TitlesAndButtonsFollowALanguageChangeWithEnglishForAnUnknownIndex) {
    struct Case {
        int language;
        const char* title1;
        const char* button;
    };
    Game game;
    GameController& gc = game.Editor();
    // All languages run in one game, so each round must replace the texts of the round before.
    // Index 14 has no texts of its own and comes right after Indonesian, so leftovers would show
    // up in place of English.
    for (const Case& c : {Case{2, "별빛 베이커리", "지금 플레이 하기"}, {5, "Boulangerie Étoilée", "Jouer"},
                          {13, "Toko Roti Bintang", "Mainkan"}, {14, "Starlit Bakery", "Play Now"},
                          {0, "Starlit Bakery", "Play Now"}}) {
        game.S().SetLanguage(c.language);
        MoreAppsController& more = OpenMoreGames(game, gc);
        EXPECT_EQ(more.Txt_Title1->text, c.title1) << c.language;
        EXPECT_EQ(more.Txt_Title3->text, game.S().Store().games[2].Title(c.language));
        for (Text* label : {more.Txt_Button1, more.Txt_Button2, more.Txt_Button3})
            EXPECT_EQ(label->text, c.button) << c.language;
        // The popup is closed before the next language is set, so the texts are checked on a fresh
        // opening.
        game.H().Back();
        game.H().RealSeconds(0.5);
    }
}

}  // namespace
}  // namespace velnora::testing
