// The colour panel of a worn garment: its zones, swatches, picker, hex field, last colours, the drawn
// colours button, its slide and the back key.
#include "editor/item_colour_panel.h"
#include "catalogue/swatches.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

ItemColourPanel& Panel(Game& game) {
    return *game.E().Find("ItemColourPanel")->GetComponent<ItemColourPanel>();
}

// The first item of category c with that many zones.
int ItemWith(GameController& gc, int c, std::size_t zones) {
    const auto& list = gc.PD_Data[c].Llist;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].sZones.size() == zones) return static_cast<int>(i);
    return -1;
}

void OpenFor(Game& game, GameController& gc, int c, std::size_t zones) {
    gc.OnClickCategory(c);
    game.H().Frames(1);
    game.TapItem(gc, ItemWith(gc, c, zones));
    game.H().Seconds(0.5);
    game.Tap("ButtonItemColour");
    game.H().Seconds(0.5);
}

TEST(ItemColourPanel, OnlyAGarmentsTabHasTheButtonAndItOpensForTheWornItemsZones) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kFaceDecoration);
    game.H().Frames(1);
    EXPECT_FALSE(game.Shown("ButtonItemColour"));
    gc.OnClickCategory(kTops);
    game.H().Frames(1);
    game.Tap("ButtonItemColour");  // no top worn: nothing to colour
    game.H().Seconds(0.5);
    EXPECT_FALSE(game.Shown("GO_WindowItemColour"));
    OpenFor(game, gc, kTops, 1);
    EXPECT_TRUE(game.Shown("GO_WindowItemColour"));
    EXPECT_TRUE(game.Shown("Zone_0"));
    EXPECT_FALSE(game.Shown("Zone_1"));
    for (int i = 0; i < kSwatchCount; ++i) EXPECT_NE(game.Find("Swatch_" + std::to_string(i)), nullptr) << i;
    game.H().Back();
    game.H().Seconds(0.5);
    EXPECT_FALSE(game.Shown("GO_WindowItemColour"));
    EXPECT_FALSE(Panel(game).IsOpen());
    // The save/load window hides the button with the rest of the toolbar, and gives it back.
    game.OpenSaveLoad(gc);
    game.H().Seconds(0.5);
    EXPECT_FALSE(game.Shown("ButtonItemColour"));
    game.Tap("ButtonSaveLoadExit");
    EXPECT_TRUE(game.Shown("ButtonItemColour"));
}

// On the coats' tab the skin strip may be open under the panel: the back key closes the panel only.
TEST(ItemColourPanel, TheBackKeyClosesThePanelAloneOverTheSkinStrip) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kCoats);
    gc.OnClickColor();
    ASSERT_TRUE(gc.GetColourWindow().IsOpen());
    OpenFor(game, gc, kCoats, 1);
    ASSERT_TRUE(Panel(game).IsOpen());
    game.H().Back();
    game.H().Seconds(0.5);
    EXPECT_FALSE(Panel(game).IsOpen());
    EXPECT_TRUE(gc.GetColourWindow().IsOpen());
}

TEST(ItemColourPanel, SwatchesColourTheChosenZoneWithANameInThePlayersLanguageAndTheDrawnColoursComeBack) {
    Game game(nullptr, "ja");
    GameController& gc = game.Editor();
    OpenFor(game, gc, kShoes, 2);
    game.Tap("Swatch_0");
    game.Tap("Zone_1");
    game.Tap("Swatch_2");
    EXPECT_EQ(gc.GetDoll().Garments().Of(kShoes), (ZoneColours{kSwatches[0].rgb, kSwatches[2].rgb}));
    EXPECT_EQ(game.Find("Txt_ColourName")->GetComponent<Text>()->text, "ピーチ");
    EXPECT_EQ(game.Find("InputColourHex")->GetComponent<InputField>()->Value(), "#FBCDB0");
    game.Tap("ButtonColourDefault");
    EXPECT_TRUE(gc.GetDoll().Garments().Of(kShoes) == ZoneColours{});
    gc.OnClickUndo();  // the drawn colours were one step
    EXPECT_EQ(gc.GetDoll().Garments().Of(kShoes)[1], kSwatches[2].rgb);
}

TEST(ItemColourPanel, TheLastEightColoursComeFirstOnceEachAndATypedHexIsAColour) {
    Game game;
    GameController& gc = game.Editor();
    OpenFor(game, gc, kTops, 1);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 3}) game.Tap("Swatch_" + std::to_string(i));
    ItemColourPanel& panel = Panel(game);
    ASSERT_EQ(panel.RecentCount(), 8);
    const std::array<std::uint32_t, 8> expected = {kSwatches[3].rgb, kSwatches[8].rgb, kSwatches[7].rgb,
                                                   kSwatches[6].rgb, kSwatches[5].rgb, kSwatches[4].rgb,
                                                   kSwatches[2].rgb, kSwatches[1].rgb};
    EXPECT_EQ(panel.Recents(), expected);
    game.Tap("Recent_7");
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], kSwatches[1].rgb);

    panel.OnHexEntered(" #12ab9F ");
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], 0x12ab9fu);
    panel.OnHexEntered("#12ab9");  // not a colour: nothing changes
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], 0x12ab9fu);
}

TEST(ItemColourPanel, ADragOfThePickerIsOneUndoStep) {
    Game game;
    GameController& gc = game.Editor();
    OpenFor(game, gc, kTops, 1);
    game.Tap("Swatch_16");
    ASSERT_TRUE(game.H().Drag("ButtonColourPicker", {150, 40}, 10));
    const ZoneColour dragged = gc.GetDoll().Garments().Of(kTops)[0];
    ASSERT_TRUE(dragged);
    EXPECT_NE(*dragged, kSwatches[16].rgb);
    // The picker puts the hue across and the saturation up: right of the middle is past cyan, high is vivid.
    const Hsv picked = ToHsv(*dragged);
    EXPECT_GT(picked.h, 200);
    EXPECT_GT(picked.s, 0.7);
    gc.OnClickUndo();
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], kSwatches[16].rgb);
}

}  // namespace
}  // namespace velnora::testing
