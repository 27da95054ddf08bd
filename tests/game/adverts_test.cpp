/*
 * Plays the game on the harness against FakeAdverts, which records the calls made to it and lets a
 * test close an advert or answer the tracking question, and checks when full-screen adverts and
 * the banner appear. The schedule rests on two values of the Singleton: iAdFullCurrent, which
 * counts up in game time, and GetShowAdFull, which reads 0 while the timer counts, 1 once it has
 * run out and -1 while it is stopped. Play and ExitToMenu move a game between the main menu and
 * the editor, and Save is one of the actions that may bring up an advert. After closing an advert
 * or answering, the tests step a frame before they check the game. The first test drives NoAdverts
 * alone, and the last puts PreviewAdverts in the fake's place.
 */
#include <optional>

#include "app/desktop_adverts.h"
#include "platform/common/no_adverts.h"
#include "engine/audio_source.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

// Without a network nothing loads, but the game's start-up still hears back, at the next frame step and
// not inside the call, as from a network that has nothing to show.
TEST(NoAdvertsTest, NothingLoadsAndStartUpCallbacksArriveAtTheNextStep) {
    NoAdverts ads;
    int initialised = 0;
    // Empty until the callback runs, so an answer of false can be told from no answer at all.
    std::optional<bool> servicesStarted;
    ads.Initialize([&] { ++initialised; });
    ads.InitializeServices("production", [&](bool ok) { servicesStarted = ok; });
    EXPECT_EQ(initialised, 0) << "callbacks wait for the frame step";
    ads.DeliverEvents();
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(servicesStarted, std::optional<bool>(false));
    ads.DeliverEvents();
    EXPECT_EQ(initialised, 1) << "each callback runs once";
    auto interstitial = ads.CreateInterstitial("unit");
    interstitial->LoadAd({});
    ads.DeliverEvents();
    EXPECT_FALSE(interstitial->IsLoaded());
}

// The reference points into the game's own harness, so it must not be kept longer than the game.
FakeAdverts& Ads(Game& game) { return game.H().Backend().adverts; }
std::string SceneName(Game& game) { return game.E().ActiveScene()->Name(); }

// Gives up after 900 frames, so a scene that never loads fails the test instead of hanging it. A
// failed ASSERT returns from this function only: the caller goes on with its next line.
void StepUntilScene(Game& game, const std::string& name) {
    for (int frame = 0; frame < 900 && SceneName(game) != name; ++frame) game.H().Frames(1);
    ASSERT_EQ(SceneName(game), name);
    game.H().Frames(2);
}

// Main menu -> loading -> editor, with the first start's tutorial closed.
GameController& Play(Game& game) {
    game.Tap("ButtonPlay");
    StepUntilScene(game, "04.Game");
    // Skipped when no tutorial is open, so a test can call Play again after a return to the menu.
    if (game.Shown("GO_WindowTutorial")) {
        game.Tap("ButtonClose");
        game.H().RealSeconds(0.6);
    }
    // The controller belongs to the editor scene just loaded. After ExitToMenu, use the one that
    // the next Play returns.
    return *game.E().Find("GameController")->GetComponent<GameController>();
}

// Editor -> confirmed exit -> loading -> main menu.
void ExitToMenu(Game& game, GameController& gc) {
    gc.OnClickExit();
    // The confirmation popup gets one frame to open before its button is tapped.
    game.H().Frames(1);
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.5);
    StepUntilScene(game, "02.Main");
}

// Saves the outfit into an empty slot of the first page and closes the window.
void Save(Game& game, GameController& gc, int slot) {
    // Answers no question on the way, so each call in a test takes a fresh slot, as 0, 1 and 2 do
    // in the first schedule test.
    gc.OnClickMenu();
    game.Tap("ButtonSaveLoad");
    game.H().Frames(1);
    game.Tap("Slot_" + std::to_string(slot));
    game.Tap("ButtonSave");
    game.Tap("ButtonSaveLoadExit");
    game.H().RealSeconds(0.6);
}

TEST(AdvertScheduleTest, ASaveShowsAnAdvertOnlyOnceTheTimerHasRunItsFourMinutesOfGameTime) {
    Game game;
    game.Start("02.Main");
    GameController& gc = Play(game);
    EXPECT_EQ(game.S().GetShowAdFull(), 0);
    game.H().Seconds(100);
    Save(game, gc, 0);
    EXPECT_EQ(Ads(game).iInterstitialsShown, 0);
    // 100 + 150 seconds pass the 240 of the timer only if the early save left the count alone. Had
    // it started the count again, 150 would not be enough.
    game.H().Seconds(150);
    EXPECT_EQ(game.S().GetShowAdFull(), 1);
    Save(game, gc, 1);
    game.H().Frames(1);
    EXPECT_EQ(Ads(game).iInterstitialsShown, 1);
    EXPECT_TRUE(Ads(game).InterstitialOpen());
    EXPECT_FALSE(game.S().IsPlayMusic());  // paused while the advert is on screen
    EXPECT_EQ(game.S().GetShowAdFull(), -1);

    // Closing it: the music plays again, the next advert loads and the timer starts afresh.
    const int loads = Ads(game).Count("LoadInterstitial");
    Ads(game).CloseInterstitial();
    game.H().Frames(1);
    EXPECT_TRUE(game.S().IsPlayMusic());
    EXPECT_EQ(Ads(game).Count("LoadInterstitial"), loads + 1);
    EXPECT_EQ(game.S().GetShowAdFull(), 0);
    // One second short of 240, counted from the close. Any time kept from before the advert would
    // bring the timer to its end and make this save show a second one.
    game.H().Seconds(239);
    Save(game, gc, 2);
    EXPECT_EQ(Ads(game).iInterstitialsShown, 1);
}

TEST(AdvertScheduleTest, TheTimerStandsStillWhileAPopupIsOpen) {
    Game game;
    GameController& gc = game.Editor();
    game.H().Seconds(10);
    const int before = game.S().iAdFullCurrent;
    gc.OnClickExit();  // the information popup asks for confirmation
    game.H().Frames(1);
    ASSERT_TRUE(game.S().Popups().IsOpen(Popup::Info));
    // Real time runs on while the popup holds the game's own time, so a timer fed by the wrong
    // clock would gain 60 here.
    game.H().RealSeconds(60);
    EXPECT_EQ(game.S().iAdFullCurrent, before);
    game.Tap("GO_ButtonCancel");
    game.H().RealSeconds(0.5);
    game.H().Seconds(5);
    // Asks for 4 of the 5 seconds, so a tick that falls just outside the wait does not fail the
    // test.
    EXPECT_GE(game.S().iAdFullCurrent, before + 4);
}

TEST(AdvertScheduleTest, TheFirstReturnToTheMenuShowsAnAdvertAndALaterEarlyReturnOnlyResetsTheTimer) {
    Game game;
    game.Start("02.Main");
    EXPECT_EQ(Ads(game).iInterstitialsShown, 0);  // arriving from the start shows none
    // Only a few seconds have been played, far from four minutes: the first return shows its
    // advert whatever the timer says.
    ExitToMenu(game, Play(game));
    EXPECT_EQ(Ads(game).iInterstitialsShown, 1);
    EXPECT_TRUE(game.S().GetAdFullFirst());
    Ads(game).CloseInterstitial();
    game.H().Frames(1);
    EXPECT_EQ(game.S().GetShowAdFull(), -1);  // closing it in the menu does not start the timer
    game.H().Seconds(5);
    EXPECT_EQ(game.S().iAdFullCurrent, 0);

    GameController& gc = Play(game);  // entering the editor does
    EXPECT_EQ(game.S().GetShowAdFull(), 0);
    game.H().Seconds(30);
    EXPECT_GT(game.S().iAdFullCurrent, 25);
    // About 30 seconds are on the timer and the first return is spent, so the count of adverts
    // stays at 1 while the timer is stopped and set back to 0.
    ExitToMenu(game, gc);
    EXPECT_EQ(Ads(game).iInterstitialsShown, 1);
    EXPECT_EQ(game.S().GetShowAdFull(), -1);
    EXPECT_EQ(game.S().iAdFullCurrent, 0);

    // A return after the timer has run out shows one.
    GameController& again = Play(game);
    game.H().Seconds(241);
    ExitToMenu(game, again);
    EXPECT_EQ(Ads(game).iInterstitialsShown, 2);
}

TEST(AdvertScheduleTest, AnAdvertStillLoadingIsNotShownButCountsAsShown) {
    Game game;
    // Set before the start, because the start-up already creates and loads the first advert.
    Ads(game).bLoadsInstantly = false;
    game.Start("02.Main");
    GameController& gc = Play(game);
    game.H().Seconds(241);
    // Of the adverts made so far none may be left over: one more creation and as many destructions
    // as there were creations before leave exactly one alive.
    const int created = Ads(game).Count("CreateInterstitial placeholder-android-interstitial");
    Save(game, gc, 0);
    game.H().Frames(1);
    EXPECT_EQ(Ads(game).iInterstitialsShown, 0);
    EXPECT_TRUE(game.S().IsPlayMusic());
    EXPECT_EQ(Ads(game).Count("CreateInterstitial placeholder-android-interstitial"), created + 1);
    EXPECT_EQ(Ads(game).Count("DestroyInterstitial"), created);
    EXPECT_EQ(game.S().GetShowAdFull(), -1);
    EXPECT_EQ(game.S().iAdFullCurrent, 0);
    game.H().Seconds(10);
    EXPECT_EQ(game.S().iAdFullCurrent, 0);  // no closed event: the timer waits for the next editor start
}

TEST(AdvertScheduleTest, TheBannerShowsInTheEditorOnlyAndNotInTheFullScreenView) {
    Game game;
    game.Start("02.Main");
    EXPECT_EQ(Ads(game).calls.front(), "Initialize");
    // The banner is created once, in the menu, and kept hidden there. Entering and leaving the
    // editor only shows and hides it.
    EXPECT_EQ(Ads(game).Count("CreateBanner placeholder-android-banner adaptive top"), 1);
    EXPECT_FALSE(Ads(game).BannerShown());
    GameController& gc = Play(game);
    EXPECT_TRUE(Ads(game).BannerShown());
    gc.CP_Capture->OnClickFullScreen();
    game.H().Frames(2);
    EXPECT_FALSE(Ads(game).BannerShown());
    gc.CP_Capture->OnClickFullScreenCancel();
    game.H().Frames(2);
    EXPECT_TRUE(Ads(game).BannerShown());
    // ExitToMenu would run on to the main menu. The steps are spelled out here to stop at the
    // loading scene, where the banner must already be gone.
    gc.OnClickExit();
    game.H().Frames(1);
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.5);
    StepUntilScene(game, "03.Loading");
    EXPECT_FALSE(Ads(game).BannerShown());
}

// WorldRect gives a centre and a size with y growing upwards, so the top edge is cy + h / 2 and
// the bottom edge cy - h / 2.
float Top(const GameObject* o) {
    const Rect r = o->WorldRect();
    return r.cy + r.h / 2;
}

// Under a banner that covers the top of the screen, every hat and the first speech bubble stand below the
// band, with the clothes menu open and again after it was put away and brought back and after the full
// screen view; a network without banners leaves the doll where she always stood.
TEST(AdvertScheduleTest, UnderABannerEveryHatAndTheFirstBubbleStandBelowTheBand) {
    for (const bool banners : {true, false}) {
        Game game;
        Ads(game).bShowsBanners = banners;
        game.Start("02.Main");
        GameController& gc = Play(game);
        // The lower edge of the banner's band: whatever has its top under this value is clear of
        // the banner.
        const float band = game.E().FindAny("GO_BannerAds")->WorldRect().cy - game.E().FindAny("GO_BannerAds")->WorldRect().h / 2;
        gc.OnClickCategory(kSpeechBubbles);
        game.TapItem(gc, 0);
        gc.OnClickCategory(kHairbands);
        // Measures everything anew on each call, since putting the menu away or opening the full
        // screen view may move the doll and the bubble.
        const auto clear = [&](const std::string& when) {
            const GameObject* bubble = gc.Stickers(kSpeechBubbles)->Objects().front();
            EXPECT_LT(Top(bubble), band) << when;
            const int count = gc.GetCategoryMenu().Panel(kHairbands)->ChildCount();
            for (int i = 0; i < count; ++i) {
                // The child count is only an upper bound for the item numbers: a number without a
                // button of its own is passed over.
                if (!gc.GetCategoryMenu().Panel(kHairbands)->FindChild("Button_" + std::to_string(i))) continue;
                game.TapItem(gc, i);
                EXPECT_LT(Top(gc.GetDoll().Worn(kHairbands)), band) << when << ": hat " << i;
            }
        };
        if (banners) {
            clear("menu open");
            gc.OnClickToggleMenu();
            game.H().Seconds(1);
            gc.OnClickToggleMenu();
            game.H().Seconds(1);
            clear("menu brought back");
            gc.CP_Capture->OnClickFullScreen();
            game.H().Seconds(1);
            gc.CP_Capture->OnClickFullScreenCancel();
            game.H().Seconds(1);
            clear("after the full screen view");
        } else {
            // Position and scale are both checked, as a change to either would alter how she
            // stands.
            EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 155);
            EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalScale().x, 1);
        }
    }
}

TEST(AdvertStartTest, TheAppStoreBuildAsksForTrackingFirstAndStartsTheAdvertsWhateverTheAnswer) {
    for (TrackingStatus answer : {TrackingStatus::Authorized, TrackingStatus::Denied, TrackingStatus::Restricted}) {
        Game game(nullptr, "en", 2);
        game.Start("02.Main");
        FakeAdverts& ads = Ads(game);
        // The whole list is compared, so it also proves that neither Initialize nor a banner or
        // interstitial comes before the player has answered.
        EXPECT_EQ(ads.calls, (std::vector<std::string>{"RegisterAttribution", "ConversionValue 3", "RequestTracking",
                                                       "InitializeServices production"}));
        ads.AnswerTracking(answer);
        game.H().Frames(1);
        EXPECT_EQ(ads.Count("Initialize"), 1) << static_cast<int>(answer);
        EXPECT_EQ(ads.Count("CreateBanner placeholder-ios-banner adaptive top"), 1);
        EXPECT_EQ(ads.Count("CreateInterstitial placeholder-ios-interstitial"), 1);
    }
    // With the answer already known at the start, nothing is asked, and the banner is created
    // without any call to AnswerTracking.
    Game decided(nullptr, "en", 2);
    Ads(decided).trackingStatus = TrackingStatus::Authorized;
    decided.Start("02.Main");
    EXPECT_EQ(Ads(decided).Count("RequestTracking"), 0);
    EXPECT_EQ(Ads(decided).Count("CreateBanner placeholder-ios-banner adaptive top"), 1);
}

TEST(AdvertStartTest, AFailingServicesLayerChangesNothing) {
    Game game;
    Ads(game).bServicesFail = true;
    game.Start("02.Main");
    // Relies on the first return to the menu showing an advert without waiting for the timer.
    ExitToMenu(game, Play(game));
    EXPECT_EQ(Ads(game).iInterstitialsShown, 1);
}

TEST(AdvertPreviewTest, DrawsTheBannerOverTheEditorOnlyAndAFullScreenAdvertItsCloseButtonCloses) {
    PreviewAdverts preview;  // outlives the harness
    Harness h(VELNORA_TEST_ASSETS, nullptr, &preview);
    Engine& engine = h.GetEngine();
    // The harness takes the preview when it is built, but the engine exists only after that, so
    // the preview is attached in a second step.
    preview.Attach(engine);
    engine.GetResources().LoadIndex();
    InstallGame(engine, {0});
    StartGame(engine, "04.Game");
    h.Frames(3);
    ASSERT_TRUE(h.Tap("ButtonClose"));  // the first start's tutorial
    h.RealSeconds(0.6);
    auto shown = [&](const char* name) {
        // An object that has not been created counts as not shown, so the checks also hold before
        // the preview makes it.
        GameObject* o = engine.FindAny(name);
        return o && o->ActiveInHierarchy();
    };
    EXPECT_TRUE(shown("AdvertPreviewBanner"));
    GameController& gc = *engine.Find("GameController")->GetComponent<GameController>();
    gc.CP_Capture->OnClickFullScreen();
    h.Frames(2);
    EXPECT_FALSE(shown("AdvertPreviewBanner"));
    gc.CP_Capture->OnClickFullScreenCancel();
    h.Frames(2);
    EXPECT_TRUE(shown("AdvertPreviewBanner"));

    h.Seconds(241);
    Singleton& s = *Singleton::instance;
    ASSERT_EQ(s.GetShowAdFull(), 1);
    s.ShowInterstitialAD();  // as a save does now
    h.Frames(1);
    EXPECT_TRUE(shown("AdvertPreviewFullScreen"));
    EXPECT_FALSE(s.IsPlayMusic());
    // The tap itself succeeds, as the button is there under the advert. The side menu staying
    // closed tells who received it.
    ASSERT_TRUE(h.Tap("GO_ButtonMenu"));
    EXPECT_FALSE(gc.GetSideMenu().IsOpen());  // the advert takes the touch
    ASSERT_TRUE(h.Tap("AdvertPreviewClose"));
    h.Frames(1);
    EXPECT_FALSE(shown("AdvertPreviewFullScreen"));
    EXPECT_TRUE(s.IsPlayMusic());
    EXPECT_EQ(s.GetShowAdFull(), 0);  // counting again
}

}  // namespace
}  // namespace velnora::testing
