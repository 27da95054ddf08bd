/*
 * Drives the information popup through the real editor: opening, closing, the buttons on view, the
 * answer to a question and the messages after a capture. A question freezes game time, so the
 * tests wait in real seconds for the closing animation to end. A yes is only remembered at the tap
 * and its action runs once the window has closed, which is why many checks fall before, during and
 * after that wait. Buttons are tapped by object name, and outcomes are read from the popup state,
 * the time scale and counters.
 */
#include <functional>
#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

// Gives each test a fresh game with the editor open. The order of the members matters: gc is
// initialised from game, so game has to be declared first.
class InfoPopupTest : public ::testing::Test {
protected:
    InfoController& Info() { return *gc.Info(); }
    std::string Message() { return Info().Txt_Info->text; }
    Game game;
    GameController& gc = game.Editor();
};

TEST_F(InfoPopupTest, BackKeyTwiceWhileClosingStillEndsHiddenWithTimeRunning) {
    gc.OnClickInit();
    game.H().Frames(1);
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 0);
    game.H().Back();
    game.H().Frames(5);
    game.H().Back();
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));  // still closing
    // Game time stands still here, so the wait is in real time. It also shows that the second back
    // press neither stops the closing nor leaves the time scale at 0.
    game.H().RealSeconds(0.5);
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info));
    EXPECT_FALSE(game.Shown("GO_WindowInfo"));
    EXPECT_FALSE(game.Shown("GO_WindowInfoPanel"));
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
    EXPECT_EQ(gc.iCurrentCategory, 0);
    // Opened again, it shows at full size and opacity.
    Info().LoadEmpty();
    game.H().RealSeconds(0.3);
    EXPECT_FLOAT_EQ(gc.GO_WindowInfo->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(gc.GO_WindowInfo->GetComponent<Image>()->color.a, 1);
}

TEST_F(InfoPopupTest, ConfirmedActionRunsOnlyAfterTheWindowHasClosedAndMayOpenItAgain) {
    gc.OnClickCategory(kBackHair);
    game.TapItem(gc, 1);
    gc.OnClickInit();
    game.H().Frames(1);
    game.Tap("GO_ButtonAccept");
    // The action is bracketed in time: 0.2 s after the tap the hair is still worn, and at 0.5 s
    // the window is closed and the reset has taken it off.
    game.H().RealSeconds(0.2);
    EXPECT_TRUE(gc.GetDoll().Worn(kBackHair)->ActiveSelf());  // not yet: the window is still closing
    game.H().RealSeconds(0.3);
    EXPECT_FALSE(gc.GetDoll().Worn(kBackHair)->ActiveSelf());
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info));
    gc.OnClickExit();
    EXPECT_TRUE(game.Shown("GO_ButtonAccept"));
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
}

TEST_F(InfoPopupTest, MessagesShowTheirPlainTextsAndButtons) {
    Info().LimitItemMaxcount(300);
    EXPECT_EQ(Message(), "Maximum number of items has been reached.\n\n300");
    EXPECT_TRUE(game.Shown("GO_ButtonOkay"));
    gc.OnClickExit();  // while open: the text is replaced and the buttons added
    EXPECT_EQ(Message(), "Any unsaved data will be deleted.\nAre you sure you want to exit the game?");
    // Okay is left over from the first message: opening over an open window adds buttons without
    // hiding those already there.
    EXPECT_TRUE(game.Shown("GO_ButtonOkay"));
    EXPECT_TRUE(game.Shown("GO_ButtonAccept"));
    EXPECT_TRUE(game.Shown("GO_ButtonCancel"));
}

// Each question shows its text in the player's language, found by its English key, with its own yes
// button beside Cancel and no other button.
TEST(InfoQuestionTest, EveryQuestionShowsItsTranslatedTextAndItsOwnYesButton) {
    // A language other than English, so that the shown text can be told apart from its English
    // key.
    Game game(nullptr, "fr");
    InfoController& info = *game.Editor().Info();
    struct Case {
        Question question;
        const char* yes;
    };
    std::vector<Case> cases = {{kResetQuestion, "GO_ButtonAccept"},
                               {kExitQuestion, "GO_ButtonAccept"},
                               {kDeleteSaveQuestion, "GO_ButtonDeleteSave"},
                               {kOverwriteQuestion, "GO_ButtonOverwrite"}};
    for (const Question& q : kDeleteAllItemsQuestions) cases.push_back({q, "GO_ButtonDeleteAllItems"});
    const char* const buttons[] = {"GO_ButtonOkay",           "GO_ButtonAccept",     "GO_ButtonCancel",
                                   "GO_ButtonDeleteAllItems", "GO_ButtonDeleteSave", "GO_ButtonOverwrite"};
    for (const Case& c : cases) {
        // The empty action is enough, as no yes is given here.
        info.Ask(c.question, {});
        game.H().Frames(1);
        EXPECT_EQ(info.Txt_Info->text, game.S().Text(c.question.sEnglish)) << c.question.sEnglish;
        EXPECT_NE(info.Txt_Info->text, c.question.sEnglish) << "no translation for " << c.question.sEnglish;
        // The copy into a std::string makes the comparison with c.yes go by content instead of by
        // pointer.
        for (const std::string button : buttons)
            EXPECT_EQ(game.Shown(button), button == c.yes || button == "GO_ButtonCancel")
                << c.question.sEnglish << " " << button;
        EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 0);
        // Closes this question before the next one is asked. Buttons pile up on a window that
        // stays open, so the previous yes button could still be on view and break the check that
        // no other button shows.
        game.H().Back();
        game.H().RealSeconds(0.6);
    }
}

// What yes does runs once, only for yes, and only for the question on view; a yes stands while the
// window closes.
TEST(InfoQuestionTest, OnlyAYesToTheQuestionOnViewRunsItsAction) {
    struct Case {
        const char* what;
        std::function<void(Game&, InfoController&, int& first, int& second)> answer;
        // How often the action of the first and of the second question is expected to run.
        int first, second;
    };
    // The action keeps a reference to the counter, so the counter has to live until the window has
    // closed. Both questions use the same text and yes button, so only the counters tell which
    // action ran.
    const auto ask = [](InfoController& info, int& runs) {
        info.Ask(kOverwriteQuestion, [&runs] { ++runs; });
    };
    const Case cases[] = {
        {"yes",
         [&](Game& g, InfoController& i, int& a, int&) {
             ask(i, a);
             g.Answer("GO_ButtonOverwrite");
         },
         1, 0},
        {"cancel",
         [&](Game& g, InfoController& i, int& a, int&) {
             ask(i, a);
             g.Answer("GO_ButtonCancel");
         },
         0, 0},
        {"the back key",
         [&](Game& g, InfoController& i, int& a, int&) {
             ask(i, a);
             g.H().Frames(2);
             g.H().Back();
             g.H().RealSeconds(0.6);
         },
         0, 0},
        {"yes, then cancel and the back key while closing",
         [&](Game& g, InfoController& i, int& a, int&) {
             ask(i, a);
             g.H().Frames(2);
             g.Tap("GO_ButtonOverwrite");
             g.H().Frames(2);
             // Two frames after the yes the window is still closing and Cancel can still be
             // tapped. Neither it nor the back key may withdraw the yes or run it twice, so the
             // count stays at 1.
             g.Tap("GO_ButtonCancel");
             g.H().Back();
             g.H().RealSeconds(0.6);
         },
         1, 0},
        {"a second question asked over the first",
         [&](Game& g, InfoController& i, int& a, int& b) {
             ask(i, a);
             // Asked with no frame in between, the second question replaces the first together
             // with its action: the one yes gives 0 and 1, not 1 and 1.
             ask(i, b);
             g.Answer("GO_ButtonOverwrite");
         },
         0, 1},
    };
    for (const Case& c : cases) {
        Game game;
        InfoController& info = *game.Editor().Info();
        int first = 0, second = 0;
        c.answer(game, info, first, second);
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
        EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info)) << c.what;
    }
}

// The side menu's reset and exit close the menu and ask with one click.
TEST(InfoQuestionTest, TheSideMenusResetAndExitCloseItAndAskWithOneClick) {
    struct Case {
        void (GameController::*ask)();
        const char* text;
    };
    const Case cases[] = {
        {&GameController::OnClickInit, "Any unsaved data will be deleted.\nWould you like to reset it?"},
        {&GameController::OnClickExit,
         "Any unsaved data will be deleted.\nAre you sure you want to exit the game?"},
    };
    for (const Case& c : cases) {
        Game game;
        GameController& gc = game.Editor();
        gc.OnClickMenu();
        // Taken after the menu has opened, so that a sound from opening it is not counted. The
        // list compared below must then hold one click and nothing else.
        const size_t mark = game.Mark();
        (gc.*c.ask)();
        game.H().Frames(1);
        EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Click"}) << c.text;
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.text);
        EXPECT_FALSE(game.Shown("GO_MenuPanel")) << c.text;
        EXPECT_TRUE(game.Shown("GO_ButtonAccept")) << c.text;
    }
}

// The scene left while the window closes on a yes takes the answer with it.
TEST(InfoQuestionTest, AYesStillClosingWhenTheSceneIsLeftRunsNothing) {
    Game game;
    InfoController& info = *game.Editor().Info();
    int runs = 0;
    info.Ask(kOverwriteQuestion, [&runs] { ++runs; });
    game.H().Frames(2);
    game.Tap("GO_ButtonOverwrite");
    // No frame passes between the tap and the scene change, so the yes is still pending. The wait
    // that follows is as long as the one in which an answer normally runs its action.
    game.E().LoadScene("02.Main");
    game.H().RealSeconds(0.6);
    EXPECT_EQ(runs, 0);
}

// The cases share one game and open each message over the last without closing, which works
// because the text is replaced each time.
TEST_F(InfoPopupTest, CompletionMessagesNameTheFolderByStoreBuildAndApiLevel) {
    struct Case {
        int market, sdk;
        bool movie;
        std::string ending;
    };
    // With market 0, a picture at level 28 ends in the app's own folder, while at 29 it ends in
    // plain Pictures; a movie at 33 names Pictures too. Market 2 names an album even at level 33.
    const Case cases[] = {{0, 29, false, "\n\nPictures"},         {0, 28, false, "\n\nVelnora/Pictures"},
                          {1, 0, true, "\n\nVelnora/Movies"},      {0, 33, true, "\n\nPictures"},
                          {2, 33, false, "album.\n\nVelnora"}};
    for (const Case& c : cases) {
        game.S().iMarket = c.market;
        // The level arrives as text and has to be set before the message is built, since the
        // ending depends on it.
        gc.CP_Capture->CallbackAndroidSDK(std::to_string(c.sdk));
        c.movie ? Info().CompleteMovie() : Info().CompletePicture();
        const std::string text = Message();
        // Only the tail is compared, which leaves the wording before it free. A text shorter than
        // the ending makes substr throw, and that fails the test too.
        EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending) << c.market << " " << c.sdk;
        EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);  // completion messages do not freeze time
    }
    Info().OnClickClose();
    game.H().RealSeconds(0.5);
    // Closing a message that never froze time must leave the scale at 1 as well.
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
}

}  // namespace
}  // namespace velnora::testing
