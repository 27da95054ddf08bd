/*
 * Drives the tutorial window through a running game and checks its paging, its hold on time, its
 * language and the wording of its last page. A test builds its own Game, finds the controller
 * through the window object, then either taps buttons by name or calls the controller's handlers
 * directly. Results are read back from the controller's page number, texts and picture.
 */
#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/tutorial_controller.h"

namespace velnora::testing {
namespace {

// Needs a running scene that holds the window, so call it after Start or Editor.
TutorialController& Tutorial(Game& game) {
    return *game.E().FindAny("GO_WindowTutorial")->GetComponent<TutorialController>();
}

TEST(TutorialTest, OpensAtPageOneOnFirstStartWithoutFreezingAndPagesStopAtTheEnds) {
    Game game;
    game.Start("04.Game");
    TutorialController& t = Tutorial(game);
    ASSERT_TRUE(game.Shown("GO_WindowTutorial"));
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
    EXPECT_EQ(t.Txt_Page->text, "1 / 11");
    EXPECT_EQ(t.Txt_Title->text, "[ Categories and Items ]");
    const size_t sounds = game.H().Backend().audio.Voices().size();
    game.Tap("ButtonPrevious");
    EXPECT_EQ(t.iPage, 1);
    EXPECT_EQ(game.H().Backend().audio.Voices().size(), sounds + 1);  // only the click
    // Page 11 is ten steps from page 1, so the last two of these twelve taps must leave the page
    // alone.
    for (int i = 0; i < 12; ++i) game.Tap("ButtonNext");
    EXPECT_EQ(t.iPage, 11);
    EXPECT_EQ(t.Txt_Page->text, "11 / 11");
}

TEST(TutorialTest, ReopenedFromTheSideMenuItShowsTheSamePageInTheNewLanguage) {
    Game game;
    GameController& gc = game.Editor();
    TutorialController& t = Tutorial(game);
    // Six steps from page 1 lead to page 7, the page expected again after reopening.
    for (int i = 0; i < 6; ++i) t.OnClickNext();
    t.OnClickClose();
    game.H().RealSeconds(0.5);
    // The language changes while the window is closed, so reopening has to refresh the title.
    game.S().SetLanguage(5);
    gc.OnClickTutorial();
    game.H().Frames(1);
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 0);  // from the side menu, time freezes
    EXPECT_EQ(t.iPage, 7);
    EXPECT_EQ(t.Txt_Title->text, game.S().Text("[ Undo / Redo ]"));
    // Without this line the comparison above would also pass if the lookup merely gave the English
    // key back.
    EXPECT_NE(t.Txt_Title->text, "[ Undo / Redo ]");
    // Time scale is 0 until the window closes, so the wait after this is counted in real seconds.
    game.H().Back();
    game.H().RealSeconds(0.5);
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Tutorial));
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
}

TEST(TutorialTest, TheLastPageNamesWherePicturesGoByBuildAndDevice) {
    Game game;
    GameController& gc = game.Editor();
    TutorialController& t = Tutorial(game);
    struct Case {
        int market, sdk;
        std::string ending;
    };
    // Market 0 comes with two SDK numbers, 28 and 0, and both must end in the same folder.
    const Case cases[] = {{2, 0, "Velnora album.\n\n"}, {0, 28, "Save Video : Velnora/Movies"}, {0, 0, "Velnora/Movies"},
                          {1, 29, "folder.\n\nPictures"}};
    for (const Case& c : cases) {
        game.S().iMarket = c.market;
        gc.CP_Capture->CallbackAndroidSDK(std::to_string(c.sdk));
        t.ShowPage(11);
        const std::string& text = t.Txt_Tutorial2->text;
        // A text shorter than the ending would make the unsigned subtraction below wrap round, so
        // the length is asserted first.
        ASSERT_GE(text.size(), c.ending.size());
        EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending) << c.market << " " << c.sdk;
    }
}

// Every page shows its picture, made from the game at build time, in the picture's box.
TEST(TutorialTest, EveryPageShowsItsPicture) {
    Game game;
    game.Start("04.Game");
    TutorialController& t = Tutorial(game);
    for (int page = 1; page <= 11; ++page) {
        t.ShowPage(page);
        ASSERT_TRUE(t.Img_Capture->Owner()->ActiveSelf()) << page;
        EXPECT_EQ(t.Img_Capture->SpriteName(), "T" + std::to_string(page));
        EXPECT_FLOAT_EQ(t.Img_Capture->sprite->width / t.Img_Capture->sprite->height, 2.6f);
    }
}

}  // namespace
}  // namespace velnora::testing
