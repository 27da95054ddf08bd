/*
 * Checks how the doll's garments are stacked, how the mirror button acts and what the delete
 * button removes. Each test starts its own game, presses the editor's buttons or taps items on a
 * tab, and then reads the result from the scene: sibling order, depth, horizontal scale, active
 * state and sticker lists. Drawing order follows the sibling index, so a higher index means nearer
 * the viewer. Sounds are compared from a mark taken just before the press, which keeps earlier
 * clicks out of the result.
 */
#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"

namespace velnora::testing {
namespace {

std::string Picture(GameObject* o) { return o->GetComponent<Image>()->SpriteName(); }

// The three objects right after the socks, in drawing order (the last is drawn on top).
std::vector<GameObject*> AfterSocks(GameController& gc) {
    // The garments share one parent, so sibling indices can be compared directly. The loop stops
    // at the last child, and a short list then fails the comparison instead of reading past the
    // end.
    GameObject* parent = gc.GetDoll().Worn(kSocks)->Parent();
    const int socks = gc.GetDoll().Worn(kSocks)->SiblingIndex();
    std::vector<GameObject*> next;
    for (int i = socks + 1; i <= socks + 3 && i < parent->ChildCount(); ++i) next.push_back(parent->Child(i));
    return next;
}

std::vector<float> Depths(const std::vector<GameObject*>& objects) {
    std::vector<float> z;
    for (GameObject* o : objects) z.push_back(o->LocalPosition().z);
    return z;
}

TEST(LayerTest, TheLayerSwitchesStackTopBottomsAndShoesRightAfterTheSocks) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    struct Case {
        int shirt, shoes;
        std::vector<GameObject*> order;
    };
    // Orders are listed from back to front. With shirt 1 the top comes last whatever the shoes do;
    // with shirt 0 the shoes go from first to last as their value goes from 0 to 1.
    const Case cases[] = {
        {0, 0, {doll.Worn(kShoes), doll.Worn(kTops), doll.Worn(kBottoms)}},
        {1, 0, {doll.Worn(kShoes), doll.Worn(kBottoms), doll.Worn(kTops)}},
        {0, 1, {doll.Worn(kTops), doll.Worn(kBottoms), doll.Worn(kShoes)}},
        {1, 1, {doll.Worn(kBottoms), doll.Worn(kShoes), doll.Worn(kTops)}},
    };
    for (const Case& c : cases) {
        doll.SetLayer(LayerSwitch::Shirt, c.shirt);
        doll.SetLayer(LayerSwitch::Shoes, c.shoes);
        gc.GetWardrobe().AdjustLayer();
        EXPECT_EQ(AfterSocks(gc), c.order) << c.shirt << c.shoes;
        // Depth belongs to the place and not to the garment: the first after the socks is at 2 and
        // the last at 4 in each case.
        EXPECT_EQ(Depths(AfterSocks(gc)), (std::vector<float>{2, 3, 4})) << c.shirt << c.shoes;
    }
    // An unknown value leaves the three where they are.
    const std::vector<GameObject*> before = AfterSocks(gc);
    // The shoes' value is a known one and differs from the last case, where it was 1. An unchanged
    // order therefore shows that an unknown shirt value holds back the shoes' move as well.
    doll.SetLayer(LayerSwitch::Shirt, 2);
    doll.SetLayer(LayerSwitch::Shoes, 0);
    gc.GetWardrobe().AdjustLayer();
    EXPECT_EQ(AfterSocks(gc), before);
}

TEST(LayerTest, TheNecklaceSwitchPutsItOverOrUnderTheCoatBelowTheBag) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    for (int value : {0, 1}) {
        doll.SetLayer(LayerSwitch::Necklace, value);
        gc.GetWardrobe().AdjustLayer();
        // The bag's index is read after the reordering, because moving siblings can change it. The
        // upper of the two must then be directly below the bag and the other one place lower, with
        // nothing in between.
        const int bag = doll.Worn(kBags)->SiblingIndex();
        GameObject* over = value != 0 ? doll.Worn(kNecklaces) : doll.Worn(kCoats);
        GameObject* under = value != 0 ? doll.Worn(kCoats) : doll.Worn(kNecklaces);
        EXPECT_EQ(over->SiblingIndex(), bag - 1) << value;
        EXPECT_EQ(under->SiblingIndex(), bag - 2) << value;
    }
}

TEST(LayerTest, TheLayerButtonSwitchesTheTabsGarmentAndShowsItsValue) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kTops);
    // The mark comes after the tab change, so the list holds just the sounds of the layer button.
    size_t mark = game.Mark();
    gc.OnClickLayer();  // default 1: the top goes under the bottoms
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
    EXPECT_EQ(doll.Layer(LayerSwitch::Shirt), 0);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Layer)), "Layer0");
    EXPECT_LT(doll.Worn(kTops)->SiblingIndex(), doll.Worn(kBottoms)->SiblingIndex());
    gc.OnClickLayer();
    EXPECT_EQ(doll.Layer(LayerSwitch::Shirt), 1);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Layer)), "Layer1");
    EXPECT_GT(doll.Worn(kTops)->SiblingIndex(), doll.Worn(kBottoms)->SiblingIndex());

    gc.OnClickCategory(kShoes);
    gc.OnClickLayer();  // shoes over the bottoms; the top stays over the shoes
    EXPECT_EQ(doll.Layer(LayerSwitch::Shoes), 1);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Layer)), "Layer1");
    // The shirt value is back at 1 and the shoes are now 1, which is the last case of the stacking
    // test: bottoms, shoes, top.
    EXPECT_EQ(AfterSocks(gc), (std::vector<GameObject*>{doll.Worn(kBottoms), doll.Worn(kShoes), doll.Worn(kTops)}));
    EXPECT_EQ(doll.Layer(LayerSwitch::Shirt), 1);  // only the tab's own value changes

    // Wearing new shoes puts the stored order back at once.
    doll.Worn(kShoes)->SetSiblingIndex(doll.Worn(kSocks)->SiblingIndex() + 1);
    // The shoes have just been moved by hand to the place right after the socks, under the
    // bottoms. If wearing an item did not arrange the layers again, they would stay there.
    game.TapItem(gc, 1);
    EXPECT_EQ(AfterSocks(gc), (std::vector<GameObject*>{doll.Worn(kBottoms), doll.Worn(kShoes), doll.Worn(kTops)}));

    gc.OnClickCategory(kNecklaces);
    gc.OnClickLayer();
    // One press gives 0, so the necklace starts at 1, over the coat.
    EXPECT_EQ(doll.Layer(LayerSwitch::Necklace), 0);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Layer)), "Layer0");
    EXPECT_LT(doll.Worn(kNecklaces)->SiblingIndex(), doll.Worn(kCoats)->SiblingIndex());
}

// The mirror button sets a state for the next item put on. The socks are worn once before the
// press and once after it, so the same garment shows both results.
TEST(MirrorTest, TheButtonFlipsOnlyWhatIsWornNextAndShowsItsState) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kSocks);
    game.TapItem(gc, 0);
    size_t mark = game.Mark();
    gc.OnClickMirror();
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Mirror)), "MirrorOn");
    EXPECT_FLOAT_EQ(doll.Worn(kSocks)->LocalScale().x, 1);  // already worn: unchanged
    EXPECT_FALSE(doll.Mirror(kSocks));
    game.TapItem(gc, 1);
    // A mirrored garment is drawn with a horizontal scale of -1, and the doll keeps a matching
    // flag for that category.
    EXPECT_FLOAT_EQ(doll.Worn(kSocks)->LocalScale().x, -1);
    EXPECT_TRUE(doll.Mirror(kSocks));
    gc.OnClickCategory(kShoes);  // the button's state survives a tab change
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Mirror)), "MirrorOn");
    gc.OnClickMirror();
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Mirror)), "MirrorOff");
    // Shoes put on after the button is switched off keep the normal scale, although the socks were
    // mirrored earlier.
    game.TapItem(gc, 0);
    EXPECT_FLOAT_EQ(doll.Worn(kShoes)->LocalScale().x, 1);
}

TEST(MirrorTest, MirroredStickersArePlacedAtTheCatalogueXOrItsMirrorByKind) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickMirror();
    // Wings and speech bubbles sit at the mirrored catalogue x; decorations, pets and labels do not move.
    const std::pair<int, bool> kinds[] = {
        {kFrontDecorations, false}, {kWings, true}, {kPets, false}, {kSpeechBubbles, true}, {kTextLabels, false}};
    // Mirroring flips the picture of each kind listed, but only some kinds change place. With a
    // catalogue x of 120, a wing would land at -120 and a pet at 120, both with scale -1.
    for (auto [c, negated] : kinds) {
        gc.OnClickCategory(c);
        game.TapItem(gc, 0);
        auto& list = gc.Stickers(c)->Objects();
        // This must stop the test on failure, as the first element is read next.
        ASSERT_EQ(list.size(), 1u) << c;
        const float x = static_cast<float>(gc.PD_Data[c].Llist[0].iXPosition);
        EXPECT_FLOAT_EQ(list[0]->LocalPosition().x, negated ? -x : x) << c;
        EXPECT_FLOAT_EQ(list[0]->LocalScale().x, -1) << c;
        EXPECT_EQ(gc.Stickers(c)->Mirrors(), std::vector<bool>{true}) << c;
    }
}

TEST(DeleteTest, FacesFrontHairAndBackgroundsCannotBeDeletedAndSaySo) {
    Game game;
    GameController& gc = game.Editor();
    for (int c : {kEyebrows, kEyes, kMouth, kFrontHair, kBackgrounds}) {
        gc.OnClickCategory(c);
        const size_t mark = game.Mark();
        gc.OnClickDelete();
        EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Warning"})) << c;
        EXPECT_EQ(gc.Info()->Txt_Info->text,
                  "Front Hair, Facial Expressions, Colors, and Backgrounds can not be removed.") << c;
        // The background is not worn by the doll, so it is looked up as its own object.
        GameObject* shown = c == kBackgrounds ? gc.GO_Background : gc.GetDoll().Worn(c);
        EXPECT_TRUE(shown->ActiveSelf()) << c;
        // The message is closed and given real time to leave, so the next category starts without
        // a popup in front.
        game.Tap("GO_ButtonOkay");
        game.H().RealSeconds(0.5);
    }
}

TEST(DeleteTest, AGarmentIsTakenOffWithTheDeleteSoundAndKeepsItsFlags) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSocks);
    // Mirror is switched on before the socks go on, so there is a set flag that could be lost by
    // the delete.
    gc.OnClickMirror();
    game.TapItem(gc, 1);
    const size_t mark = game.Mark();
    gc.OnClickDelete();
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Delete"}));
    // Taking a garment off hides its object; the mirror flag outlives that.
    EXPECT_FALSE(gc.GetDoll().Worn(kSocks)->ActiveSelf());
    EXPECT_TRUE(gc.GetDoll().Mirror(kSocks));
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info));
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
}

TEST(DeleteTest, DeletingAllWingsAsksFirstAndLeavesOtherStickers) {
    Game game;
    GameController& gc = game.Editor();
    // The pet is there to show that the delete is limited to the open tab's category.
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    gc.OnClickCategory(kWings);
    // Both wings are placed mirrored, so the list of flags has two entries to be cleared along
    // with the objects.
    gc.OnClickMirror();
    game.TapItem(gc, 0);
    game.TapItem(gc, 1);
    size_t mark = game.Mark();
    gc.OnClickDelete();
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Delete"}));
    EXPECT_EQ(gc.Info()->Txt_Info->text, "Are you sure you want to delete all the 'Wing' items?");
    EXPECT_EQ(gc.Stickers(kWings)->Objects().size(), 2u);  // nothing before the answer
    game.Tap("GO_ButtonDeleteAllItems");
    game.H().RealSeconds(0.5);
    game.H().Frames(1);
    EXPECT_TRUE(gc.Stickers(kWings)->Objects().empty());
    EXPECT_TRUE(gc.Stickers(kWings)->Mirrors().empty());
    // The tag search looks at the scene itself, so a wing dropped from the list but left on the
    // screen would be found.
    EXPECT_TRUE(game.E().FindAllWithTag("EtcBack").empty());
    EXPECT_EQ(gc.Stickers(kPets)->Objects().size(), 1u);
    EXPECT_EQ(gc.Stickers(kPets)->Mirrors().size(), 1u);
    EXPECT_EQ(game.E().FindAllWithTag("Pet").size(), 1u);
    // New wings after that start a fresh list, their mirror flags matching one to one.
    gc.OnClickMirror();
    // The second mirror press has switched the state off, so the new wing's flag is false. Had the
    // old flags stayed, the list would read true, true, false.
    game.TapItem(gc, 0);
    EXPECT_EQ(gc.Stickers(kWings)->Mirrors(), std::vector<bool>{false});
}

}  // namespace
}  // namespace velnora::testing
