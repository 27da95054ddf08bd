// Opening a picture: the doll picture brings its whole scene to a fresh game, a JPG picture its
// outfit code; what cannot be worn changes nothing and says why.
#include "codec/save_record.h"
#include "editor/outfit_editor_face.h"
#include "editor/picture_wear.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/media/jpeg_decoder.h"
#include "engine/media/jpeg_encoder.h"
#include "engine/png.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "outfit_code/outfit_code.h"
#include "picture_tag/png_text.h"
#include "picture_tag/scene_tag.h"
#include "popups/info_controller.h"
#include "qr/qr_reader.h"
#include "storage/outfit_code_editor.h"
#include "storage/outfit_members.h"
#include "storage/slot_sticker_poses.h"

namespace velnora::testing {
namespace {

const std::string kWorn = "The outfit in the picture is on the doll now.";

SaveData Scene(const GameController& gc) {
    SaveData d;
    GatherScene(Face(gc), d);
    return d;
}

SaveData Outfit(const GameController& gc) {
    SaveData d;
    GatherOutfit(Face(gc), d);
    return d;
}

void Wear(GameController& gc, int c, int i) {
    gc.iCurrentCategory = c;
    gc.GetWardrobe().ApplyClothes(gc.GetDoll().Worn(c), i);
}

constexpr StickerPose kPetPose{1.5f, 45};

// A dressed doll with an enlarged, turned pet, a label and a speech bubble with typed text, a tinted skin
// and background.
void DressScene(Game& game, GameController& gc) {
    Wear(gc, kTops, 5);
    Wear(gc, kShoes, 2);
    gc.GetWardrobe().ApplyBackground(4);
    for (const auto& [c, item] :
         std::vector<std::pair<int, int>>{{kPets, 1}, {kTextLabels, 0}, {kSpeechBubbles, 0}}) {
        gc.OnClickCategory(c);
        game.TapItem(gc, item);
    }
    gc.Stickers(kSpeechBubbles)
        ->Objects()[0]
        ->GetComponentInChildren<InputField>()
        ->SetValue("Hi! 👋 さようなら");
    SetPose(*gc.Stickers(kPets)->Objects()[0], kPetPose);
}

// The one file the gallery stored.
Bytes StoredFile(Game& game) {
    const auto& saved = game.H().Backend().gallery.saved;
    EXPECT_EQ(saved.size(), 1u);
    if (saved.empty()) return {};
    return game.H().Backend().files.ReadFile(saved[0].path).value_or(Bytes{});
}

// The full-screen view and one of its pictures, made within the frame step.
Bytes TakePicture(Game& game, GameController& gc, bool doll) {
    gc.CP_Capture->SetDollPictureThread(false);
    gc.CP_Capture->OnClickFullScreen();
    game.H().Frames(1);
    if (doll)
        gc.CP_Capture->ProcessDollPicture();
    else
        gc.CP_Capture->ProcessPicture();
    game.H().Seconds(1.5);
    game.Tap("GO_ButtonOkay");  // the message that the picture was saved
    game.H().RealSeconds(0.6);
    return StoredFile(game);
}

// Gives the editor the picture as a drop on the window does.
void Open(Game& game, const Bytes& file) {
    game.H().Backend().opened.Give({"picture", file});
    game.H().Frames(2);
}

TEST(PictureOpenTest, TheDollPictureBringsItsWholeSceneToAFreshGame) {
    Bytes png;
    SaveData scene;
    {
        Game game;
        GameController& gc = game.Editor();
        DressScene(game, gc);
        scene = Scene(gc);
        png = TakePicture(game, gc, true);
    }
    ASSERT_TRUE(DecodePng(png));
    Game fresh;
    GameController& gc = fresh.Editor();
    gc.OnClickCategory(kPets);
    fresh.TapItem(gc, 3);  // a sticker of its own, which the picture's replace
    const SaveData before = Scene(gc);
    ASSERT_NE(before, scene);
    Open(fresh, png);
    EXPECT_EQ(Scene(gc), scene);
    EXPECT_EQ(gc.Stickers(kSpeechBubbles)->Objects()[0]->GetComponentInChildren<InputField>()->Value(),
              "Hi! 👋 さようなら");
    EXPECT_EQ(gc.Info()->Txt_Info->text, kWorn);
    const StickerPose pose = PoseOf(*gc.Stickers(kPets)->Objects()[0]);
    EXPECT_NEAR(pose.scale, kPetPose.scale, 1e-3);
    EXPECT_NEAR(pose.angle, kPetPose.angle, 1e-3);
    // One undo step puts the whole scene back, stickers too, and redo the picture's.
    gc.OnClickUndo();
    EXPECT_EQ(Scene(gc), before);
    gc.OnClickRedo();
    EXPECT_EQ(Scene(gc), scene);
    EXPECT_EQ(gc.Stickers(kSpeechBubbles)->Objects()[0]->GetComponentInChildren<InputField>()->Value(),
              "Hi! 👋 さようなら");
}

TEST(PictureOpenTest, TheJpgPictureBringsItsOutfitAndKeepsTheStickers) {
    Bytes jpg;
    SaveData outfit;
    {
        Game game;
        GameController& gc = game.Editor();
        DressScene(game, gc);
        outfit = Outfit(gc);
        jpg = TakePicture(game, gc, false);
    }
    Game fresh;
    GameController& gc = fresh.Editor();
    gc.OnClickCategory(kPets);
    fresh.TapItem(gc, 0);
    const std::vector<GameObject*> pets = gc.Stickers(kPets)->Objects();
    Open(fresh, jpg);
    EXPECT_EQ(gc.Info()->Txt_Info->text, kWorn);
    // The code holds the garments without their places: they are where a tap puts them.
    const SaveData worn = Outfit(gc);
    for (const GarmentMember& m : GarmentMembers()) EXPECT_EQ(worn.*m.code, outfit.*m.code);
    EXPECT_EQ(worn.iBackgroundIndex, outfit.iBackgroundIndex);
    EXPECT_EQ(gc.Stickers(kPets)->Objects(), pets);
}

// A damaged, newer, empty or foreign picture leaves the doll and the undo record as they were, and
// the message says which it was.
TEST(PictureOpenTest, WhatCannotBeWornChangesNothingAndSaysWhy) {
    Game game;
    GameController& gc = game.Editor();
    DressScene(game, gc);
    SaveData foreign = Scene(gc);
    foreign.sShirt = "H9999";
    const std::string slot = EncodeSaveText(Scene(gc));
    const Bytes plain = EncodePng(ImageRgba{4, 4, std::vector<std::uint8_t>(64, 255)});
    const auto tag = [&](const std::string& text) { return *AddPngText(plain, kSceneKeyword, text).value; };
    std::string newer = SceneText(slot);
    newer.replace(0, newer.find('\n'), "velnora-scene 2");
    Bytes damaged = *TagPngScene(plain, slot).value;
    damaged[damaged.size() / 2] ^= 0x10;
    struct Case {
        const char* what;
        Bytes file;
        std::string message;
    } cases[] = {
        {"damaged", damaged, "The outfit in this picture is damaged and cannot be worn."},
        {"newer", tag(newer),
         "This picture was made by a newer version of the game.\n\nPlease update the game to wear it."},
        {"unknown item", *TagPngScene(plain, EncodeSaveText(foreign)).value,
         "This picture holds items this version of the game does not have."},
        {"damaged colours, checked right", *TagPngScene(plain, slot, {{"SaveColours", "1|t:zzzzzz"}}).value,
         "The outfit in this picture is damaged and cannot be worn."},
        {"nothing", plain, "This picture carries no outfit."},
        {"not a picture", Bytes{'h', 'i'}, "This picture carries no outfit."},
    };
    const SaveData scene = Scene(gc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t mark = game.Mark();
        Open(game, c.file);
        EXPECT_EQ(Scene(gc), scene);
        EXPECT_FALSE(gc.GetUndoStack().HoldsOutfit());
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.message);
        EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Warning"});
        game.Tap("GO_ButtonOkay");
        game.H().RealSeconds(0.6);
    }
}

// A picture given at the first start (`--open` on a fresh data folder) waits for the tutorial to close.
TEST(PictureOpenTest, APictureWaitsForTheFirstStartsTutorial) {
    std::string slot;
    {
        Game dressed;
        DressScene(dressed, dressed.Editor());
        slot = EncodeSaveText(Scene(dressed.Editor()));
    }
    const Bytes png =
        *TagPngScene(EncodePng(ImageRgba{4, 4, std::vector<std::uint8_t>(64, 255)}), slot).value;
    Game game;
    game.H().Backend().opened.Give({"picture", png});
    game.Start("04.Game");
    ASSERT_TRUE(game.Shown("GO_WindowTutorial"));
    GameController& gc = *game.Find("GameController")->GetComponent<GameController>();
    const SaveData plain = Scene(gc);
    game.H().Frames(3);
    EXPECT_EQ(Scene(gc), plain);
    game.Tap("ButtonClose");
    game.H().RealSeconds(0.6);
    ASSERT_FALSE(game.Shown("GO_WindowTutorial"));
    game.H().Frames(2);
    EXPECT_EQ(gc.Info()->Txt_Info->text, kWorn);
    EXPECT_NE(Scene(gc), plain);
}

// A picture given while the save/load window is open waits for it to close.
TEST(PictureOpenTest, APictureWaitsWhileTheSaveLoadWindowIsOpen) {
    Game game;
    GameController& gc = game.Editor();
    DressScene(game, gc);
    const Bytes png = TakePicture(game, gc, true);
    gc.CP_Capture->OnClickFullScreenCancel();
    game.H().Seconds(1);
    gc.Init();
    game.H().Frames(1);
    const SaveData plain = Scene(gc);
    gc.OnClickSaveLoad();
    ASSERT_TRUE(Face(gc).GetSaveLoad());
    Open(game, png);
    EXPECT_EQ(Scene(gc), plain);
    game.SaveLoad().OnClickSaveLoadExit();
    game.H().Seconds(1);
    EXPECT_NE(Scene(gc), plain);
}

}  // namespace
}  // namespace velnora::testing

namespace velnora::testing {
namespace {

ImageRgb Rgb(const ImageRgba& image) {
    ImageRgb out{image.width, image.height, {}};
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        out.pixels.insert(out.pixels.end(), {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
    return out;
}

// A third of the picture's size, each pixel the mean of a 3 x 3 block, as a picture is shrunk when sent on.
ImageRgb Third(const ImageRgba& image) {
    ImageRgb out;
    out.width = image.width / 3;
    out.height = image.height / 3;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int k = 0; k < 3; ++k) {
                int sum = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        sum +=
                            image.pixels[(static_cast<std::size_t>(y * 3 + dy) * image.width + x * 3 + dx) *
                                             4 +
                                         k];
                out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 3 + k] =
                    static_cast<std::uint8_t>(sum / 9);
            }
    return out;
}

TEST(QrStampTest, TheStampStillReadsAfterQuality40AndAThirdOfTheSize) {
    Game game;
    GameController& gc = game.Editor();
    DressScene(game, gc);
    const std::string code = *OutfitCodeOf(Face(gc));
    ASSERT_TRUE(gc.CP_Capture->QrStampOn());  // on by default
    const Bytes jpg = TakePicture(game, gc, false);
    const std::optional<ImageRgba> pixels = DecodeJpeg(jpg);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(ReadQrCode(*pixels), code);
    // Re-encoded at quality 40, then shrunk to a third and saved again.
    const std::optional<ImageRgba> poor = DecodeJpeg(EncodeJpeg(Rgb(*pixels), 40));
    ASSERT_TRUE(poor);
    const Bytes sent = EncodeJpeg(Third(*poor), 90);
    // The comment is gone with the re-encoding: the stamp alone brings the outfit back.
    const PictureOutfit read =
        ReadPictureOutfit(sent, [](std::span<const std::uint8_t> f) { return ReadQrCode(f); });
    ASSERT_TRUE(read.Ok()) << read.reason;
    EXPECT_EQ(read.carrier, PictureOutfit::Carrier::Qr);
    EXPECT_EQ(read.outfit, DecodeOutfitCode(code).outfit);
}

// Each zone of every category its own colour.
OutfitColours EveryZoneColoured() {
    OutfitColours colours;
    std::uint32_t rgb = 0x102030;
    for (int c = 0; c < kSingleCount; ++c)
        if (HasColourZones(c) && OutfitColours::Slot(c) == c && c != kDresses)  // a dress's travel with it
            for (int zone = 0; zone < ZoneCountOf(c); ++zone)
                colours.Of(c)[zone] = rgb = (rgb + 0x0b1d2f) & 0xffffff;
    return colours;
}

// A picture taken of a dressed doll in colours, in a game of its own.
Bytes ColouredPicture(bool doll, const OutfitColours& colours, SaveData* scene = nullptr) {
    Game game;
    GameController& gc = game.Editor();
    DressScene(game, gc);
    gc.Owner()->GetComponent<OutfitEditorFace>()->SetGarmentColours(colours);
    if (scene) *scene = Scene(gc);
    return TakePicture(game, gc, doll);
}

// The scene chunk, the comment's code and the QR stamp each bring every category's colours back; the
// scene its whole slot besides.
TEST(PictureCarriersTest, EachCarrierBringsTheColoursOfEveryCategory) {
    const OutfitColours colours = EveryZoneColoured();
    SaveData scene;
    const Bytes png = ColouredPicture(true, colours, &scene);
    const Bytes jpg = ColouredPicture(false, colours);
    // Sent on: the comment is gone, the stamp is left.
    const Bytes stampOnly = EncodeJpeg(Rgb(*DecodeJpeg(jpg)), 90);
    const struct {
        const char* what;
        const Bytes& file;
    } cases[] = {
        {"the doll picture", png}, {"the picture's comment", jpg}, {"the QR stamp alone", stampOnly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game fresh;
        GameController& gc = fresh.Editor();
        Open(fresh, c.file);
        EXPECT_EQ(gc.Info()->Txt_Info->text, kWorn);
        EXPECT_EQ(Face(gc).GetGarmentColours(), colours);
        if (&c.file == &png) {
            EXPECT_EQ(Scene(gc), scene);
        }
    }
}

// A one-piece is kept beside the record: the doll picture brings it as a slot does.
TEST(PictureCarriersTest, TheDollPictureBringsTheDressItWears) {
    Bytes png;
    std::string code;
    {
        Game game;
        GameController& gc = game.Editor();
        Wear(gc, kDresses, 2);
        code = gc.GetDoll().Worn(kDresses)->GetComponent<Image>()->SpriteName();
        png = TakePicture(game, gc, true);
    }
    Game fresh;
    GameController& gc = fresh.Editor();
    Open(fresh, png);
    EXPECT_EQ(gc.Info()->Txt_Info->text, kWorn);
    ASSERT_TRUE(gc.GetDoll().Worn(kDresses)->ActiveSelf());
    EXPECT_EQ(gc.GetDoll().Worn(kDresses)->GetComponent<Image>()->SpriteName(), code);
    EXPECT_FALSE(gc.GetDoll().Worn(kTops)->ActiveSelf());
}

// A doll picture made before the scene carried colours wears the drawn ones.
TEST(PictureCarriersTest, AnOlderSceneWithoutColoursWearsTheDrawnOnes) {
    Game game;
    GameController& gc = game.Editor();
    DressScene(game, gc);
    const std::string slot = EncodeSaveText(Scene(gc));
    gc.Owner()->GetComponent<OutfitEditorFace>()->SetGarmentColours(EveryZoneColoured());
    Open(game, *TagPngScene(EncodePng(ImageRgba{4, 4, std::vector<std::uint8_t>(64, 255)}), slot).value);
    EXPECT_EQ(gc.Info()->Txt_Info->text, kWorn);
    EXPECT_TRUE(Face(gc).GetGarmentColours().Drawn());
}

TEST(QrStampTest, TheDollPictureCarriesTheStampWhileTheSwitchIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Game game;
        GameController& gc = game.Editor();
        DressScene(game, gc);
        const std::string code = *OutfitCodeOf(Face(gc));
        if (!on) gc.CP_Capture->OnClickQrStamp();
        const std::optional<ImageRgba> pixels = DecodePng(TakePicture(game, gc, true));
        ASSERT_TRUE(pixels);
        EXPECT_EQ(ReadQrCode(*pixels), on ? std::optional(code) : std::nullopt);
    }
}

TEST(QrStampTest, TheSwitchLeavesTheStampOutAndIsRemembered) {
    MemoryPreferences store;
    {
        Game game(&store);
        GameController& gc = game.Editor();
        gc.CP_Capture->OnClickFullScreen();
        game.H().Frames(1);
        EXPECT_EQ(game.Find("GO_ButtonQrStamp")->GetComponent<Image>()->SpriteName(), "QrStampOn");
        game.Tap("GO_ButtonQrStamp");
        EXPECT_EQ(game.Find("GO_ButtonQrStamp")->GetComponent<Image>()->SpriteName(), "QrStampOff");
        gc.CP_Capture->OnClickFullScreenCancel();
        game.H().Seconds(1);
    }
    Game game(&store);
    GameController& gc = game.Editor();
    EXPECT_FALSE(gc.CP_Capture->QrStampOn());
    const Bytes jpg = TakePicture(game, gc, false);
    EXPECT_FALSE(ReadQrCode(*DecodeJpeg(jpg)));
    EXPECT_TRUE(ReadPictureOutfit(jpg, nullptr).Ok());  // the comment is still there
}

}  // namespace
}  // namespace velnora::testing
