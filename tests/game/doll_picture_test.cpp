#include <optional>
#include <regex>

#include "capture/permission_check.h"
#include "engine/cutout.h"
#include "engine/media/gif/gif_encoder.h"
#include "engine/text.h"
#include "engine/image.h"
#include "engine/png.h"
#include "game_fixture.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

const std::string kSaved = "The doll picture has been saved in the following folder.\n\nVelnora/Pictures";
const std::string kNotSaved = "The doll picture could not be saved.\n\nPlease try again later.";
const std::string kFailedImage = "Failed to create the image.\n\nPlease check permissions of the app and try again.";

// The full-screen view with the clothes menu closed, so its buttons show at once; the picture is drawn
// within the frame step (no worker thread), so the tests run the same every time.
void EnterView(Game& game, GameController& gc) {
    gc.CP_Capture->SetDollPictureThread(false);
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    gc.CP_Capture->OnClickFullScreen();
    game.H().Frames(1);
}

// The picture the doll picture's sticker switch shows.
std::string SwitchPicture(Game& game) { return game.Find("GO_ButtonDollStickers")->GetComponent<Image>()->SpriteName(); }

// The information popup's OK, and its closing.
void CloseMessage(Game& game) {
    game.H().Frames(2);
    game.Tap("GO_ButtonOkay");
    game.H().RealSeconds(0.6);
}

// A choice of colour in the open colour window's panel.
void PickColour(Game& game, GameController& gc, GameObject* panel, int index) {
    gc.eventSystem->SetSelected(panel->FindChild("Button_" + std::to_string(index)));
    gc.OnClickColorItem();
    game.H().Frames(1);
}

// Tops, bottoms, a mirrored coat with a skin-coloured part, shoes, a bag, tinted hair and skin.
void Dress(Game& game, GameController& gc) {
    for (const auto& [c, item] : std::vector<std::pair<int, int>>{{7, 2}, {8, 1}, {12, 1}, {15, 0}, {5, 2}, {11, 0}}) {
        gc.OnClickCategory(c);
        game.TapItem(gc, item);
    }
    gc.OnClickCategory(kCoats);
    gc.OnClickMirror();
    for (int i = 0; i < static_cast<int>(gc.PD_Data[kCoats].Llist.size()); ++i)
        if (gc.PD_Data[kCoats].Llist[i].sCode[5] != 'O') {  // a coat with a skin-coloured part
            game.TapItem(gc, i);
            break;
        }
    gc.OnClickMirror();
    gc.OnClickColor();
    PickColour(game, gc, gc.GetColourWindow().Panel(ColourPanel::Skin), 3);
    gc.OnClickCategory(kBackHair);
    PickColour(game, gc, gc.GetColourWindow().Panel(ColourPanel::Hair), 4);
    gc.OnClickColor();
}

// The one PNG the gallery stored, decoded, with its path.
std::optional<ImageRgba> StoredPng(Game& game, std::string* path = nullptr) {
    const auto& saved = game.H().Backend().gallery.saved;
    if (saved.size() != 1) return std::nullopt;
    if (path) *path = saved[0].path;
    const auto bytes = game.H().Backend().files.ReadFile(saved[0].path);
    return bytes ? DecodePng(*bytes) : std::nullopt;
}

int Alpha(const ImageRgba& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

TEST(DollPictureTest, TheButtonAndItsSwitchComeAndGoWithThePictureButtons) {
    Game game;
    GameController& gc = game.Editor();
    EXPECT_FALSE(game.Shown("GO_ButtonDollPicture"));
    EnterView(game, gc);
    EXPECT_TRUE(game.Shown("GO_ButtonDollPicture"));
    EXPECT_TRUE(game.Shown("GO_ButtonDollStickers"));
    game.Tap("GO_ButtonDollPicture");
    EXPECT_TRUE(game.Shown("GO_Flash"));  // the shutter
    EXPECT_FALSE(game.Shown("GO_ButtonDollPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonDollStickers"));
    game.H().Seconds(0.1);  // drawn once the flash is over here; on a device when the worker is done
    EXPECT_FALSE(game.Shown("GO_Flash"));
    EXPECT_TRUE(game.Shown("GO_ButtonDollPicture"));
    EXPECT_EQ(gc.Info()->Txt_Info->text, kSaved);
    CloseMessage(game);
    game.Tap("GO_ButtonMovie");
    EXPECT_FALSE(game.Shown("GO_ButtonDollPicture"));  // not while a movie is recorded
    EXPECT_FALSE(game.Shown("GO_ButtonDollStickers"));
    Capture& capture = *gc.CP_Capture;
    for (int frame = 0; frame < 1200 && capture.GetMovie(); ++frame) {
        if (capture.GetMovieRecorder())
            while (capture.GetMovieRecorder()->Encoder().Work()) {
            }
        game.H().Frames(1);
    }
    EXPECT_TRUE(game.Shown("GO_ButtonDollPicture"));
    CloseMessage(game);
    game.H().Back();  // the view
    game.H().Frames(1);
    EXPECT_FALSE(capture.GetFullScreen());
    EXPECT_FALSE(game.Shown("GO_ButtonDollPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonDollStickers"));
    capture.OnClickShare();  // the view entered for sharing shows no capture button
    game.H().Frames(1);
    EXPECT_TRUE(capture.GetFullScreen());
    EXPECT_FALSE(game.Shown("GO_ButtonDollPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonDollStickers"));
}

TEST(DollPictureTest, WhileItIsMadeTheViewCannotBeLeftAndNoOtherCaptureStarts) {
    Game game;
    GameController& gc = game.Editor();
    EnterView(game, gc);
    Capture& capture = *gc.CP_Capture;
    capture.SetDollPictureThread(true);
    capture.ProcessDollPicture();
    EXPECT_TRUE(capture.GetPicture());
    EXPECT_FALSE(game.Shown("GO_ButtonDollPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonPicture"));
    EXPECT_FALSE(game.Shown("GO_ButtonMovie"));
    capture.OnClickFullScreenCancel();
    capture.ProcessMovie();
    EXPECT_TRUE(capture.GetFullScreen());
    EXPECT_FALSE(capture.GetMovie());
    // The worker's picture is stored in a later frame step (bounded: a frame step never waits for it).
    for (int frame = 0; frame < 100000 && capture.GetPicture(); ++frame) game.H().Frames(1);
    EXPECT_FALSE(capture.GetPicture());
    EXPECT_EQ(gc.Info()->Txt_Info->text, kSaved);
    EXPECT_TRUE(game.Shown("GO_ButtonDollPicture"));
}

TEST(DollPictureTest, ThePngIsTheDollAloneTrimmedAt2xNamedLikeAPicture) {
    Game game;
    HeadlessBackend& device = game.H().Backend();
    GameController& gc = game.Editor();
    Dress(game, gc);
    gc.OnClickCategory(kBackgrounds);
    game.TapItem(gc, 1);  // a background that fills the screen
    EnterView(game, gc);
    const std::string stamp = TimeStamp(device.system.now);
    const size_t mark = game.Mark();
    game.Tap("GO_ButtonDollPicture");
    game.H().Seconds(0.1);
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Camera", "Click"}));  // the shutter, then the message
    EXPECT_FALSE(gc.CP_Capture->GetPicture());
    std::string path;
    const std::optional<ImageRgba> png = StoredPng(game, &path);
    ASSERT_TRUE(png);
    EXPECT_EQ(path, device.files.DataDir() + "/Velnora/Pictures/" + stamp + ".png");
    EXPECT_EQ(gc.Info()->Txt_Info->text, kSaved);

    // The background is not in it: the corners are clear, and the margin all round is too, while the
    // row and column just inside it hold the doll on every side.
    const int w = png->width, h = png->height, m = Capture::kDollPictureMargin;
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(Alpha(*png, x, y), 0);
    auto opaqueInRow = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (Alpha(*png, x, y) > 0) return true;
        return false;
    };
    auto opaqueInColumn = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (Alpha(*png, x, y) > 0) return true;
        return false;
    };
    for (int i = 0; i < m; ++i) {
        EXPECT_FALSE(opaqueInRow(i) || opaqueInRow(h - 1 - i) || opaqueInColumn(i) || opaqueInColumn(w - 1 - i)) << i;
    }
    EXPECT_TRUE(opaqueInRow(m) && opaqueInRow(h - 1 - m) && opaqueInColumn(m) && opaqueInColumn(w - 1 - m));

    // Twice the size the doll has on a 1x screen (the art of the two densities trims alike to a pixel).
    const std::optional<ImageRgba> at1x =
        DrawCutout(PlanCutout(game.E(), *gc.GO_GameObjects, gc.StickerGroups(), 1),
                   *game.E().GetPlatform().files, 0);
    ASSERT_TRUE(at1x);
    EXPECT_NEAR(w - 2 * m, 2 * at1x->width, 3);
    EXPECT_NEAR(h - 2 * m, 2 * at1x->height, 3);
}

// Where the picture's doll is opaque, it shows what the screen shows there: each garment mirrored,
// tinted and layered as on screen (the screen draws the 1x art; the picture the 2x art of the same
// drawings, so colours agree but for the soft edges).
TEST(DollPictureTest, WhatThePictureShowsIsWhatTheScreenShows) {
    Game game;
    GameController& gc = game.Editor();
    Dress(game, gc);
    EnterView(game, gc);
    const ImageRgb screen = game.H().Screenshot();
    const CutoutPlan plan = gc.CP_Capture->PlanDollPicture();
    CutoutInfo info;
    const std::optional<ImageRgba> png = DrawCutout(plan, *game.E().GetPlatform().files, 0, &info);
    ASSERT_TRUE(png);
    int compared = 0, alike = 0;
    for (int y = 0; y + 1 < png->height; y += 2)
        for (int x = 0; x + 1 < png->width; x += 2) {
            // The 2 x 2 block of the picture over one screen pixel, wholly opaque.
            bool solid = true;
            for (int k = 0; k < 4; ++k) solid = solid && Alpha(*png, x + k % 2, y + k / 2) == 255;
            const int sx = (info.box.x + x) / 2, sy = (info.box.y + y) / 2;
            if (!solid || sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            const std::uint8_t* p = &png->pixels[(static_cast<std::size_t>(y) * png->width + x) * 4];
            const std::uint8_t* s = &screen.pixels[(static_cast<std::size_t>(sy) * screen.width + sx) * 3];
            int diff = 0;
            for (int k = 0; k < 3; ++k) diff = std::max(diff, std::abs(p[k] - s[k]));
            ++compared;
            alike += diff <= 24;
        }
    ASSERT_GT(compared, 20000);
    EXPECT_GT(alike, compared * 93 / 100) << alike << " of " << compared;
}

TEST(DollPictureTest, StickersGoInOnlyWhenTheSwitchSaysSoAndTheChoiceIsKeptForTheRun) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    ASSERT_EQ(gc.Stickers(kPets)->Count(), 1);
    GameObject* pet = gc.Stickers(kPets)->Objects()[0];
    pet->SetWorldPosition({300, -300, pet->LocalPosition().z});  // far right of the doll
    EnterView(game, gc);
    EXPECT_EQ(SwitchPicture(game), "DollStickersOff");  // the doll alone
    game.Tap("GO_ButtonDollPicture");
    game.H().Seconds(0.1);
    const std::optional<ImageRgba> without = StoredPng(game);
    ASSERT_TRUE(without);
    game.H().Backend().gallery.saved.clear();
    CloseMessage(game);

    game.Tap("GO_ButtonDollStickers");
    EXPECT_EQ(SwitchPicture(game), "DollStickersOn");
    game.Tap("GO_ButtonDollPicture");
    game.H().Seconds(0.1);
    const std::optional<ImageRgba> with = StoredPng(game);
    ASSERT_TRUE(with);
    // The pet reaches past the doll's right side to x 300 and more: about 2 x (300 - 320 / 2) wider.
    EXPECT_GT(with->width, without->width + 200);

    game.E().LoadScene("04.Game");  // the game scene anew, in the same run: the switch is as it was left
    game.H().Frames(3);
    GameController& again = *game.E().Find("GameController")->GetComponent<GameController>();
    EnterView(game, again);
    EXPECT_EQ(SwitchPicture(game), "DollStickersOn");
}

TEST(DollPictureTest, AFailureIsNeverReportedAsSaved) {
    const struct {
        const char* what;
        MediaPermission permission;
        bool failSaves;
        const std::string& message;
    } cases[] = {
        {"permission refused", MediaPermission::Denied, false, kFailedImage},
        {"permission limited", MediaPermission::Limited, false, kFailedImage},
        {"write error", MediaPermission::Granted, true, kNotSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        FakeGallery& gallery = game.H().Backend().gallery;
        gallery.permission = c.permission;
        gallery.failSaves = c.failSaves;
        GameController& gc = game.Editor();
        EnterView(game, gc);
        game.Tap("GO_ButtonDollPicture");
        game.H().Seconds(0.1);
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.message);
        EXPECT_TRUE(gallery.saved.empty());
        EXPECT_EQ(gallery.requests, c.failSaves ? std::vector<bool>{} : std::vector<bool>{false});  // asked in full
        EXPECT_FALSE(gc.CP_Capture->GetPicture());
        EXPECT_TRUE(game.Shown("GO_ButtonDollPicture"));
    }
}

TEST(DollPictureTest, OnAndroidTheApiLevelChoosesBetweenTheFolderAndThePlugin) {
    for (const char* answer : {"30", "28"}) {
        SCOPED_TRACE(answer);
        Game game;
        HeadlessBackend& device = game.H().Backend();
        device.PlayAndroid(answer);
        GameController& gc = game.Editor();
        EnterView(game, gc);
        const std::string name = TimeStamp(device.system.now) + ".png";
        game.Tap("GO_ButtonDollPicture");
        game.H().Seconds(0.1);
        const std::string& message = gc.Info()->Txt_Info->text;
        if (std::string(answer) == "30") {
            ASSERT_EQ(device.device.savedImages.size(), 1u);
            EXPECT_EQ(device.device.savedImages[0].name, name);
            EXPECT_TRUE(DecodePng(device.device.savedImages[0].data));
            EXPECT_TRUE(device.gallery.saved.empty());
            EXPECT_EQ(message.substr(message.size() - 10), "\n\nPictures");
        } else {
            const std::string file = "/storage/emulated/0/Velnora/Pictures/" + name;
            ASSERT_EQ(device.gallery.saved.size(), 1u);
            EXPECT_EQ(device.gallery.saved[0].path, file);
            EXPECT_EQ(device.gallery.scanned, std::vector<std::string>{"file://" + file});
            EXPECT_EQ(message.substr(message.size() - 18), "\n\nVelnora/Pictures");
        }
    }
}

}  // namespace
}  // namespace velnora::testing
