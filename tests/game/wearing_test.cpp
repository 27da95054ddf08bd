#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/ui_builder.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

int IndexOf(const GameController& gc, int c, const std::string& code) {
    const auto& list = gc.PD_Data[c].Llist;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].sCode == code) return static_cast<int>(i);
    return -1;
}

std::string Sprite(GameObject* o) { return o->GetComponent<Image>()->SpriteName(); }

TEST(WearingTest, FaceDecorationLandsAboveTheBodyOrBelowTheSocksByItsLetter) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kFaceDecoration);
    game.TapItem(gc, IndexOf(gc, 3, "D0000D"));
    EXPECT_EQ(gc.GO_FaceAdorment->SiblingIndex(), gc.GO_Body->SiblingIndex() + 1);
    game.TapItem(gc, IndexOf(gc, 3, "D0100S"));
    EXPECT_EQ(gc.GO_FaceAdorment->SiblingIndex(), gc.GO_Socks->SiblingIndex() - 1);
    EXPECT_EQ(Sprite(gc.GO_FaceAdorment), "D0100S");
}

TEST(WearingTest, HairComesUpTintedInItsPartsColourAndColourZeroBringsBackTheOriginal) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kBackHair);
    gc.SetColorCode(2, 2);  // back hair colour 2: list entries 2 and 3
    game.TapItem(gc, 0);
    const std::string code = gc.PD_Data[kBackHair].Llist[0].sCode;
    EXPECT_EQ(Sprite(gc.GO_HairBackBase), code.substr(0, 5) + "B");
    EXPECT_EQ(Sprite(gc.GO_HairBackLine), code.substr(0, 5) + "L");
    EXPECT_TRUE(gc.GO_HairBackLine->ActiveSelf());
    Color base, line;
    ui::ParseHtmlColor(gc.GetColorHairCode(2), &base);
    ui::ParseHtmlColor(gc.GetColorHairCode(3), &line);
    EXPECT_EQ(gc.GO_HairBackBase->GetComponent<Image>()->color, base);
    EXPECT_EQ(gc.GO_HairBackLine->GetComponent<Image>()->color, line);
    // Colour 0 from the hair panel: the untinted picture, line and accessory hidden.
    gc.eventSystem->SetSelected(gc.GO_CategoryColorHair->FindChild("Button_0"));
    gc.OnClickColorItem();
    EXPECT_EQ(Sprite(gc.GO_HairBackBase), code);
    EXPECT_FALSE(gc.GO_HairBackLine->ActiveSelf());
    EXPECT_FALSE(gc.GO_HairBackAcc->ActiveSelf());
    EXPECT_EQ(gc.iColorHairBackIndex, 0);
    EXPECT_EQ(gc.GO_HairBackBase->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
}

TEST(WearingTest, MirrorNegatesTheCatalogueXOfWornItemsAndRecordsTheFlag) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kHairExtension);
    gc.OnClickMirror();
    game.TapItem(gc, 1);
    const Contents& e = gc.PD_Data[kHairExtension].Llist[1];
    EXPECT_FLOAT_EQ(gc.GO_HairAddBase->LocalPosition().x, static_cast<float>(-e.iXPosition));
    EXPECT_FLOAT_EQ(gc.GO_HairAddBase->LocalScale().x, -1);
    EXPECT_TRUE(gc.GetMirror(kHairExtension));
    EXPECT_TRUE(gc.NuvelDataMirror(gc.GO_HairAddBase));
    EXPECT_FLOAT_EQ(gc.GO_HairAddBase->LocalPosition().z, 7);
}

TEST(WearingTest, DraggableGarmentsTakeTheirTouchBoxFromTheCatalogue) {
    Game game;
    GameController& gc = game.Editor();
    for (int c : {6, 7, 8, 9, 10, 11, 12, 15, 16, 17}) {
        gc.OnClickCategory(c);
        game.TapItem(gc, 1);
        const Contents& e = gc.PD_Data[c].Llist[1];
        const auto* box = gc.CategoryObject(c)->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr) << c;
        EXPECT_EQ(box->size, (Vec2{static_cast<float>(e.iWidthCollider), static_cast<float>(e.iHeightCollider)})) << c;
        EXPECT_EQ(box->offset, (Vec2{static_cast<float>(e.iOffsetX), static_cast<float>(e.iOffsetY)})) << c;
    }
}

TEST(WearingTest, AnimationFramesAndTintedLayersAreRecognisedAsTheirItem) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kEyebrows);
    int animated = -1;
    for (size_t i = 0; i < gc.PD_Data[kEyebrows].Llist.size(); ++i)
        if (gc.PD_Data[kEyebrows].Llist[i].sCode[4] == '1') animated = static_cast<int>(i);
    ASSERT_GE(animated, 0);
    game.TapItem(gc, animated);
    game.H().Seconds(0.3);  // past the first frame
    EXPECT_NE(Sprite(gc.GO_Eyebrow)[4], '1');
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Eyebrow), animated);
    gc.OnClickCategory(kBackHair);
    gc.SetColorCode(2, 1);
    game.TapItem(gc, 3);
    EXPECT_EQ(Sprite(gc.GO_HairBackBase).back(), 'B');
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_HairBackBase), 3);
}

TEST(UndoTest, UndoAndRedoSwapTheLastTwoItemsOfTheTab) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kMouth);
    game.TapItem(gc, 2);
    game.TapItem(gc, 5);
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Mouth), 2);
    EXPECT_NE(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
    gc.OnClickRedo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Mouth), 5);
    gc.OnClickUndo();
    game.TapItem(gc, 7);  // a new item after an undo drops the redo
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
    EXPECT_EQ(Sprite(gc.GO_ButtonRedo), "RedoUnavailable");
}

TEST(UndoTest, TheButtonsShowWhatCanBeUndoneAndASwitchOfTabClearsBoth) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kShoes);
    game.TapItem(gc, 1);  // no shoes were worn: nothing to record
    EXPECT_EQ(Sprite(gc.GO_ButtonUndo), "UndoUnavailable");
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Shoes), 1);
    game.TapItem(gc, 2);
    game.TapItem(gc, 3);
    EXPECT_EQ(Sprite(gc.GO_ButtonUndo), "UndoAvailable");
    gc.OnClickUndo();
    EXPECT_EQ(Sprite(gc.GO_ButtonUndo), "UndoUnavailable");
    EXPECT_EQ(Sprite(gc.GO_ButtonRedo), "RedoAvailable");
    game.TapItem(gc, 3);
    gc.OnClickCategory(kSocks);
    gc.OnClickCategory(kShoes);
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Undo), nullptr);
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
    EXPECT_EQ(Sprite(gc.GO_ButtonUndo), "UndoUnavailable");
    EXPECT_EQ(Sprite(gc.GO_ButtonRedo), "RedoUnavailable");
    const size_t mark = game.Mark();
    gc.OnClickUndo();  // the records went with the tab change
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Shoes), 3);
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
}

TEST(UndoTest, UndoTakesTheRecordedMirrorStateAndTheButtonKeepsIt) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSocks);
    gc.OnClickMirror();
    game.TapItem(gc, 1);  // the first socks worn: nothing recorded yet
    game.TapItem(gc, 2);  // records socks 1, mirrored
    gc.OnClickMirror();   // off
    game.TapItem(gc, 3);  // records socks 2, mirrored
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Socks), 2);
    EXPECT_FLOAT_EQ(gc.GO_Socks->LocalScale().x, -1);
    EXPECT_TRUE(gc.GetMirror(kSocks));
    EXPECT_TRUE(gc.bMirrorToggle);
    EXPECT_EQ(Sprite(gc.GO_ButtonMirror), "MirrorOn");
    gc.OnClickRedo();  // socks 3 were not mirrored
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Socks), 3);
    EXPECT_FLOAT_EQ(gc.GO_Socks->LocalScale().x, 1);
    EXPECT_EQ(Sprite(gc.GO_ButtonMirror), "MirrorOff");
}

TEST(UndoTest, DraggableGarmentsComeBackWhereTheyWere) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.TapItem(gc, 1);
    gc.GO_Shirt->SetLocalPosition(40, 20);  // moved by the finger
    game.TapItem(gc, 2);
    gc.GO_Shirt->SetLocalPosition(-30, 10);
    gc.OnClickUndo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Shirt), 1);
    EXPECT_FLOAT_EQ(gc.GO_Shirt->LocalPosition().x, 40);
    gc.OnClickRedo();
    EXPECT_EQ(gc.NuvelDataCode(gc.GO_Shirt), 2);
    EXPECT_FLOAT_EQ(gc.GO_Shirt->LocalPosition().x, -30);
    // A hair extension comes back at its catalogue place, not where it had been moved.
    gc.OnClickCategory(kHairExtension);
    game.TapItem(gc, 1);
    gc.GO_HairAddBase->SetLocalPosition(99, 99);
    game.TapItem(gc, 2);
    gc.OnClickUndo();
    EXPECT_FLOAT_EQ(gc.GO_HairAddBase->LocalPosition().x, static_cast<float>(gc.PD_Data[kHairExtension].Llist[1].iXPosition));
}

}  // namespace
}  // namespace velnora::testing
