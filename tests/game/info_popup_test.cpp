#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

class InfoPopupTest : public ::testing::Test {
protected:
    InfoController& Info() { return *gc.Info(); }
    std::string Message() { return Info().Txt_Info->text; }
    Game game;
    GameController& gc = game.Editor();
};

TEST_F(InfoPopupTest, BackKeyTwiceWhileClosingStillEndsHiddenWithTimeRunning) {
    Info().Warning(0);
    game.H().Frames(1);
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 0);
    game.H().Back();
    game.H().Frames(5);
    game.H().Back();
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));  // still closing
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
    gc.OnClickCategory(5);
    game.TapItem(gc, 1);
    Info().Warning(0);
    game.H().Frames(1);
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.2);
    EXPECT_TRUE(gc.GO_HairBackBase->ActiveSelf());  // not yet: the window is still closing
    game.H().RealSeconds(0.3);
    EXPECT_FALSE(gc.GO_HairBackBase->ActiveSelf());
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info));
    Info().Warning(1);
    EXPECT_TRUE(game.Shown("GO_ButtonAccept"));
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
}

TEST_F(InfoPopupTest, MessagesShowTheirPlainTextsAndButtons) {
    Info().LimitItemMaxcount(300);
    EXPECT_EQ(Message(), "Maximum number of items has been reached.\n\n300");
    EXPECT_TRUE(game.Shown("GO_ButtonOkay"));
    Info().Warning(1);  // while open: the text is replaced and the buttons added
    EXPECT_EQ(Message(), "Any unsaved data will be deleted.\nAre you sure you want to exit the game?");
    EXPECT_TRUE(game.Shown("GO_ButtonOkay"));
    EXPECT_TRUE(game.Shown("GO_ButtonAccept"));
    EXPECT_TRUE(game.Shown("GO_ButtonCancel"));
}

TEST_F(InfoPopupTest, CompletionMessagesNameTheFolderByStoreBuildAndApiLevel) {
    struct Case {
        int market, sdk;
        bool movie;
        std::string ending;
    };
    const Case cases[] = {{0, 29, false, "\n\nPictures"},         {0, 28, false, "\n\nVelnora/Pictures"},
                          {1, 0, true, "\n\nVelnora/Movies"},      {0, 33, true, "\n\nPictures"},
                          {2, 33, false, "album.\n\nVelnora"}};
    for (const Case& c : cases) {
        game.S().iMarket = c.market;
        gc.CP_Capture->CallbackAndroidSDK(std::to_string(c.sdk));
        c.movie ? Info().CompleteMovie() : Info().CompletePicture();
        const std::string text = Message();
        EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending) << c.market << " " << c.sdk;
        EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);  // completion messages do not freeze time
    }
    Info().OnClickClose();
    game.H().RealSeconds(0.5);
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
}

}  // namespace
}  // namespace velnora::testing
