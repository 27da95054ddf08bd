#include <regex>

#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

TEST(FullScreenTest, TheDollSlidesDownBeforeTheCancelButtonShowsAndEverythingComesBack) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(7);
    gc.OnClickMenu();
    game.Tap("ButtonFullScreen");
    EXPECT_TRUE(gc.bFullScreen);
    EXPECT_FALSE(game.Shown("GO_MenuClothes"));
    EXPECT_FALSE(game.Shown("GO_ButtonFullScreenCancel"));  // not during the slide
    EXPECT_TRUE(game.Shown("GO_ButtonPicture"));
    game.H().Seconds(0.35);
    EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 30);
    EXPECT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    game.H().Back();
    game.H().Seconds(0.35);
    EXPECT_FALSE(gc.bFullScreen);
    EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 155);
    for (const char* shown : {"GO_MenuClothes", "GO_MenuCategory", "GO_ButtonLayer", "GO_ButtonUndo", "GO_ButtonMenu"})
        EXPECT_TRUE(game.Shown(shown)) << shown;
    EXPECT_FALSE(game.Shown("GO_ButtonColor"));  // tops show no colour button
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
}

TEST(PictureTest, APictureIsStoredUnderItsTimeStampAndTheViewCannotBeLeftMeanwhile) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);  // menu closed: entering moves nothing
    gc.OnClickFullScreen();
    EXPECT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    game.Tap("GO_ButtonPicture");
    EXPECT_TRUE(gc.bPicture);
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
    game.H().Back();  // refused while the picture is made
    EXPECT_TRUE(gc.bFullScreen);
    game.H().Seconds(1.2);
    EXPECT_FALSE(gc.bPicture);
    const auto& files = game.H().Backend().files.Files();
    ASSERT_EQ(files.size(), 1u);
    const std::string& path = files.begin()->first;
    EXPECT_TRUE(std::regex_match(path, std::regex(".*/Velnora/Pictures/20[0-9]{12}\\.jpg"))) << path;
    const Bytes& jpg = files.begin()->second;
    ASSERT_GT(jpg.size(), 1000u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);  // a JPG
    EXPECT_TRUE(game.S().GetShowInfoPopup());
    const std::string& message = gc.Info()->Txt_Info->text;
    EXPECT_EQ(message.substr(message.size() - 18), "\n\nVelnora/Pictures");
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);  // the message does not freeze time
}

TEST(TimeStampTest, DigitsOfTheLocalTimeYearFirst) {
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 2;
    when.tm_hour = 14;
    when.tm_min = 3;
    when.tm_sec = 7;
    when.tm_isdst = -1;
    EXPECT_EQ(TimeStamp(static_cast<long long>(std::mktime(&when))), "20240302140307");
}

}  // namespace
}  // namespace velnora::testing
