/*
 * Follows a share from the side menu's button, or from the device's message, to the picture and
 * text handed on. Game time is stepped past the delay or the clothes menu's slide, then the fake
 * backend is read to see what arrived: in the share sheet by default, in the plugin's list after
 * PlayAndroid. Except where the slide itself is checked, the clothes menu is closed before
 * sharing, since an open one lengthens the wait.
 */
#include "shell/store_settings.h"
#include "capture/permission_check.h"
#include "capture/screenshot_share.h"
#include "game_fixture.h"
#include "engine/text.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

TEST(ShareTextTest, HashtagAndLinkByMarketAndLanguage) {
    StoreSettings store;
    store.sShareGooglePlay = "https://gp";
    store.sShareLinks[2] = "https://ko";
    store.sShareLinks[1] = "https://ja";
    store.sShareDefault = "https://any";
    store.sHashtags[2] = "#KO";
    store.sHashtags[1] = "#JA";
    struct Case {
        int market, language;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "#Velnora\nhttps://gp"}, {0, 1, "#JA\nhttps://gp"},  {1, 1, "#JA\nhttps://ja"},
        {2, 1, "#JA\nhttps://ja"},      {2, 2, "#KO\nhttps://ko"},  {1, 5, "#Velnora\nhttps://any"},
        {3, 0, "#Velnora"},             {4, 2, "#KO"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareText(static_cast<Market>(c.market), c.language, store), c.text) << c.market << "/" << c.language;
    store.sShareLinks[1].clear();  // a build without that link
    EXPECT_EQ(ShareText(Market::OneStore, 1, store), "#JA");
}

// Opens the side menu and presses Share.
void PressShare(Game& game, GameController& gc) {
    gc.OnClickMenu();
    game.H().Frames(1);
    game.Tap("ButtonShare");
}

TEST(SharingTest, ShareEntersTheViewWithoutCaptureButtonsAndOffersTheScreenshot) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);  // the clothes menu closed: the screenshot waits 0.1 s
    PressShare(game, gc);
    EXPECT_TRUE(gc.CP_Capture->GetFullScreen());
    EXPECT_TRUE(gc.CP_Capture->GetShare());
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonMovie"));
    FakeShareSheet& sheet = game.H().Backend().share;
    // Half of the 0.1 s wait: nothing may be out yet. The next step brings the total to 0.15 s, so
    // the two checks hold the delay from both sides.
    game.H().Seconds(0.05);
    EXPECT_TRUE(sheet.shared.empty());
    game.H().Seconds(0.1);
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].path, "/data/" + std::string(ScreenshotShare::kFileName));
    EXPECT_EQ(sheet.shared[0].text, "#Velnora\n" + game.S().Store().sShareGooglePlay);
    EXPECT_EQ(sheet.shared[0].image.at(1), 0xD8);  // a JPG
    EXPECT_FALSE(gc.CP_Capture->GetShare());
    EXPECT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));  // the view stays as it is after sharing
    game.H().Seconds(1);
    EXPECT_EQ(sheet.shared.size(), 1u);  // one request, one share
}

TEST(SharingTest, TheSharedScreenshotLeavesOutTheViewsBackButton) {
    // Declared before the game and so destroyed after it, because the callback below writes
    // through a reference to it.
    ImageRgb shared;
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    game.Find("ScreenshotShare")->GetComponent<ScreenshotShare>()->SubscribeScreenshotTaken(
        [&shared](const ImageRgb& picture) { shared = picture; });
    PressShare(game, gc);
    game.H().Seconds(0.3);
    ASSERT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    const ImageRgb screen = game.H().Screenshot();
    ASSERT_EQ(shared.pixels.size(), screen.pixels.size());
    // The screen shows the button at its top right; the shared picture is the same screen without it.
    int inCorner = 0, elsewhere = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            // Rows follow one another with three bytes a pixel: on a screen 100 wide, the pixel at
            // x 2, y 1 starts at (1 * 100 + 2) * 3 = 306.
            const std::size_t i = (static_cast<std::size_t>(y) * screen.width + x) * 3;
            if (shared.pixels[i] == screen.pixels[i] && shared.pixels[i + 1] == screen.pixels[i + 1] &&
                shared.pixels[i + 2] == screen.pixels[i + 2])
                continue;
            (x > screen.width * 3 / 4 && y < screen.height / 8) ? ++inCorner : ++elsewhere;
        }
    EXPECT_GT(inCorner, 1000);
    EXPECT_EQ(elsewhere, 0);
}

TEST(SharingTest, WithTheClothesMenuOpenTheScreenshotFollowsTheSlide) {
    Game game(nullptr, "ja", 1);
    GameController& gc = game.Editor();
    ASSERT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Open);
    PressShare(game, gc);
    FakeShareSheet& sheet = game.H().Backend().share;
    // The picture waits for the open menu to slide away: at 0.25 s, well past the 0.1 s that
    // suffices with the menu closed, nothing is out, and by 0.45 s it is.
    game.H().Seconds(0.25);
    EXPECT_TRUE(sheet.shared.empty());
    EXPECT_FALSE(game.Shown("GO_ButtonFullScreenCancel"));
    game.H().Seconds(0.2);
    ASSERT_EQ(sheet.shared.size(), 1u);
    const StoreSettings& store = game.S().Store();
    EXPECT_EQ(sheet.shared[0].text, store.sHashtags[1] + "\n" + store.sShareLinks[1]);
}

TEST(SharingTest, ASecondShareReplacesTheFirstScreenshot) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    PressShare(game, gc);
    game.H().Seconds(0.3);
    game.H().Back();  // leave the view
    game.H().Frames(2);
    gc.OnClickCategory(23);
    game.TapItem(gc, 3);  // another background: another picture
    PressShare(game, gc);
    game.H().Seconds(0.3);
    const auto& sheet = game.H().Backend().share.shared;
    ASSERT_EQ(sheet.size(), 2u);
    // One file name serves both shares, so the second overwrites the first; the images still
    // differ because each entry of the sheet keeps the bytes of its own share.
    EXPECT_EQ(sheet[0].path, sheet[1].path);
    EXPECT_NE(sheet[0].image, sheet[1].image);
    int screenshots = 0;
    for (const auto& [path, bytes] : game.H().Backend().files.Files())
        if (path.size() > 4 && path.substr(path.size() - 4) == ".jpg") {
            ++screenshots;
            EXPECT_EQ(bytes, sheet[1].image);
        }
    EXPECT_EQ(screenshots, 1);
}

// A share whose picture cannot be written (a full disk) is told, like a picture that could not be
// made, and nothing is handed on: neither to the share sheet nor to the device's plugin. The file of the
// share before stays whole, and the view stays up.
TEST(SharingTest, AShareWhosePictureCannotBeWrittenIsToldAndHandsNothingOn) {
    for (const bool android : {false, true}) {
        SCOPED_TRACE(android ? "through the plugin" : "through the share sheet");
        Game game;
        HeadlessBackend& device = game.H().Backend();
        if (android) device.PlayAndroid("30");
        GameController& gc = game.Editor();
        gc.OnClickToggleMenu();
        game.H().Seconds(0.6);
        // What is heard once the share is asked for.
        const auto share = [&] {
            if (android) device.device.Send("CallbackShare", "");
            else PressShare(game, gc);
            // Marked after the press, so the sounds of opening the menu and tapping do not count
            // and both rounds can be compared.
            const size_t mark = game.Mark();
            game.H().Seconds(0.3);
            return game.SoundsSince(mark);
        };
        std::vector<std::string> heard = share();
        const std::size_t offered = android ? device.device.shares.size() : device.share.shared.size();
        ASSERT_EQ(offered, 1u);
        // auto without a reference takes a copy, so the files of the first share can be compared
        // with what stands after the failed one.
        const auto before = device.files.Files();
        game.H().Back();
        game.H().Frames(2);

        device.files.full = true;
        // The first, successful share is the yardstick: the second must sound the same with the
        // warning added last.
        heard.push_back("Warning");
        EXPECT_EQ(share(), heard) << "the warning besides what a share sounds";
        ASSERT_TRUE(game.Shown("GO_WindowInfo"));
        EXPECT_EQ(gc.Info()->Txt_Info->text,
                  "The screenshot could not be shared.\n\nPlease check the free space and try again.");
        EXPECT_EQ(device.device.shares.size(), android ? 1u : 0u) << "nothing more for the plugin";
        EXPECT_EQ(device.share.shared.size(), android ? 0u : 1u) << "nothing more for the share sheet";
        EXPECT_EQ(device.files.Files(), before);
        EXPECT_TRUE(gc.CP_Capture->GetFullScreen());
        EXPECT_FALSE(gc.CP_Capture->GetShare());
    }
}

TEST(SharingTest, OnAnAndroidDeviceThePluginOpensTheShareSheet) {
    Game game;
    HeadlessBackend& device = game.H().Backend();
    device.PlayAndroid("30");
    GameController& gc = game.Editor();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    // The message takes the place of the button press; the side menu is not opened on this path.
    device.device.Send("CallbackShare", "");
    game.H().Seconds(0.3);
    ASSERT_EQ(device.device.shares.size(), 1u);
    EXPECT_EQ(device.device.shares[0].path, device.files.DataDir() + "/" + ScreenshotShare::kFileName);
    EXPECT_EQ(device.device.shares[0].text, "#Velnora\n" + game.S().Store().sShareGooglePlay);
    EXPECT_TRUE(device.files.Exists(device.device.shares[0].path));
    EXPECT_TRUE(device.share.shared.empty());
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
}

}  // namespace
}  // namespace velnora::testing
