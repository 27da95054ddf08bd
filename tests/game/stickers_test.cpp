/*
 * Plays the editor as a player would and checks what ends up on the scene: stickers, the
 * background, and the tints of skin, coat and hair. Each test starts its own Game, so nothing
 * carries over between them. A category is opened with OnClickCategory before an item is tapped,
 * because TapItem is given only a position in a list. Expected tints are read from the game's own
 * colour tables, so a changed palette entry does not break a test.
 */
#include <cmath>
#include <vector>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "game_fixture.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

// Lets a test name an item by its code, so a reordered catalogue list does not break it. A code
// that is absent marks the test as failed but returns 0, so the test goes on with the first item
// and later failures may only follow from that one.
int IndexOf(const GameController& gc, int c, const std::string& code) {
    const auto& list = gc.PD_Data[c].Llist;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].sCode == code) return static_cast<int>(i);
    ADD_FAILURE() << code << " is not in the catalogue";
    return 0;
}

Color Html(const std::string& code) {
    Color c;
    ui::ParseHtmlColor(code, &c);
    return c;
}

Color Colour(GameObject* o) { return o->GetComponent<Image>()->color; }

// Uses the skin panel if it is showing and the hair panel otherwise, so a category with one of
// them must be open first. The click handler takes no index: the button has to be selected in the
// event system before the call.
void TapColour(Game& game, GameController& gc, int index) {
    GameObject* panel = gc.GetColourWindow().Panel(ColourPanel::Skin)->ActiveSelf() ? gc.GetColourWindow().Panel(ColourPanel::Skin) : gc.GetColourWindow().Panel(ColourPanel::Hair);
    gc.eventSystem->SetSelected(panel->FindChild("Button_" + std::to_string(index)));
    gc.OnClickColorItem();
    game.H().Frames(1);
}

TEST(StickerTest, EachKindStopsAtTheLimitWithAMessageAndCountsOnItsOwn) {
    Game game;
    GameController& gc = game.Editor();
    // A low limit is reached in a few taps, and the message must show this value, not a fixed
    // number.
    gc.iMaxItemCount = 3;
    gc.OnClickCategory(kFrontDecorations);
    for (int i = 0; i < 3; ++i) game.TapItem(gc, 0);
    ASSERT_EQ(gc.Stickers(kFrontDecorations)->Objects().size(), 3u);  // the limit itself is reached
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info));
    // Marked after the allowed taps, so the sounds compared below are those of the refused tap
    // alone.
    const size_t mark = game.Mark();
    game.TapItem(gc, 0);
    EXPECT_EQ(gc.Stickers(kFrontDecorations)->Objects().size(), 3u);
    // Searching the scene by tag also finds an object that was created but not entered in the
    // list.
    EXPECT_EQ(game.E().FindAllWithTag("EtcFront").size(), 3u);
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Warning"}));
    EXPECT_EQ(gc.Info()->Txt_Info->text, "Maximum number of items has been reached.\n\n3");
    game.Tap("GO_ButtonOkay");
    game.H().RealSeconds(0.5);
    // The front decorations are still full here, so a count shared between kinds would refuse this
    // wing.
    gc.OnClickCategory(kWings);
    game.TapItem(gc, 0);
    EXPECT_EQ(gc.Stickers(kWings)->Objects().size(), 1u);
}

TEST(StickerTest, PlacedStickersAreNumberedAndStackedInTheirKindsBandAndAResetRemovesThemAll) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    for (int i = 0; i < 3; ++i) game.TapItem(gc, i);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gc.Stickers(kPets)->Objects()[i]->Name(), "Image_Pet" + std::to_string(i));
        // Depth is the start of the kind's band plus the sticker's number: the third pet lies at
        // 600 + 2 = 602, and the first text label at 1200.
        EXPECT_FLOAT_EQ(gc.Stickers(kPets)->Objects()[i]->LocalPosition().z, 600.0f + i);
    }
    gc.OnClickCategory(kTextLabels);
    game.TapItem(gc, 0);
    EXPECT_FLOAT_EQ(gc.Stickers(kTextLabels)->Objects()[0]->LocalPosition().z, 1200);
    gc.OnClickCategory(kSpeechBubbles);
    game.TapItem(gc, 0);
    gc.Init();
    game.H().Frames(1);
    // The range takes in kinds that got no sticker here. List, mirrors and tagged objects are
    // checked apart, since emptying a list would not by itself remove its objects from the scene.
    for (int c = 18; c <= 22; ++c) {
        EXPECT_TRUE(gc.Stickers(c)->Objects().empty()) << c;
        EXPECT_TRUE(gc.Stickers(c)->Mirrors().empty()) << c;
        EXPECT_TRUE(game.E().FindAllWithTag(gc.Stickers(c)->Info().tag).empty()) << c;
    }
}

// Where the stickers of one kind stand after the same item was tapped `taps` times.
std::vector<Vec3> Placed(int c, int taps) {
    // Every call plays in a new Game, so two calls with the same arguments can be compared.
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(c);
    for (int i = 0; i < taps; ++i) game.TapItem(gc, 0);
    std::vector<Vec3> at;
    for (const GameObject* o : gc.Stickers(c)->Objects()) {
        // The screen check uses world positions, measured from the middle of the canvas, and
        // bounds the sticker's position, not its edges. The caller gets local positions.
        const Vec3 p = o->WorldPosition();
        EXPECT_LE(std::abs(p.x), kCanvasWidth / 2) << c;  // on the screen
        EXPECT_LE(std::abs(p.y), kCanvasHeight / 2) << c;
        at.push_back(o->LocalPosition());
    }
    return at;
}

TEST(StickerTest, EachNewLabelBubbleOrSamePetStandsApartFromTheOnesAlreadyThere) {
    constexpr int kTaps = 12;
    for (const int c : {kTextLabels, kSpeechBubbles, kPets}) {
        const std::vector<Vec3> at = Placed(c, kTaps);
        ASSERT_EQ(at.size(), static_cast<size_t>(kTaps)) << c;
        // Compares every pair, not just neighbours in time. A gap of 40 on one axis is enough:
        // offsets of (40, 0) pass, while (39, 39) counts as hidden.
        for (int a = 0; a < kTaps; ++a)
            for (int b = a + 1; b < kTaps; ++b)
                EXPECT_TRUE(std::abs(at[a].x - at[b].x) >= 40 || std::abs(at[a].y - at[b].y) >= 40)
                    << c << ": sticker " << b << " hides sticker " << a;
        const std::vector<Vec3> again = Placed(c, kTaps);
        for (int a = 0; a < kTaps; ++a) {  // the same taps lay out the same scene
            EXPECT_FLOAT_EQ(again[a].x, at[a].x) << c;
            EXPECT_FLOAT_EQ(again[a].y, at[a].y) << c;
        }
    }
}

TEST(BackgroundTest, AColourStopsTheAnimationAndAPictureIsShownUntinted) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kBackgrounds);
    auto* image = gc.GO_Background->GetComponent<Image>();
    auto* animator = gc.GO_Background->GetComponent<Animator>();
    // Starts with an animated, tiled item so that the colour chosen next has an animation to stop.
    game.TapItem(gc, IndexOf(gc, 23, "X0171"));
    ASSERT_NE(animator->GetAnimation(), nullptr);
    EXPECT_EQ(image->drawMode, DrawMode::Tiled);
    game.TapItem(gc, IndexOf(gc, 23, "#2e2a4f"));
    EXPECT_EQ(animator->GetAnimation(), nullptr);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(image->color, Html("#2e2a4f"));
    // The picture comes right after a colour, so a tint that was not set back to white would show
    // on it.
    game.TapItem(gc, IndexOf(gc, 23, "X0010"));
    EXPECT_EQ(image->SpriteName(), "X0010");
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(animator->GetAnimation(), nullptr);
    EXPECT_EQ(gc.GetBackgroundIndex(), IndexOf(gc, 23, "X0010"));
    gc.Init();
    EXPECT_EQ(gc.GetBackgroundIndex(), 0);
    EXPECT_EQ(image->SpriteName(), gc.PD_Data[kBackgrounds].Llist[0].sCode);
}

TEST(ColourTest, ASkinColourReTintsOnlyCoatsThatFollowTheSkin) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kCoats);
    ASSERT_TRUE(gc.GetColourWindow().Panel(ColourPanel::Skin)->ActiveSelf());
    game.TapItem(gc, IndexOf(gc, 10, "K0130S"));  // a skin-coloured part that keeps its first tint
    // Kept for later: after skin colour 3 is chosen the body must change while this coat still has
    // the tint of entry 0.
    const Color first = Colour(doll.Worn(kCoats));
    EXPECT_EQ(first, Html(gc.GetTinting().GetColorSkinCode(0)));
    EXPECT_TRUE(doll.CoatLine()->ActiveSelf());
    TapColour(game, gc, 3);
    EXPECT_EQ(doll.Colour(0), 3);
    EXPECT_EQ(doll.Skin()->color, Html(gc.GetTinting().GetColorSkinCode(3)));
    EXPECT_EQ(Colour(doll.Worn(kCoats)), first);
    // Put on while skin colour 3 is already chosen, so it must take the current colour at once and
    // not wait for the next change.
    game.TapItem(gc, IndexOf(gc, 10, "K0110H"));  // follows later changes
    EXPECT_EQ(Colour(doll.Worn(kCoats)), Html(gc.GetTinting().GetColorSkinCode(3)));
    TapColour(game, gc, 1);
    EXPECT_EQ(Colour(doll.Worn(kCoats)), Html(gc.GetTinting().GetColorSkinCode(1)));
    game.TapItem(gc, IndexOf(gc, 10, "K0000O"));  // its own colours: untinted, no line
    EXPECT_EQ(Colour(doll.Worn(kCoats)), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(doll.CoatLine()->ActiveSelf());
    TapColour(game, gc, 2);
    EXPECT_EQ(Colour(doll.Worn(kCoats)), (Color{1, 1, 1, 1}));
}

TEST(ColourTest, HairColourKTintsTheBaseAndLineFromItsPairOfEntries) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kFrontHair);
    ASSERT_TRUE(gc.GetColourWindow().Panel(ColourPanel::Hair)->ActiveSelf());
    TapColour(game, gc, 3);
    EXPECT_EQ(doll.Colour(1), 3);
    // Colour K uses entries 2(K - 1) for the base and 2(K - 1) + 1 for the line: colour 3 gives 4
    // and 5, colour 1 gives 0 and 1.
    EXPECT_EQ(Colour(doll.Worn(kFrontHair)), Html(gc.GetTinting().GetColorHairCode(4)));
    EXPECT_EQ(Colour(doll.HairLine(0)), Html(gc.GetTinting().GetColorHairCode(5)));
    EXPECT_TRUE(doll.HairLine(0)->ActiveSelf());
    // Chosen while no back hair is worn, a colour waits for the next one.
    gc.OnClickCategory(kBackHair);
    ASSERT_FALSE(doll.Worn(kBackHair)->ActiveSelf());
    TapColour(game, gc, 1);
    game.TapItem(gc, 0);
    EXPECT_EQ(Colour(doll.Worn(kBackHair)), Html(gc.GetTinting().GetColorHairCode(0)));
    EXPECT_EQ(Colour(doll.HairLine(1)), Html(gc.GetTinting().GetColorHairCode(1)));
}

}  // namespace
}  // namespace velnora::testing
