/*
 * Drives the full-screen capture view through a headless game and checks where a finished picture
 * ends up. The picture tests set the device up (permission, platform, clock or save failure), open
 * the editor, enter the view, tap the picture button and let 1.2 seconds pass. They then read the
 * result from the fake gallery, the file store or the device plugin, and from the text of the
 * information popup. What the plugin answers is set before the editor or its capture part is first
 * opened, as the API level has been asked for by then. The bridge tests send plugin messages
 * instead of taps, and those take effect only when a frame is stepped.
 */
#include <ctime>
#include <optional>
#include <regex>

#include "capture/permission_check.h"
#include "capture/qr_stamp.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "picture_compare.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

TEST(FullScreenTest, TheDollSlidesDownBeforeTheCancelButtonShowsAndEverythingComesBack) {
    Game game;
    GameController& gc = game.Editor();
    Capture& capture = game.CapturePart();
    gc.OnClickCategory(7);
    gc.OnClickMenu();
    game.Tap("ButtonFullScreen");
    EXPECT_TRUE(capture.GetFullScreen());
    EXPECT_FALSE(game.Shown("GO_MenuClothes"));
    EXPECT_FALSE(game.Shown("GO_ButtonFullScreenCancel"));  // not during the slide
    EXPECT_TRUE(game.Shown("GO_ButtonPicture"));
    // The slide takes game time: after 0.35 seconds the doll has come down to y 30 and the cancel
    // button may show. Leaving needs the same wait before y is back at 155.
    game.H().Seconds(0.35);
    EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 30);
    EXPECT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    game.H().Back();
    game.H().Seconds(0.35);
    EXPECT_FALSE(capture.GetFullScreen());
    EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 155);
    for (const char* shown : {"GO_MenuClothes", "GO_MenuCategory", "GO_ButtonLayer", "GO_ButtonUndo", "GO_ButtonMenu"})
        EXPECT_TRUE(game.Shown(shown)) << shown;
    EXPECT_FALSE(game.Shown("GO_ButtonColor"));  // tops show no colour button
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
}

TEST(PictureTest, APictureIsStoredUnderItsTimeStampAndTheViewCannotBeLeftMeanwhile) {
    Game game;
    GameController& gc = game.Editor();
    Capture& capture = game.CapturePart();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);  // menu closed: entering moves nothing
    capture.OnClickFullScreen();
    EXPECT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    game.Tap("GO_ButtonPicture");
    EXPECT_TRUE(capture.GetPicture());
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
    game.H().Back();  // refused while the picture is made
    EXPECT_TRUE(capture.GetFullScreen());
    game.H().Seconds(1.2);
    EXPECT_FALSE(capture.GetPicture());
    // A new game has stored no file yet, so the single entry must be the picture. The assertion
    // also guards the begin() calls below.
    const auto& files = game.H().Backend().files.Files();
    ASSERT_EQ(files.size(), 1u);
    const std::string& path = files.begin()->first;
    // The pattern asks for 14 digits, "20" and twelve more, as in 20240302140307: year, month,
    // day, hour, minute, second.
    EXPECT_TRUE(std::regex_match(path, std::regex(".*/Velnora/Pictures/20[0-9]{12}\\.jpg"))) << path;
    const Bytes& jpg = files.begin()->second;
    ASSERT_GT(jpg.size(), 1000u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);  // a JPG
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
    const std::string& message = gc.Info()->Txt_Info->text;
    // 18 is the length of the expected ending: two line breaks and the 16 characters of the
    // folder. Only the ending is compared, so the wording before it is free to change.
    EXPECT_EQ(message.substr(message.size() - 18), "\n\nVelnora/Pictures");
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);  // the message does not freeze time
}

// 14:03:07 on 2 March 2024, local time.
std::time_t MarchSecond() {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 2;
    when.tm_hour = 14;
    when.tm_min = 3;
    when.tm_sec = 7;
    // A negative value lets mktime work out whether summer time applies. A fixed 0 or 1 could move
    // the hour in some time zones.
    when.tm_isdst = -1;
    return std::mktime(&when);
}

// mktime reads the fields as local time and the stamp is written in local time, so the digits hold
// in whatever zone the test runs.
TEST(TimeStampTest, DigitsOfTheLocalTimeYearFirst) { EXPECT_EQ(TimeStamp(MarchSecond()), "20240302140307"); }

const std::string kFailedImage = "Failed to create the image.\n\nPlease check permissions of the app and try again.";

// Enters the full-screen view with the clothes menu closed, so the picture button shows at once.
void EnterView(Game& game, GameController& gc) {
    // The menu has to be fully closed before the view is entered. With it open the doll slides
    // first and the cancel button waits for the slide.
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    gc.CP_Capture->OnClickFullScreen();
    game.H().Frames(1);
}

TEST(PictureTest, EveryAnswerButGrantedAsksAgainInFullAndTakesNoPicture) {
    const std::pair<MediaPermission, bool> cases[] = {{MediaPermission::Denied, false},
                                                      {MediaPermission::Granted, true},
                                                      {MediaPermission::Ask, false},
                                                      {MediaPermission::Limited, false}};
    // Each answer gets a new game, so the lists of saves and requests start empty and hold this
    // case alone.
    for (const auto& [answer, taken] : cases) {
        Game game;
        FakeGallery& gallery = game.H().Backend().gallery;
        gallery.permission = answer;
        GameController& gc = game.Editor();
        EnterView(game, gc);
        game.Tap("GO_ButtonPicture");
        // Read right after the tap: a refused answer must not even start a picture, while a
        // granted one is already under way.
        EXPECT_EQ(gc.CP_Capture->GetPicture(), taken) << static_cast<int>(answer);
        game.H().Seconds(1.2);
        EXPECT_EQ(gallery.saved.size(), taken ? 1u : 0u) << static_cast<int>(answer);
        EXPECT_EQ(gallery.requests, taken ? std::vector<bool>{} : std::vector<bool>{false});  // the full form
        // Tests both directions at once: the failure text must show when no picture was taken and
        // must not show when one was.
        EXPECT_EQ(gc.Info()->Txt_Info->text == kFailedImage, !taken) << static_cast<int>(answer);
        EXPECT_TRUE(game.Shown("GO_ButtonPicture"));
    }
}

TEST(PictureTest, TheAppStoreBuildChecksTheAddOnlyFormAndRequestsTheFullOne) {
    Game game(nullptr, "en", 2);
    game.H().Backend().PlayAndroid("30");  // a plugin that would answer, were it asked
    // Set after PlayAndroid so that Ios is the kind in force when the editor opens, whatever the
    // call before it chose.
    game.H().Backend().system.kind = PlatformKind::Ios;
    game.H().Backend().gallery.permission = MediaPermission::Denied;
    GameController& gc = game.Editor();
    EnterView(game, gc);
    game.Tap("GO_ButtonPicture");
    EXPECT_EQ(game.H().Backend().gallery.checks, std::vector<bool>{true});
    EXPECT_EQ(game.H().Backend().gallery.requests, std::vector<bool>{false});  // the request is the full form
    EXPECT_FALSE(game.H().Backend().device.created);  // no plugin object on that build
}

TEST(PictureTest, AFailedStoreIsNeverReportedAsSaved) {
    Game game;
    game.H().Backend().gallery.failSaves = true;  // a full disk
    GameController& gc = game.Editor();
    EnterView(game, gc);
    game.Tap("GO_ButtonPicture");
    game.H().Seconds(1.2);
    EXPECT_FALSE(gc.CP_Capture->GetPicture());
    EXPECT_EQ(gc.Info()->Txt_Info->text, kFailedImage);
    EXPECT_TRUE(game.Shown("GO_ButtonPicture"));
    game.H().Back();  // the message closes first
    game.H().RealSeconds(0.6);
    EXPECT_TRUE(gc.CP_Capture->GetFullScreen());
    game.H().Back();  // then the view can be left again
    EXPECT_FALSE(gc.CP_Capture->GetFullScreen());
}

// The player sees the view's leave button while the picture is taken; the picture is the scene alone.
TEST(PictureTest, ThePictureLeavesOutTheViewsLeaveButton) {
    Game game;
    GameController& gc = game.Editor();
    game.H().Backend().Preferences()->SetInt(kQrStampKey, 0);  // the QR stamp's corner is tested on its own
    EnterView(game, gc);
    game.Tap("GO_ButtonPicture");
    game.H().Seconds(0.1);  // taken: the flash is gone, the capture buttons still hidden
    ASSERT_TRUE(game.Shown("GO_ButtonFullScreenCancel"));
    // Taken while the leave button shows and the capture buttons are hidden, so that button should
    // be the only real difference from the stored picture.
    const ImageRgb screen = game.H().Screenshot();
    const Rect button = game.Find("GO_ButtonFullScreenCancel")->WorldRect();
    game.H().Seconds(1.2);
    const auto& files = game.H().Backend().files.Files();
    ASSERT_EQ(files.size(), 1u);
    const ImageRgb picture = DecodeJpeg(files.begin()->second);
    ASSERT_EQ(picture.width, screen.width);
    ASSERT_EQ(picture.height, screen.height);
    // The button's rectangle splits the count. More than a tenth must differ inside it, which
    // proves the button is absent; the 1% allowed outside leaves room for JPEG loss.
    const Differences d = Compare(picture, screen, button);
    EXPECT_GT(d.insideShare, 0.1);  // the button is not in the picture
    EXPECT_LT(d.outsideShare, 0.01);  // and the rest is the screen
}

// An Android device answering the API-level question as given.
struct AndroidCase {
    // Without a value the device never answers, which is a different case from an answer that
    // cannot be parsed.
    std::optional<std::string> answer;
    int sdk;           // what the game keeps
    bool throughPlugin;
};

// The switch lies between 28 and 29: from 29 up the plugin stores the picture, below it the game
// writes to the folder. An unknown level is kept as 0 and so takes the folder way too.
TEST(AndroidPictureTest, TheApiLevelChoosesBetweenTheFolderAndThePlugin) {
    const std::string folderFile = "/storage/emulated/0/Velnora/Pictures/20240302140307.jpg";
    const AndroidCase cases[] = {{"30", 30, true},
                                 {"29", 29, true},
                                 {"28", 28, false},
                                 {"thirty", 0, false},  // refused by the parse
                                 {std::nullopt, 0, false}};  // never answered
    for (const AndroidCase& c : cases) {
        const std::string label = c.answer.value_or("(none)");
        Game game;
        HeadlessBackend& device = game.H().Backend();
        device.PlayAndroid(c.answer);
        // Fixes the clock, so the file name is known in advance: 20240302140307.jpg.
        device.system.now = MarchSecond();
        GameController& gc = game.Editor();
        // One question per run, even when the answer is missing or unusable: the game does not ask
        // again.
        EXPECT_EQ(device.device.apiQuestions, 1) << label;
        EXPECT_EQ(gc.CP_Capture->GetAndroidSDK(), c.sdk) << label;
        EnterView(game, gc);
        game.Tap("GO_ButtonPicture");
        game.H().Seconds(1.2);
        const std::string& message = gc.Info()->Txt_Info->text;
        if (c.throughPlugin) {
            ASSERT_EQ(device.device.savedImages.size(), 1u) << label;
            EXPECT_EQ(device.device.savedImages[0].name, "20240302140307.jpg");
            EXPECT_EQ(device.device.savedImages[0].data.at(1), 0xD8);  // JPG bytes
            EXPECT_TRUE(device.gallery.saved.empty()) << label;    // the game writes no file itself
            EXPECT_TRUE(device.gallery.scanned.empty()) << label;
            EXPECT_EQ(message.substr(message.size() - 10), "\n\nPictures") << label;
        } else {
            EXPECT_TRUE(device.device.savedImages.empty()) << label;
            ASSERT_EQ(device.gallery.saved.size(), 1u) << label;
            EXPECT_EQ(device.gallery.saved[0].path, folderFile) << label;
            EXPECT_EQ(device.gallery.scanned, std::vector<std::string>{"file://" + folderFile}) << label;
            EXPECT_EQ(message.substr(message.size() - 18), "\n\nVelnora/Pictures") << label;
        }
    }
}

TEST(AndroidBridgeTest, MessagesArriveInTheFrameStepAndStartTheirFlows) {
    Game game;
    FakeDevicePlugin& plugin = game.H().Backend().device;
    game.H().Backend().PlayAndroid("30");
    GameController& gc = game.Editor();
    Capture& capture = game.CapturePart();
    ASSERT_TRUE(plugin.created);
    plugin.Send("CallbackAndroidSDK", "31");
    EXPECT_EQ(capture.GetAndroidSDK(), 30);  // not before the next frame
    game.H().Frames(1);
    EXPECT_EQ(capture.GetAndroidSDK(), 31);
    // The whole text must be digits: empty text, a trailing letter, a leading space and a decimal
    // point are all refused. A refused message keeps the 31 received earlier and does not reset it
    // to 0.
    for (const char* refused : {"", "31a", " 31", "3.5"}) {
        plugin.Send("CallbackAndroidSDK", refused);
        game.H().Frames(1);
        EXPECT_EQ(capture.GetAndroidSDK(), 31) << refused;
    }
    EnterView(game, gc);
    // With this answer the picture button would be refused, so a picture that starts anyway shows
    // that the plugin's message goes round the check.
    game.H().Backend().gallery.permission = MediaPermission::Denied;
    plugin.Send("CallbackPicture", "");
    game.H().Frames(1);
    EXPECT_TRUE(capture.GetPicture());  // no permission check on this entry
    EXPECT_TRUE(game.H().Backend().gallery.checks.empty());
    game.H().Seconds(1.2);
    // The level is 31 by now, so the picture goes to the plugin and not to the folder.
    EXPECT_EQ(plugin.savedImages.size(), 1u);
}

TEST(AndroidBridgeTest, OnlyAnAndroidDeviceIsAskedForItsApiLevel) {
    Game game;
    game.H().Backend().PlayAndroid("30");
    game.H().Backend().system.kind = PlatformKind::Headless;
    Capture& capture = game.CapturePart();
    // The bridge object is there and could be asked, so the zero questions below come from the
    // platform kind and not from a missing plugin.
    EXPECT_NE(game.Find(PermissionCheck::kObjectName)->GetComponent<PermissionCheck>()->AndroidCall, nullptr);
    EXPECT_EQ(game.H().Backend().device.apiQuestions, 0);
    EXPECT_EQ(capture.GetAndroidSDK(), 0);
}

}  // namespace
}  // namespace velnora::testing
