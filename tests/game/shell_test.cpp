/*
 * Runs the game from its start scenes and checks what holds it together: stored settings, music
 * and effects, the way between scenes, the main menu and its prompts. A test that asks what
 * survives keeps one MemoryPreferences outside two Game objects, lets the first write and reads
 * the second; where DiscardUnflushed is called in between, only flushed values can pass. Scene
 * changes and popups take time, so frames or seconds are stepped before a check, at times to just
 * before and then just after the moment a change is due.
 */
#include "engine/text.h"
#include "engine/slider.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

TEST(SingletonTest, FirstLanguageComesFromTheDeviceAndTheStoredChoiceWinsLater) {
    struct Case {
        const char* device;
        int index;
    };
    // fr-FR is matched by its language, and zh-Hant-TW gives 4 while a bare zh gets 0, the index
    // that nl falls back to as well. The first entry names Case so that the list's type can be
    // deduced; the others need only braces.
    for (const Case& c : {Case{"fr-FR", 5}, {"zh", 0}, {"zh-Hant-TW", 4}, {"id", 13}, {"nl", 0}}) {
        Game game(nullptr, c.device);
        game.Start("02.Main");
        EXPECT_EQ(game.S().GetLanguage(), c.index) << c.device;
    }
    MemoryPreferences store;
    {
        Game game(&store, "fr");
        game.Start("02.Main");
        game.S().SetLanguage(9);
        game.S().SetCurrentData(4);  // flushes
    }
    // The device still reports fr, so index 9 can only have come from the store.
    Game again(&store, "fr");
    again.Start("02.Main");
    EXPECT_EQ(again.S().GetLanguage(), 9);
    EXPECT_EQ(again.S().GetCurrentData(), 4);
}

TEST(SingletonTest, TutorialOpensOnTheFirstStartOnlyEvenIfTheProcessDiesRightAfter) {
    MemoryPreferences store;
    {
        Game game(&store);
        game.Start("04.Game");
        EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Tutorial));
        EXPECT_TRUE(game.Shown("GO_WindowTutorial"));
        store.DiscardUnflushed();  // killed: only flushed values survive
    }
    Game again(&store);
    again.Start("04.Game");
    // The first game never closed its tutorial, so the mark that it was shown must be flushed by
    // the opening itself.
    EXPECT_FALSE(again.Shown("GO_WindowTutorial"));
    EXPECT_FLOAT_EQ(again.S().GetMusicVolume(), 1);
    EXPECT_FLOAT_EQ(again.S().GetSoundVolume(), 1);
}

TEST(SingletonTest, OpeningTheIntroAgainLeavesOneApplicationObject) {
    Game game;
    game.Start("01.Intro");
    Singleton* first = Singleton::instance;
    game.E().LoadScene("01.Intro");
    // Frames are given for a surplus object to go; one marked destroyed may still be among the
    // children, hence the check in the loop.
    game.H().Frames(3);
    EXPECT_EQ(Singleton::instance, first);
    int count = 0;
    for (const auto& child : game.E().PersistentRoot().Children())
        if (!child->IsDestroyed() && child->GetComponent<Singleton>()) ++count;
    EXPECT_EQ(count, 1);
}

TEST(SoundTest, MusicAndEffectVolumesAreIndependent) {
    Game game;
    GameController& gc = game.Editor();
    RecordingAudio& audio = game.H().Backend().audio;
    game.S().SetSoundVolume(0.25f);
    game.S().SetMusicVolume(0.5f);
    gc.OnClickMenu();
    const auto& voices = audio.Voices();
    VoiceId music = 0, click = 0;
    // Voice ids count from 1, so index i is id i + 1 and 0 is left to mean not found. A later
    // match replaces an earlier one; the music must still be playing, while the click may already
    // have ended.
    for (size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].file.find("Game") != std::string::npos && voices[i].playing) music = static_cast<VoiceId>(i + 1);
        if (voices[i].file.find("Click") != std::string::npos) click = static_cast<VoiceId>(i + 1);
    }
    ASSERT_NE(music, 0u);
    ASSERT_NE(click, 0u);
    // The music is not scaled by the effect volume: 0.5, not 0.5 * 0.25 = 0.125, and further down
    // it stays at 0.5 with the effects at 0.
    EXPECT_FLOAT_EQ(audio.HeardLevel(music), 0.5f);
    EXPECT_FLOAT_EQ(audio.HeardLevel(click), 0.25f);
    game.S().SetSoundVolume(0);
    EXPECT_FLOAT_EQ(audio.HeardLevel(music), 0.5f);
}

TEST(SceneFlowTest, PlayLeadsThroughTheLoadingBarToTheEditorAndExitLeadsBack) {
    Game game;
    game.Start("02.Main");
    game.Tap("ButtonPlay");
    game.H().Seconds(0.55);
    ASSERT_EQ(game.E().ActiveScene()->Name(), "03.Loading");
    Slider* bar = game.E().Find("Sli_Loading")->GetComponent<Slider>();
    float last = 0;
    // The cap of 600 frames ends the loop if the editor never comes. The bar is looked up afresh
    // and read before each step, so last keeps the value of the final frame on the loading screen.
    for (int frame = 0; frame < 600 && game.E().ActiveScene()->Name() == "03.Loading"; ++frame) {
        bar = game.E().Find("Sli_Loading")->GetComponent<Slider>();
        EXPECT_EQ(game.Music(), "");  // the loading screen is silent
        EXPECT_GE(bar->Value(), last);
        last = bar->Value();
        game.H().Frames(1);
    }
    EXPECT_FLOAT_EQ(last, 1);  // full before the editor was shown
    ASSERT_EQ(game.E().ActiveScene()->Name(), "04.Game");
    game.H().Frames(2);
    EXPECT_EQ(game.Music(), "Game");
    game.Tap("ButtonClose");  // the first start's tutorial
    game.H().RealSeconds(0.6);

    GameController& gc = game.Editor();
    gc.OnClickExit();
    game.H().Frames(1);
    game.Tap("GO_ButtonCancel");
    game.H().RealSeconds(0.5);
    EXPECT_EQ(game.E().ActiveScene()->Name(), "04.Game");  // cancelling leaves the editor as it was
    gc.OnClickExit();
    game.H().Frames(1);
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.5);
    EXPECT_EQ(game.E().ActiveScene()->Name(), "03.Loading");
    EXPECT_EQ(game.Music(), "");
    game.H().Seconds(3);
    EXPECT_EQ(game.E().ActiveScene()->Name(), "02.Main");
    EXPECT_EQ(game.MusicStarts("Main"), 2);  // from its beginning again
    // The first return shows a full-screen advert; the menu's music plays once it is closed.
    FakeAdverts& ads = game.H().Backend().adverts;
    ASSERT_TRUE(ads.InterstitialOpen());
    EXPECT_FALSE(game.S().IsPlayMusic());
    ads.CloseInterstitial();
    game.H().Frames(1);
    EXPECT_TRUE(game.S().IsPlayMusic());
    EXPECT_EQ(game.Music(), "Main");
}

TEST(SceneFlowTest, TheLoadingCaptionsSpeakThePlayersLanguage) {
    struct Case {
        const char* device;
        const char* caption;
    };
    for (const Case& c : {Case{"fr-FR", "Chargement..."}, {"ja", "読み込み中..."}, {"en", "Loading..."}}) {
        Game game(nullptr, c.device);
        game.Start("01.Intro");
        GameObject* intro = game.E().FindAny("GO_LoadingText");
        intro->SetActive(true);  // as the intro shows it, for the frame before the menu replaces it
        game.H().Frames(1);
        EXPECT_EQ(intro->GetComponent<Text>()->text, c.caption);
        game.Start("03.Loading");
        EXPECT_EQ(game.Find("Caption")->GetComponent<Text>()->text, c.caption);
    }
}

TEST(SceneFlowTest, TheMainMenuTrackCarriesOnFromTheIntroWithoutABreak) {
    Game game;
    game.Start("01.Intro");
    EXPECT_EQ(game.Music(), "Main");
    for (int frame = 0; frame < 600 && game.E().ActiveScene()->Name() != "02.Main"; ++frame) game.H().Frames(1);
    ASSERT_EQ(game.E().ActiveScene()->Name(), "02.Main");
    game.H().Frames(3);
    EXPECT_EQ(game.Music(), "Main");
    // The name alone would also fit a track begun anew in the menu; a single start proves that it
    // ran on.
    EXPECT_EQ(game.MusicStarts("Main"), 1);
    // Play waits half a second, with the play sound, before the loading screen.
    const size_t mark = game.Mark();
    game.Tap("ButtonPlay");
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Play"}));
    // 0.45 s falls short of the half second, and the 0.1 s added below lands past it at 0.55 s.
    game.H().Seconds(0.45);
    EXPECT_EQ(game.E().ActiveScene()->Name(), "02.Main");
    game.H().Seconds(0.1);
    EXPECT_EQ(game.E().ActiveScene()->Name(), "03.Loading");
}

TEST(MainMenuTest, TitleAndPrivacyLabelFollowTheLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* privacy;
    };
    // Title and label are chosen apart: language 6 shares GO_TitleE with 12 and 13 yet has its own
    // label, while 10 differs from them in both.
    const Case cases[] = {{12, "GO_TitleE", "Privacy Policy"}, {13, "GO_TitleE", "Privacy Policy"},
                          {6, "GO_TitleE", "Datenschutz-Bestimmungen"}, {10, "GO_TitleT", "นโยบายความเป็นส่วนตัว"}};
    for (const Case& c : cases) {
        MemoryPreferences store;
        store.SetInt("Language", c.language);
        Game game(&store);
        game.Start("02.Main");
        EXPECT_TRUE(game.Shown(c.title)) << c.language;
        EXPECT_EQ(game.E().Find("Txt_Privacy")->GetComponent<Text>()->text, c.privacy);
        EXPECT_FALSE(game.Shown("GO_ButtonOtherGames"));
    }
}

TEST(MainMenuTest, EveryLanguagesTitleLetteringStandsAsTallAsTheEnglishOneWithinItsBand) {
    Game game;
    game.Start("02.Main");
    GameObject* titles = game.E().FindAny("Titles");
    ASSERT_NE(titles, nullptr);
    // The English lettering is the measure for the rest: at a height of 100 another may be 90 to
    // 101 tall. The loop measures every child, shown or not.
    const float english = game.E().FindAny("GO_TitleE")->Size().y;
    for (int i = 0; i < titles->ChildCount(); ++i) {
        const GameObject* title = titles->Child(i);
        // A wide lettering (Russian) may come out a little lower; none stands taller.
        EXPECT_LE(title->Size().y, english + 1) << title->Name();
        EXPECT_GE(title->Size().y, english * 0.9f) << title->Name();
        EXPECT_LE(title->Size().x, 620) << title->Name();
    }
}

TEST(MainMenuTest, BackKeyQuitsAtOnce) {
    Game game;
    game.Start("02.Main");
    game.H().Back();
    EXPECT_TRUE(game.E().QuitRequested());
}

}  // namespace
}  // namespace velnora::testing

namespace velnora::testing {
namespace {

TEST(MainMenuTest, ADamagedSettingsStoreIsToldOnceAndTheTapClosesTheNote) {
    MemoryPreferences store("Your saved settings could not be read and were set aside.");
    Game game(&store);
    game.Start("02.Main");
    ASSERT_TRUE(game.Shown("GO_Notice"));
    EXPECT_EQ(game.E().FindAny("Txt_Notice")->GetComponent<Text>()->text,
              "Your saved settings could not be read and were set aside.");
    game.Tap("GO_Notice");
    EXPECT_FALSE(game.Shown("GO_Notice"));
    // The menu is opened again in the same game, so a note tied to the scene rather than to having
    // been told would return here.
    game.E().LoadScene("02.Main");
    game.H().Frames(2);
    EXPECT_FALSE(game.Shown("GO_Notice"));
}

}  // namespace
}  // namespace velnora::testing

namespace velnora::testing {
namespace {

TEST(SingletonTest, SendingTheGameToTheBackgroundWritesTheSettingsToDisk) {
    MemoryPreferences store;
    {
        Game game(&store);
        game.Start("02.Main");
        game.S().SetMusicVolume(0.3f);  // not flushed by itself
        // Going to the background has to flush, as the next line drops whatever is still unflushed
        // and the 0.3 would be lost with it.
        game.H().Pause(true);
        store.DiscardUnflushed();  // then the process is killed in the background
    }
    Game again(&store);
    again.Start("02.Main");
    EXPECT_FLOAT_EQ(again.S().GetMusicVolume(), 0.3f);
}

}  // namespace
}  // namespace velnora::testing

namespace velnora::testing {
namespace {

TEST(ReviewPromptTest, TheStorePageOpensOnlyAfterThePromptHasClosedAndTheBackKeyOnlyClosesIt) {
    Game game;
    game.Start("02.Main");
    // A reference, so pages opened later show up in it; a copy would stay empty.
    auto& opened = game.H().Backend().system.openedUrls;
    game.Tap("GO_ButtonReview");
    ASSERT_TRUE(game.Shown("GO_WindowReview"));
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 0);
    // Game time stands still while the prompt is open, so the waits here are in real seconds.
    game.H().RealSeconds(0.3);
    game.Tap("ButtonReview");
    // The store page waits for the closing to end: not open 0.2 s after the tap, open by 0.5 s,
    // when game time runs again.
    game.H().RealSeconds(0.2);
    EXPECT_TRUE(opened.empty());  // still closing
    game.H().RealSeconds(0.3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], game.S().Store().sReviewPages[0]);
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Review));
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);

    game.Tap("GO_ButtonReview");
    game.H().RealSeconds(0.3);
    game.H().Back();  // closes the prompt, does not quit
    game.H().RealSeconds(0.5);
    EXPECT_FALSE(game.E().QuitRequested());
    EXPECT_FALSE(game.Shown("GO_WindowReview"));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace velnora::testing
