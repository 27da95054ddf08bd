/*
 * Plays the dress-up editor: a category is opened, an item of its list is tapped, and the doll is
 * inspected for sprite, place, scale, tint, collider and mirror flag. The undo tests use the same
 * steps to check which item is worn, what the undo and redo sides hold and which pictures the
 * toolbar shows. Items are addressed by their index in the category's catalogue list, and
 * NuvelDataCode leads from a worn object back to that index. Order matters: mirror and colour are
 * set before the tap they should affect, and a change of category empties the undo records.
 */
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/ui_builder.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

// Searches category c's list from the front; the first match wins, and -1 means the code is not in
// the list.
int IndexOf(const GameController& gc, int c, const std::string& code) {
    const auto& list = gc.PD_Data[c].Llist;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].sCode == code) return static_cast<int>(i);
    return -1;
}

// The picture an object shows now, by which these tests tell items, tinted layers and button
// states apart. The object must carry an Image.
std::string Sprite(GameObject* o) { return o->GetComponent<Image>()->SpriteName(); }

TEST(WearingTest, FaceDecorationLandsAboveTheBodyOrBelowTheSocksByItsLetter) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kFaceDecoration);
    // The last letter of the code picks the layer: D puts the decoration one sibling after the
    // body, S one sibling before the socks. Tapping the S item while the D item is worn also shows
    // that the place is worked out again for each item.
    game.TapItem(gc, IndexOf(gc, 3, "D0000D"));
    EXPECT_EQ(doll.Worn(kFaceDecoration)->SiblingIndex(), doll.Body()->SiblingIndex() + 1);
    game.TapItem(gc, IndexOf(gc, 3, "D0100S"));
    EXPECT_EQ(doll.Worn(kFaceDecoration)->SiblingIndex(), doll.Worn(kSocks)->SiblingIndex() - 1);
    EXPECT_EQ(Sprite(doll.Worn(kFaceDecoration)), "D0100S");
}

TEST(WearingTest, HairComesUpTintedInItsPartsColourAndColourZeroBringsBackTheOriginal) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kBackHair);
    doll.SetColour(2, 2);  // back hair colour 2: list entries 2 and 3
    game.TapItem(gc, 0);
    const std::string code = gc.PD_Data[kBackHair].Llist[0].sCode;
    // Tinted hair uses separate pictures that share the first five characters of the code: B for
    // the hair itself and L for its line.
    EXPECT_EQ(Sprite(doll.Worn(kBackHair)), code.substr(0, 5) + "B");
    EXPECT_EQ(Sprite(doll.HairLine(1)), code.substr(0, 5) + "L");
    EXPECT_TRUE(doll.HairLine(1)->ActiveSelf());
    Color base, line;
    // Of the pair for colour 2, entry 2 tints the hair and entry 3 its line.
    ui::ParseHtmlColor(gc.GetTinting().GetColorHairCode(2), &base);
    ui::ParseHtmlColor(gc.GetTinting().GetColorHairCode(3), &line);
    EXPECT_EQ(doll.Worn(kBackHair)->GetComponent<Image>()->color, base);
    EXPECT_EQ(doll.HairLine(1)->GetComponent<Image>()->color, line);
    // Colour 0 from the hair panel: the untinted picture, line and accessory hidden.
    gc.eventSystem->SetSelected(gc.GetColourWindow().Panel(ColourPanel::Hair)->FindChild("Button_0"));
    // The handler takes no argument: the button selected just above tells it which colour was
    // pressed, so the selection has to come first.
    gc.OnClickColorItem();
    EXPECT_EQ(Sprite(doll.Worn(kBackHair)), code);
    EXPECT_FALSE(doll.HairLine(1)->ActiveSelf());
    EXPECT_FALSE(doll.HairAcc(1)->ActiveSelf());
    EXPECT_EQ(doll.Colour(2), 0);
    // White means no tint is left over from colour 2.
    EXPECT_EQ(doll.Worn(kBackHair)->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
}

TEST(WearingTest, MirrorNegatesTheCatalogueXOfWornItemsAndRecordsTheFlag) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kHairExtension);
    // Mirroring is switched on before the item is worn, so the tap itself must place it flipped: a
    // catalogue x of 30 would become -30, with an x scale of -1.
    gc.OnClickMirror();
    game.TapItem(gc, 1);
    const Contents& e = gc.PD_Data[kHairExtension].Llist[1];
    EXPECT_FLOAT_EQ(doll.Worn(kHairExtension)->LocalPosition().x, static_cast<float>(-e.iXPosition));
    EXPECT_FLOAT_EQ(doll.Worn(kHairExtension)->LocalScale().x, -1);
    EXPECT_TRUE(doll.Mirror(kHairExtension));
    // The flag can be asked of the doll by category or of the controller by worn object, and both
    // must agree.
    EXPECT_TRUE(gc.NuvelDataMirror(doll.Worn(kHairExtension)));
    EXPECT_FLOAT_EQ(doll.Worn(kHairExtension)->LocalPosition().z, 7);
}

TEST(WearingTest, DraggableGarmentsTakeTheirTouchBoxFromTheCatalogue) {
    Game game;
    GameController& gc = game.Editor();
    for (int c : {6, 7, 8, 9, 10, 11, 12, 15, 16, 17}) {
        gc.OnClickCategory(c);
        game.TapItem(gc, 1);
        const Contents& e = gc.PD_Data[c].Llist[1];
        const auto* box = gc.GetDoll().Worn(c)->GetComponent<BoxCollider2D>();
        // The next lines read through this pointer, so a missing collider ends the test here and
        // prints the category.
        ASSERT_NE(box, nullptr) << c;
        EXPECT_EQ(box->size, (Vec2{static_cast<float>(e.iWidthCollider), static_cast<float>(e.iHeightCollider)})) << c;
        EXPECT_EQ(box->offset, (Vec2{static_cast<float>(e.iOffsetX), static_cast<float>(e.iOffsetY)})) << c;
    }
}

TEST(WearingTest, AnimationFramesAndTintedLayersAreRecognisedAsTheirItem) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kEyebrows);
    // Ends up as the last eyebrow item whose code has 1 as its fifth character, or stays -1 if
    // there is none, in which case the assertion below stops the test.
    int animated = -1;
    for (size_t i = 0; i < gc.PD_Data[kEyebrows].Llist.size(); ++i)
        if (gc.PD_Data[kEyebrows].Llist[i].sCode[4] == '1') animated = static_cast<int>(i);
    ASSERT_GE(animated, 0);
    game.TapItem(gc, animated);
    game.H().Seconds(0.3);  // past the first frame
    // The frame digit has moved on from 1, so the sprite name no longer equals the catalogue code,
    // yet NuvelDataCode must still find the same index.
    EXPECT_NE(Sprite(doll.Worn(kEyebrows))[4], '1');
    EXPECT_EQ(gc.NuvelDataCode(doll.Worn(kEyebrows)), animated);
    gc.OnClickCategory(kBackHair);
    doll.SetColour(2, 1);
    game.TapItem(gc, 3);
    // Tinting makes the sprite name end in B, and the lookup must still lead back to item 3.
    EXPECT_EQ(Sprite(doll.Worn(kBackHair)).back(), 'B');
    EXPECT_EQ(gc.NuvelDataCode(doll.Worn(kBackHair)), 3);
}

TEST(UndoTest, UndoAndRedoSwapTheLastTwoItemsOfTheTab) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kMouth);
    game.TapItem(gc, 2);
    game.TapItem(gc, 5);
    // Replacing item 2 with item 5 recorded item 2. Undo puts it back and leaves a redo record,
    // from which redo brings item 5 on again.
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GetDoll().Worn(kMouth)), 2);
    EXPECT_NE(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
    gc.OnClickRedo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GetDoll().Worn(kMouth)), 5);
    gc.OnClickUndo();
    game.TapItem(gc, 7);  // a new item after an undo drops the redo
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Redo)), "RedoUnavailable");
}

TEST(UndoTest, TheButtonsShowWhatCanBeUndoneAndASwitchOfTabClearsBoth) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kShoes);
    game.TapItem(gc, 1);  // no shoes were worn: nothing to record
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Undo)), "UndoUnavailable");
    // Undo without a record must change nothing, so item 1 stays on.
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GetDoll().Worn(kShoes)), 1);
    game.TapItem(gc, 2);
    game.TapItem(gc, 3);
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Undo)), "UndoAvailable");
    // Item 2 replaced 1 and item 3 replaced 2, yet this one undo uses up the undo side: it holds a
    // single step, not a history.
    gc.OnClickUndo();
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Undo)), "UndoUnavailable");
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Redo)), "RedoAvailable");
    // Makes a fresh undo record, so that the empty sides checked below are the work of the tab
    // change.
    game.TapItem(gc, 3);
    gc.OnClickCategory(kSocks);
    gc.OnClickCategory(kShoes);
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Undo), nullptr);
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Undo)), "UndoUnavailable");
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Redo)), "RedoUnavailable");
    const size_t mark = game.Mark();
    gc.OnClickUndo();  // the records went with the tab change
    EXPECT_EQ(gc.NuvelDataCode(gc.GetDoll().Worn(kShoes)), 3);
    // A press with nothing to undo still clicks, and plays no other sound.
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
}

TEST(UndoTest, UndoTakesTheRecordedMirrorStateAndTheButtonKeepsIt) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kSocks);
    gc.OnClickMirror();
    game.TapItem(gc, 1);  // the first socks worn: nothing recorded yet
    game.TapItem(gc, 2);  // records socks 1, mirrored
    gc.OnClickMirror();   // off
    game.TapItem(gc, 3);  // records socks 2, mirrored
    // Socks 2 come back mirrored, as they were worn, although the switch is off by now. Undo
    // therefore turns the switch and its picture on as well, so that button and doll agree.
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(doll.Worn(kSocks)), 2);
    EXPECT_FLOAT_EQ(doll.Worn(kSocks)->LocalScale().x, -1);
    EXPECT_TRUE(doll.Mirror(kSocks));
    EXPECT_TRUE(gc.bMirrorToggle);
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Mirror)), "MirrorOn");
    gc.OnClickRedo();  // socks 3 were not mirrored
    EXPECT_EQ(gc.NuvelDataCode(doll.Worn(kSocks)), 3);
    EXPECT_FLOAT_EQ(doll.Worn(kSocks)->LocalScale().x, 1);
    EXPECT_EQ(Sprite(gc.GetToolbar().Button(ToolbarButton::Mirror)), "MirrorOff");
}

TEST(UndoTest, DraggableGarmentsComeBackWhereTheyWere) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kTops);
    game.TapItem(gc, 1);
    doll.Worn(kTops)->SetLocalPosition(40, 20);  // moved by the finger
    game.TapItem(gc, 2);
    doll.Worn(kTops)->SetLocalPosition(-30, 10);
    // Undo must bring item 1 back to x 40 and also keep the place item 2 is leaving, because redo
    // has to return that one to x -30.
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(doll.Worn(kTops)), 1);
    EXPECT_FLOAT_EQ(doll.Worn(kTops)->LocalPosition().x, 40);
    gc.OnClickRedo();
    EXPECT_EQ(gc.NuvelDataCode(doll.Worn(kTops)), 2);
    EXPECT_FLOAT_EQ(doll.Worn(kTops)->LocalPosition().x, -30);
    // A hair extension comes back at its catalogue place, not where it had been moved.
    gc.OnClickCategory(kHairExtension);
    game.TapItem(gc, 1);
    doll.Worn(kHairExtension)->SetLocalPosition(99, 99);
    game.TapItem(gc, 2);
    gc.OnClickUndo();
    EXPECT_FLOAT_EQ(doll.Worn(kHairExtension)->LocalPosition().x, static_cast<float>(gc.PD_Data[kHairExtension].Llist[1].iXPosition));
}

}  // namespace
}  // namespace velnora::testing
