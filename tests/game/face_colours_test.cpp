// The face parts' own zones: the eyebrows that follow the front hair's colour until they take their own,
// the colour button on the face tabs, and the skin panel naming the chosen tone in the player's language.
#include "catalogue/skin_tones.h"
#include "editor/garment_colour_edits.h"
#include "editor/item_colour_panel.h"
#include "editor/skin_tone_name.h"
#include "editor/tinting.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"

#include <set>

namespace velnora::testing {
namespace {

// Taps colour button `index` of the colour window on tab c, as the player does.
void TapColour(Game& game, GameController& gc, int c, int index) {
    gc.OnClickCategory(c);
    game.H().Frames(1);
    if (!gc.GetColourWindow().IsOpen()) gc.OnClickColor();
    GameObject* panel = gc.GetColourWindow().Panel(Category(c).colourPanel);
    gc.eventSystem->SetSelected(panel->FindChild("Button_" + std::to_string(index)));
    gc.OnClickColorItem();
    game.H().Frames(1);
}

// The eyebrows' zone layer as the player sees it: hidden, or shown in a colour (0xRRGGBB).
std::optional<std::uint32_t> BrowsShown(GameController& gc) {
    const GameObject* layer = gc.GetDoll().Garments().Layer(kEyebrows, 0);
    if (!layer->ActiveInHierarchy()) return std::nullopt;
    const Color c = layer->GetComponent<Image>()->color;
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

std::uint32_t HairLine(GameController& gc, int k) {
    std::uint32_t rgb = 0;
    const std::string code = gc.GetTinting().GetColorHairCode(Tinting::HairPaletteEntry(k, 1));
    EXPECT_TRUE(ParseHexColour(code, &rgb)) << code;
    return rgb;
}

TEST(FaceColours, EyebrowsFollowTheFrontHairUntilTheyTakeTheirOwnAndTheOtherHairPartsLeaveThem) {
    Game game;
    GameController& gc = game.Editor();
    EXPECT_EQ(BrowsShown(gc), std::nullopt);  // untinted hair: the brows as drawn
    TapColour(game, gc, kFrontHair, 3);
    EXPECT_EQ(BrowsShown(gc), HairLine(gc, 3));
    TapColour(game, gc, kBackHair, 5);
    EXPECT_EQ(BrowsShown(gc), HairLine(gc, 3));
    gc.OnClickCategory(kEyebrows);
    game.H().Frames(1);
    game.TapItem(gc, 2);  // another pair of brows follows too
    EXPECT_EQ(BrowsShown(gc), HairLine(gc, 3));
    SetGarmentColour(gc, kEyebrows, 0, 0x123456, true);
    TapColour(game, gc, kFrontHair, 4);
    EXPECT_EQ(BrowsShown(gc), 0x123456u);
    // Their own colour given back: they follow the hair again, and untinted hair leaves them as drawn.
    ResetGarmentColours(gc, kEyebrows);
    EXPECT_EQ(BrowsShown(gc), HairLine(gc, 4));
    TapColour(game, gc, kFrontHair, 0);
    EXPECT_EQ(BrowsShown(gc), std::nullopt);
}

TEST(FaceColours, EveryFaceTabHasTheColourButtonFromTheStart) {
    Game game;
    GameController& gc = game.Editor();
    EXPECT_TRUE(game.Shown("ButtonItemColour"));  // the eyebrows' tab comes first
    for (int c : {kEyes, kMouth, kEyebrows}) {
        gc.OnClickCategory(c);
        game.H().Frames(1);
        EXPECT_TRUE(game.Shown("ButtonItemColour")) << Category(c).label;
    }
    gc.OnClickCategory(kFaceDecoration);
    game.H().Frames(1);
    EXPECT_FALSE(game.Shown("ButtonItemColour"));
}

TEST(FaceColours, TheColourPanelOnAFaceTabColoursItsOneZoneNamedForThePartAndUndoTakesItBack) {
    const struct {
        int category;
        const char* language;
        const char* label;
    } cases[] = {{kEyes, "en", "Iris"}, {kMouth, "ja", "くちびる"}, {kEyebrows, "fr", "Sourcils"}};
    for (const auto& c : cases) {
        Game game(nullptr, c.language);
        GameController& gc = game.Editor();
        gc.OnClickCategory(c.category);
        game.H().Frames(1);
        game.Tap("ButtonItemColour");
        game.H().Seconds(0.5);
        ASSERT_TRUE(game.Shown("GO_WindowItemColour")) << Category(c.category).label;
        EXPECT_EQ(game.Find("Zone_0")->FindChild("Txt_Zone")->GetComponent<Text>()->text, c.label);
        EXPECT_FALSE(game.Shown("Zone_1"));
        game.Tap("Swatch_20");
        const GameObject* layer = gc.GetDoll().Garments().Layer(c.category, 0);
        EXPECT_TRUE(layer->ActiveInHierarchy()) << Category(c.category).label;
        gc.OnClickUndo();
        game.H().Frames(1);
        EXPECT_FALSE(layer->ActiveInHierarchy()) << Category(c.category).label;
    }
}

TEST(FaceColours, TheSkinPanelNamesTheChosenToneInThePlayersLanguage) {
    const struct {
        const char* language;
        int tone;
        const char* shown;
    } cases[] = {
        {"en", 4, "Honey · Warm"},
        {"en", 1, "Pearl · Cool"},
        {"ja", 4, "ハニー · イエローベース"},
        {"ru", 23, "Эбеновый · Нейтральный"},
        {"de", 12, "Rosé-Porzellan · Kühl"},
    };
    for (const auto& c : cases) {
        Game game(nullptr, c.language);
        GameController& gc = game.Editor();
        EXPECT_FALSE(game.Shown("SkinToneName"));  // the colour window is closed
        TapColour(game, gc, kEyes, c.tone);
        ASSERT_TRUE(game.Shown("SkinToneName")) << c.language;
        EXPECT_EQ(game.Find("SkinToneName")->FindChild("Label")->GetComponent<Text>()->text, c.shown) << c.language;
        // The hair panel shows no tone.
        gc.OnClickCategory(kBackHair);
        game.H().Frames(1);
        EXPECT_FALSE(game.Shown("SkinToneName")) << c.language;
    }
}

TEST(FaceColours, NoTwoTonesShareANameInAnyLanguage) {
    for (const char* language : {"en", "ja", "ko", "zh-Hans", "zh-Hant", "fr", "de", "es", "pt", "ru", "th", "vi",
                                 "it", "id"}) {
        Game game(nullptr, language);
        game.Editor();
        std::set<std::string> names;
        for (int i = 0; i < kSkinToneCount; ++i)
            EXPECT_TRUE(names.insert(game.S().Text(kSkinTones[static_cast<std::size_t>(i)].name)).second)
                << language << " " << kSkinTones[static_cast<std::size_t>(i)].name;
    }
}

}  // namespace
}  // namespace velnora::testing
