// Colour for every garment: each zone of the worn item takes a colour on the doll, at once; undo, reset,
// the surprise and its locks.
#include "capture/capture.h"
#include "catalogue/colour_zones.h"
#include "editor/garment_colour_edits.h"
#include "engine/cutout.h"
#include "engine/image.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

constexpr std::uint32_t kBlue = 0x1030e0, kGreen = 0x10c020;

// The screen pixels that are clearly `rgb`'s hue family: its strongest channel well above the others.
int PixelsLeaning(const ImageRgb& screen, std::uint32_t rgb) {
    const int main = ((rgb >> 16) & 0xFF) > (rgb & 0xFF)
                         ? (((rgb >> 16) & 0xFF) > ((rgb >> 8) & 0xFF) ? 0 : 1)
                         : ((rgb & 0xFF) > ((rgb >> 8) & 0xFF) ? 2 : 1);
    int n = 0;
    for (std::size_t i = 0; i < screen.pixels.size(); i += 3) {
        const int v = screen.pixels[i + main];
        bool leans = true;
        for (int k = 0; k < 3; ++k) leans = leans && (k == main || screen.pixels[i + k] + 60 < v);
        n += leans;
    }
    return n;
}

// The first item of category c drawn with `zones` colour zones.
int ItemWithZones(GameController& gc, int c, std::size_t zones) {
    const auto& list = gc.PD_Data[c].Llist;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].sZones.size() == zones) return static_cast<int>(i);
    return -1;
}

void Wear(Game& game, GameController& gc, int c, int index) {
    gc.OnClickCategory(c);
    game.H().Frames(1);
    game.TapItem(gc, index);
}

TEST(GarmentColours, EveryCategoryShowsEachZonesColourInTheSameFrameAndItsDrawnColoursWithout) {
    Game game;
    GameController& gc = game.Editor();
    for (int c = 0; c < kSingleCount; ++c) {
        if (!HasColourZones(c)) continue;
        const int item = ItemWithZones(gc, c, 2) >= 0 ? ItemWithZones(gc, c, 2) : ItemWithZones(gc, c, 1);
        ASSERT_GE(item, 0) << Category(c).label << " has no item with colour zones";
        Wear(game, gc, c, item);
        gc.PushOutfitUndo();  // the undo button shows what it will after the changes
        game.H().Seconds(1);  // and the tapped button's pop is over
        const ImageRgb drawn = game.H().Screenshot();
        const int zones = static_cast<int>(gc.PD_Data[c].Llist[item].sZones.size());
        for (int zone = 0; zone < zones; ++zone) {
            const std::uint32_t colour = zone == 0 ? kBlue : kGreen;
            const int before = PixelsLeaning(game.H().Screenshot(), colour);
            SetGarmentColour(gc, c, zone, colour, true);
            game.H().Frames(1);
            EXPECT_GT(PixelsLeaning(game.H().Screenshot(), colour), before + 20)
                << Category(c).label << " zone " << zone << " of " << gc.PD_Data[c].Llist[item].sCode;
        }
        ResetGarmentColours(gc, c);
        game.H().Frames(1);
        EXPECT_TRUE(game.H().Screenshot().pixels == drawn.pixels)
            << Category(c).label << ": back to the drawn colours";
        gc.GetDoll().Worn(c)->SetActive(false);  // so that it hides nothing of the next one
    }
}

TEST(GarmentColours, AnotherItemKeepsTheCategorysColoursAndUndoPutsBackOneChangeAtATime) {
    Game game;
    GameController& gc = game.Editor();
    Wear(game, gc, kTops, 0);
    SetGarmentColour(gc, kTops, 0, kBlue, true);
    // A drag of the picker: its first move is the step, the others follow it.
    SetGarmentColour(gc, kTops, 0, 0x203040, true);
    SetGarmentColour(gc, kTops, 0, 0x304050, false);
    SetGarmentColour(gc, kTops, 0, kGreen, false);
    game.TapItem(gc, 1);
    GameObject* layer = gc.GetDoll().Garments().Layer(kTops, 0);
    EXPECT_TRUE(layer->ActiveInHierarchy());
    EXPECT_EQ(layer->GetComponent<Image>()->SpriteName(), gc.PD_Data[kTops].Llist[1].sCode + "_1");
    EXPECT_FLOAT_EQ(layer->GetComponent<Image>()->color.g, 0xc0 / 255.0f);

    gc.OnClickUndo();  // the second item goes, the colour stays
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], kGreen);
    gc.OnClickCategory(kTops);
    SetGarmentColour(gc, kTops, 0, 0x808080, true);
    gc.OnClickUndo();
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], kGreen);
    gc.OnClickRedo();
    EXPECT_EQ(gc.GetDoll().Garments().Of(kTops)[0], 0x808080u);

    gc.Init();  // the reset
    game.H().Frames(1);
    EXPECT_TRUE(gc.GetDoll().Garments().All().Drawn());
    Wear(game, gc, kTops, 0);
    EXPECT_FALSE(layer->ActiveInHierarchy());
}

TEST(GarmentColours, TheSurpriseColoursEveryUnlockedCategoryFromOneSchemeAndALockKeepsTheColours) {
    Game game;
    GameController& gc = game.Editor();
    Wear(game, gc, kTops, 0);
    SetGarmentColour(gc, kTops, 1, kBlue, true);
    gc.SetLocked(kTops, true);
    int recoloured = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        gc.GetSurpriseRandom().Seed(seed);
        gc.Surprise();
        EXPECT_EQ(gc.GetDoll().Garments().Of(kTops), (ZoneColours{std::nullopt, kBlue}));
        const ZoneColours& shoes = gc.GetDoll().Garments().Of(kShoes);
        recoloured += shoes[0].has_value();
        // The zones of one outfit share a scheme: all drawn or all coloured.
        EXPECT_EQ(shoes[0].has_value(), gc.GetDoll().Garments().Of(kBags)[0].has_value());
    }
    EXPECT_GT(recoloured, 2);
    EXPECT_LT(recoloured, 8);
}

// The transparent doll picture (and so every picture drawn from the doll's tree) shows the colours.
TEST(GarmentColours, TheDollPictureWearsTheColours) {
    Game game;
    GameController& gc = game.Editor();
    gc.CP_Capture->SetDollPictureThread(false);
    Wear(game, gc, kTops, 0);
    auto bluePixels = [&] {
        CutoutInfo info;
        const std::optional<ImageRgba> png =
            DrawCutout(gc.CP_Capture->PlanDollPicture(), *game.E().GetPlatform().files, 0, &info);
        int n = 0;
        for (std::size_t i = 0; png && i < png->pixels.size(); i += 4)
            n += png->pixels[i + 3] == 255 && png->pixels[i + 2] > png->pixels[i] + 80 &&
                 png->pixels[i + 2] > png->pixels[i + 1] + 60;
        return n;
    };
    const int drawn = bluePixels();
    SetGarmentColour(gc, kTops, 0, kBlue, true);
    game.H().Frames(1);
    EXPECT_GT(bluePixels(), drawn + 2000);
}

}  // namespace
}  // namespace velnora::testing
