#include <optional>
#include <regex>

#include "capture/movie_recording.h"
#include "engine/media/gif/gif_encoder.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "gif/gif_decoder.h"
#include "picture_compare.h"
#include "popups/info_controller.h"
#include "qr/qr_reader.h"
#include "storage/outfit_code_editor.h"

namespace velnora::testing {
namespace {

// The full-screen view with the movie button showing; the encoding is left to the test (no threads).
Capture& FullScreen(Game& game) {
    GameController& gc = game.Editor();
    Capture& capture = game.CapturePart();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    capture.OnClickFullScreen();
    game.H().Frames(1);
    capture.GetMovieSettings().workers = 0;
    return capture;
}

// What a text of the movie's overlay shows.
const std::string& Shows(Game& game, const std::string& name) { return game.Find(name)->GetComponent<Text>()->text; }

// Steps frames until the movie is finished, doing all waiting encoding work each frame when `encode`;
// returns every progress text shown while the overlay was up.
std::vector<std::string> RunMovie(Game& game, Capture& capture, bool encode = true) {
    std::vector<std::string> shown;
    for (int frame = 0; frame < 1200 && capture.GetMovie(); ++frame) {
        if (encode && capture.GetMovieRecorder())
            while (capture.GetMovieRecorder()->Encoder().Work()) {
            }
        game.H().Frames(1);
        if (capture.GetMovie() && (shown.empty() || shown.back() != Shows(game, "Txt_Progress")))
            shown.push_back(Shows(game, "Txt_Progress"));
    }
    return shown;
}

const Bytes* MovieFile(Game& game, std::string* name = nullptr) {
    for (const auto& [path, bytes] : game.H().Backend().files.Files()) {
        // For a path shorter than four characters the subtraction would wrap round and substr
        // would throw, so the length is tested first.
        if (path.size() > 4 && path.substr(path.size() - 4) == ".gif") {
            if (name) *name = path;
            return &bytes;
        }
    }
    return nullptr;
}

TEST(MovieTest, FortyFramesOfTheSceneAreRecordedAndStoredWithTheCountReaching100) {
    Game game;
    Capture& capture = FullScreen(game);
    ASSERT_TRUE(game.Shown("GO_ButtonMovie"));
    const ImageRgb before = game.H().Screenshot();
    game.Tap("GO_ButtonMovie");
    EXPECT_TRUE(capture.GetMovie());
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonMovie"));
    EXPECT_TRUE(game.Shown("GO_Recording"));
    EXPECT_TRUE(game.Shown("GO_RecordingBackground"));
    EXPECT_EQ(Shows(game, "Txt_Recording"), "Recording 4 seconds of the scene...");
    EXPECT_EQ(Shows(game, "Txt_Progress"), "0 %");
    GameObject* title = game.Find("Txt_RecordingTitle");  // the window's band has its title
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text, "Recording");
    const ImageRgb during = game.H().Screenshot();
    game.H().Back();  // the view cannot be left while recording
    EXPECT_TRUE(capture.GetFullScreen());

    const std::vector<std::string> progress = RunMovie(game, capture);
    EXPECT_FALSE(capture.GetMovie());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), "100 %");
    int last = -1;
    for (const std::string& text : progress) {
        ASSERT_TRUE(std::regex_match(text, std::regex("[0-9]+ %"))) << text;
        EXPECT_GE(std::stoi(text), last);
        last = std::stoi(text);
    }

    std::string path;
    const Bytes* file = MovieFile(game, &path);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(std::regex_match(path, std::regex("/data/Velnora/Movies/[0-9]{14}\\.gif"))) << path;
    ASSERT_EQ(game.H().Backend().gallery.saved.size(), 1u);
    EXPECT_EQ(game.H().Backend().gallery.saved[0].kind, MediaKind::Movie);
    std::string why;
    const auto gif = DecodeGif(*file, &why);
    ASSERT_TRUE(gif) << why;
    EXPECT_EQ(gif->width, 720);
    EXPECT_EQ(gif->height, 1280);
    EXPECT_EQ(gif->repeat, 1);
    ASSERT_EQ(gif->frames.size(), 40u);
    for (const auto& f : gif->frames) EXPECT_EQ(f.delay, 10);
    // The dimming backdrop is on the screen but not in the movie.
    const std::size_t corner = (20 * 720 + 20) * 3;
    EXPECT_LT(during.pixels[corner], before.pixels[corner] - 60);
    EXPECT_NEAR(gif->frames[0].rgb[corner], before.pixels[corner], 8);
    // Nor is the view's leave button, which the player sees throughout.
    ImageRgb first;
    first.width = gif->width;
    first.height = gif->height;
    first.pixels = gif->frames[0].rgb;
    EXPECT_GT(Compare(first, before, game.Find("GO_ButtonFullScreenCancel")->WorldRect()).insideShare, 0.1);

    EXPECT_TRUE(game.Shown("GO_ButtonPicture"));
    EXPECT_TRUE(game.Shown("GO_ButtonMovie"));
    EXPECT_FALSE(game.Shown("GO_Recording"));
    EXPECT_FALSE(game.Shown("GO_RecordingBackground"));
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
    const std::string& message = game.Editor().Info()->Txt_Info->text;
    EXPECT_EQ(message.substr(message.size() - 16), "\n\nVelnora/Movies");
}

// The overlay tells what is happening: the count moves through the four seconds of recording as
// frames are written, and the words change once the file is being written.
TEST(MovieTest, TheOverlaySaysWhatIsHappeningAndCountsThroughTheRecording) {
    Game game(nullptr, "fr");
    Capture& capture = FullScreen(game);
    game.Tap("GO_ButtonMovie");
    for (int frame = 0; frame < 120; ++frame) {  // two seconds, every frame written at once
        while (capture.GetMovieRecorder()->Encoder().Work()) {
        }
        game.H().Frames(1);
    }
    ASSERT_TRUE(capture.GetMovie());
    EXPECT_EQ(Shows(game, "Txt_Recording"), "Enregistrement de 4 secondes de la scène...");
    const int halfway = std::stoi(Shows(game, "Txt_Progress"));
    EXPECT_GE(halfway, 40);
    EXPECT_LE(halfway, 60);
    game.H().Frames(150);  // past the four seconds, with nothing more encoded
    ASSERT_TRUE(capture.GetMovie());  // the file is still being written
    EXPECT_GE(std::stoi(Shows(game, "Txt_Progress")), halfway);
    EXPECT_EQ(RunMovie(game, capture).back(), "100 %");
}

TEST(MovieTest, FramesFindingTheRingFullAreDroppedAndTheFrameBeforeStaysUpLonger) {
    Game game;
    Capture& capture = FullScreen(game);
    game.Tap("GO_ButtonMovie");
    // Nothing is encoded for a second: three frames fill the ring and the next eight find no room.
    game.H().RealSeconds(1.05);
    ASSERT_NE(capture.GetMovieRecorder(), nullptr);
    EXPECT_TRUE(capture.GetMovieRecorder()->Encoder().Work());  // one frame encoded: room for one more
    game.H().RealSeconds(0.5);
    RunMovie(game, capture, false);
    while (capture.GetMovie()) RunMovie(game, capture);
    const Bytes* file = MovieFile(game);
    ASSERT_NE(file, nullptr);
    const auto gif = DecodeGif(*file);
    ASSERT_TRUE(gif);
    std::vector<int> delays;
    for (const auto& f : gif->frames) delays.push_back(f.delay);
    // Frames at 0, 0.1 and 0.2 s, then the one at 1.1 s; the last stays up to the four seconds.
    EXPECT_EQ(delays, (std::vector<int>{10, 10, 90, 290}));
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
}

TEST(MovieTest, AMovieThatCannotBeWrittenIsReportedAsAFailureAndTheViewComesBack) {
    Game game;
    Capture& capture = FullScreen(game);
    game.H().Backend().gallery.failSaves = true;  // a full disk
    game.Tap("GO_ButtonMovie");
    RunMovie(game, capture);
    EXPECT_FALSE(capture.GetMovie());
    EXPECT_EQ(MovieFile(game), nullptr);
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
    EXPECT_EQ(game.Editor().Info()->Txt_Info->text, "Failed to create a video file.\n\nPlease try again later.");
    EXPECT_TRUE(game.Shown("GO_ButtonPicture"));
    EXPECT_TRUE(game.Shown("GO_ButtonMovie"));
    EXPECT_FALSE(game.Shown("GO_Recording"));
    EXPECT_FALSE(game.Shown("GO_RecordingBackground"));
    game.H().Backend().gallery.failSaves = false;  // the player tries again and it works
    game.Tap("GO_ButtonOkay");
    game.H().RealSeconds(0.6);
    game.Tap("GO_ButtonMovie");
    RunMovie(game, capture);
    EXPECT_NE(MovieFile(game), nullptr);
}

// Every frame carries the outfit code's QR stamp while the full-screen switch is on, and none without.
TEST(MovieTest, TheFramesCarryTheQrStampWhileTheSwitchIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Game game;
        Capture& capture = FullScreen(game);
        const std::optional<std::string> code = OutfitCodeOf(Face(game.Editor()));
        ASSERT_TRUE(code);
        if (!on) capture.OnClickQrStamp();
        game.Tap("GO_ButtonMovie");
        RunMovie(game, capture);
        const Bytes* file = MovieFile(game);
        ASSERT_NE(file, nullptr);
        const auto gif = DecodeGif(*file);
        ASSERT_TRUE(gif);
        for (const std::size_t f : {std::size_t{0}, gif->frames.size() - 1}) {
            ImageRgba frame{gif->width, gif->height, {}};
            for (std::size_t i = 0; i < gif->frames[f].rgb.size(); i += 3)
                frame.pixels.insert(frame.pixels.end(), {gif->frames[f].rgb[i], gif->frames[f].rgb[i + 1],
                                                         gif->frames[f].rgb[i + 2], 255});
            EXPECT_EQ(ReadQrCode(frame), on ? code : std::nullopt) << "frame " << f;
        }
    }
}

TEST(MovieTest, WithWorkerThreadsTheMovieIsStoredToo) {
    Game game;
    Capture& capture = FullScreen(game);
    capture.GetMovieSettings().workers = 2;
    game.Tap("GO_ButtonMovie");
    RunMovie(game, capture, false);
    const Bytes* file = MovieFile(game);
    ASSERT_NE(file, nullptr);
    const auto gif = DecodeGif(*file);
    ASSERT_TRUE(gif);
    int total = 0;
    for (const auto& f : gif->frames) total += f.delay;
    EXPECT_EQ(total, 400);  // however many frames the workers kept up with, the movie lasts four seconds
}

TEST(MovieTest, WithoutThePermissionNothingIsRecordedAndThePermissionIsAskedForInFull) {
    for (const MediaPermission answer : {MediaPermission::Denied, MediaPermission::Limited}) {
        Game game;
        FakeGallery& gallery = game.H().Backend().gallery;
        gallery.permission = answer;
        Capture& capture = FullScreen(game);
        game.Tap("GO_ButtonMovie");
        EXPECT_FALSE(capture.GetMovie());
        EXPECT_FALSE(game.Shown("GO_Recording"));
        EXPECT_EQ(gallery.requests, std::vector<bool>{false});
        EXPECT_EQ(game.Editor().Info()->Txt_Info->text,
                  "Failed to create the image.\n\nPlease check permissions of the app and try again.");
    }
}

std::time_t At(int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = 2024 - 1900;
    // tm_mon counts from 0, so 2 is March, the 03 in the expected names.
    when.tm_mon = 2;
    when.tm_mday = 2;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // -1 lets mktime work out daylight saving time itself; a wrong fixed value could shift the
    // hour in the file name.
    when.tm_isdst = -1;
    return std::mktime(&when);
}

TEST(AndroidMovieTest, TheApiLevelChoosesTheFolderOrThePluginAndTheNameIsTheMomentRecordingEnded) {
    struct Case {
        std::optional<std::string> answer;
        bool throughPlugin;
    };
    const std::string folderFile = "/storage/emulated/0/Velnora/Movies/20240302090500.gif";
    for (const Case& c : {Case{"30", true}, Case{"28", false}, Case{std::nullopt, false}}) {
        const std::string label = c.answer.value_or("(none)");
        Game game;
        HeadlessBackend& device = game.H().Backend();
        device.PlayAndroid(c.answer);
        device.system.now = At(9, 4, 56);
        Capture& capture = FullScreen(game);
        game.Tap("GO_ButtonMovie");
        ASSERT_TRUE(capture.GetMovie()) << label;
        game.H().RealSeconds(3.5);
        device.system.now = At(9, 5, 0);  // the clock the recording ends by
        RunMovie(game, capture);
        const std::string& message = game.Editor().Info()->Txt_Info->text;
        if (c.throughPlugin) {
            ASSERT_EQ(device.device.savedImages.size(), 1u) << label;
            EXPECT_EQ(device.device.savedImages[0].name, "20240302090500.gif");
            EXPECT_TRUE(DecodeGif(device.device.savedImages[0].data).has_value());
            EXPECT_TRUE(device.gallery.saved.empty()) << label;  // the game writes no file itself
            EXPECT_EQ(message.substr(message.size() - 10), "\n\nPictures") << label;
        } else {
            EXPECT_TRUE(device.device.savedImages.empty()) << label;
            ASSERT_EQ(device.gallery.saved.size(), 1u) << label;
            EXPECT_EQ(device.gallery.saved[0].path, folderFile) << label;
            EXPECT_EQ(message.substr(message.size() - 16), "\n\nVelnora/Movies") << label;
        }
        // The plugin's own message starts a movie without asking for the permission again.
        device.gallery.permission = MediaPermission::Denied;
        game.Tap("GO_ButtonOkay");
        game.H().RealSeconds(0.6);
        device.device.Send("CallbackMoive", "");
        game.H().Frames(1);
        EXPECT_TRUE(capture.GetMovie()) << label;
    }
}

TEST(MovieTest, TheProgressRoundsUpToWholePercents) {
    // 0.07 * 100 comes out slightly above 7 in doubles, so a plain ceiling would give 8; the
    // rounding has to forgive that error yet still lift 0.0001 to 1 and 0.371 to 38. 0.999 already
    // reads 100, before the end.
    const std::pair<double, const char*> cases[] = {{0, "0 %"},      {0.0001, "1 %"}, {0.07, "7 %"},
                                                    {0.14, "14 %"},  {0.28, "28 %"},  {0.371, "38 %"},
                                                    {0.5, "50 %"},   {0.57, "57 %"},  {0.999, "100 %"},
                                                    {1, "100 %"}};
    for (const auto& [p, text] : cases) EXPECT_EQ(ProgressText(p), text) << p;
}

}  // namespace
}  // namespace velnora::testing
