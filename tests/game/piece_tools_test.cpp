// Sizing and turning stickers, and the tool strip that does without a drag what a drag does: picked by a
// tap, each press one undo step, stored beside the slot's record.
#include "editor/drag_drop_controller.h"
#include "editor/piece_tools.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "game_fixture.h"
#include "platform/memory/memory_preferences.h"
#include "storage/slot_sticker_poses.h"

namespace velnora::testing {
namespace {

// Taken from the collider's box, not the transform, so the object must carry a BoxCollider2D.
Vec2 Centre(const GameObject* o) {
    const Rect r = o->GetComponent<BoxCollider2D>()->WorldBox();
    return {r.cx, r.cy};
}

// Down and up at the same point make a tap rather than a drag; the frame lets the editor act on it
// before the test looks.
void TapAt(Game& game, Vec2 at) {
    game.H().PointerDown(at);
    game.H().PointerUp(at);
    game.H().Frames(1);
}

// A pet placed and picked by a tap.
GameObject* PickedPet(Game& game, GameController& gc, int item = 3) {
    // The newest sticker is the last of its layer, so back() is the one just placed even when
    // others were there.
    gc.OnClickCategory(kPets);
    game.TapItem(gc, item);
    GameObject* pet = gc.Stickers(kPets)->Objects().back();
    TapAt(game, Centre(pet));
    return pet;
}

void ExpectPose(const GameObject* sticker, StickerPose pose) {
    EXPECT_NEAR(PoseOf(*sticker).scale, pose.scale, 1e-3);
    EXPECT_NEAR(PoseOf(*sticker).angle, pose.angle, 1e-3);
}

TEST(PieceToolsTest, ATappedStickerIsSizedAndTurnedByTheStripWithinTheLimits) {
    Game game;
    GameController& gc = game.Editor();
    GameObject* pet = PickedPet(game, gc);
    EXPECT_TRUE(game.Shown("GO_PieceTools"));
    EXPECT_TRUE(game.Shown("StickerHandle"));
    game.Tap("ToolBigger");
    ExpectPose(pet, {PieceTools::kSizeStep, 0});
    // More presses than the range needs: the size must stop at the limit, and the thirty presses
    // below must stop at the other.
    for (int i = 0; i < 20; ++i) game.Tap("ToolBigger");
    ExpectPose(pet, {kStickerScaleMax, 0});
    EXPECT_FLOAT_EQ(pet->LocalScale().y, kStickerScaleMax);  // drawn that big
    for (int i = 0; i < 30; ++i) game.Tap("ToolSmaller");
    ExpectPose(pet, {kStickerScaleMin, 0});
    game.Tap("ToolTurnRight");
    // Angles are kept from 0 up to 360, so a right turn from 0 is stored as 360 less the step.
    ExpectPose(pet, {kStickerScaleMin, 360 - PieceTools::kTurnStep});
    // One step right and seven left leave six to the left. With a step of 15 that is 345 + 105 =
    // 450, which wraps to 90.
    for (int i = 0; i < 7; ++i) game.Tap("ToolTurnLeft");
    ExpectPose(pet, {kStickerScaleMin, 90});
    EXPECT_FLOAT_EQ(pet->LocalRotation(), 90);
}

TEST(PieceToolsTest, ADragOfTheHandleSizesAndTurnsAboutTheCentreAndOneUndoPutsItAllBack) {
    Game game;
    GameController& gc = game.Editor();
    GameObject* pet = PickedPet(game, gc);
    // Read before the drag: the path is drawn about this point, and the sticker must still be on
    // it afterwards.
    const Vec3 centre = pet->WorldPosition();
    const Vec3 at = game.Find("StickerHandle")->WorldPosition();
    const Vec2 from{at.x - centre.x, at.y - centre.y};
    // To 1.5 times as far, a quarter turn on (the handle's drag steps through the frames in between).
    const Vec2 to{centre.x - from.y * 1.5f, centre.y + from.x * 1.5f};
    // A quarter turn takes (x, y) to (-y, x), so the drag's end is that vector times 1.5.
    game.H().PointerDown({at.x, at.y});
    for (int i = 1; i <= 10; ++i) {
        // Angle and distance grow together: the fifth move is at 45 degrees and 1.25 times as far,
        // the tenth at 90 degrees and 1.5, which is where the finger lifts.
        const float t = i / 10.0f, a = t * 3.14159265f / 2, r = 1 + t * 0.5f;
        game.H().PointerMove({centre.x + (from.x * std::cos(a) - from.y * std::sin(a)) * r,
                              centre.y + (from.x * std::sin(a) + from.y * std::cos(a)) * r});
    }
    game.H().PointerUp(to);
    game.H().Frames(1);
    ExpectPose(pet, {1.5f, 90});
    EXPECT_NEAR(pet->WorldPosition().x, centre.x, 1e-3);
    EXPECT_TRUE(gc.GetUndoStack().Available(UndoSide::Undo));
    gc.OnClickUndo();
    game.H().Frames(1);
    // The sticker is fetched from its layer again after undo and redo instead of through the old
    // pointer; the count is asserted first because the next line indexes the list.
    ASSERT_EQ(gc.Stickers(kPets)->Count(), 1);
    ExpectPose(gc.Stickers(kPets)->Objects()[0], {1, 0});
    gc.OnClickRedo();
    game.H().Frames(1);
    ExpectPose(gc.Stickers(kPets)->Objects()[0], {1.5f, 90});
}

TEST(PieceToolsTest, TwoFingersPinchAndTwistTheStickerTheFirstHoldsAsOneUndoStep) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 3);
    GameObject* pet = gc.Stickers(kPets)->Objects()[0];
    const Vec2 at = Centre(pet);
    // The first finger goes down on the sticker and stays still, so it marks both the piece and
    // the point the second one turns about.
    game.H().PointerDown(at);
    game.H().SecondFinger(InputEvent::Kind::PointerDown, at + Vec2{60, 0});
    for (int i = 1; i <= 6; ++i) {
        // The second finger starts 60 to the right and ends 60 * 1.5 = 90 straight above: scale
        // 1.5, angle 90.
        const float a = i / 6.0f * 3.14159265f / 2, r = 60 * (1 + i / 12.0f);
        game.H().SecondFinger(InputEvent::Kind::PointerMove, at + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    game.H().SecondFinger(InputEvent::Kind::PointerUp, at + Vec2{0, 90});
    game.H().PointerUp(at);
    game.H().Frames(1);
    ExpectPose(pet, {1.5f, 90});
    // A single undo must take back size and turn together.
    gc.OnClickUndo();
    game.H().Frames(1);
    ExpectPose(gc.Stickers(kPets)->Objects()[0], {1, 0});
}

TEST(PieceToolsTest, AHeldArrowRepeatsAndTheWholeHoldIsOneUndoStep) {
    Game game;
    GameController& gc = game.Editor();
    GameObject* pet = PickedPet(game, gc);
    const Vec3 start = pet->LocalPosition();
    // A press of its own before the hold, so the undo below can show where one step ends and the
    // next begins.
    game.Tap("ToolUp");
    EXPECT_FLOAT_EQ(pet->LocalPosition().y, start.y + PieceTools::kStep);
    const Rect right = game.Find("ToolRight")->WorldRect();
    game.H().PointerDown({right.cx, right.cy});
    game.H().Seconds(1);
    game.H().PointerUp({right.cx, right.cy});
    const float moved = pet->LocalPosition().x - start.x;
    // One second leaves room for the press and about seven repeats; asking for six steps allows
    // for frame timing.
    EXPECT_GE(moved, PieceTools::kStep * 6);  // the press, then a repeat every 0.08 s after 0.4 s
    game.H().Seconds(1);
    EXPECT_FLOAT_EQ(pet->LocalPosition().x - start.x, moved) << "the finger is up: it stops";
    gc.OnClickUndo();
    game.H().Frames(1);
    const GameObject* back = gc.Stickers(kPets)->Objects()[0];
    // The undo takes back the whole hold to the right, yet the earlier press upwards stays.
    EXPECT_FLOAT_EQ(back->LocalPosition().x, start.x);
    EXPECT_FLOAT_EQ(back->LocalPosition().y, start.y + PieceTools::kStep);
}

TEST(PieceToolsTest, ForwardAndBackMoveAStickerAmongItsKindAndTheTrashButtonThrowsItAway) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 3);
    GameObject* first = gc.Stickers(kPets)->Objects()[0];
    game.TapItem(gc, 5);
    TapAt(game, Centre(first));
    // Makes sure the tap picked the older pet and not the one placed after it, or the order checks
    // below would test the wrong sticker.
    ASSERT_EQ(game.Editor().DD->PT_Tools->Picked(), first);
    game.Tap("ToolBackward");  // already the lowest: nothing
    EXPECT_EQ(gc.Stickers(kPets)->Objects()[0], first);
    game.Tap("ToolForward");
    const StickerLayer& pets = *gc.Stickers(kPets);
    EXPECT_EQ(pets.Objects()[1], first);
    // Names follow the place in the layer: moved from 0 to 1, the pet is now Image_Pet1, and the
    // other has become Image_Pet0.
    EXPECT_EQ(first->Name(), "Image_Pet1");
    EXPECT_GT(first->SiblingIndex(), pets.Objects()[0]->SiblingIndex());  // drawn over the other
    const size_t mark = game.Mark();
    game.Tap("ToolTrash");
    EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Delete"});
    ASSERT_EQ(pets.Count(), 1);
    EXPECT_EQ(pets.Objects()[0]->Name(), "Image_Pet0");
    // With the picked piece gone the strip has nothing to work on and hides.
    EXPECT_FALSE(game.Shown("GO_PieceTools"));
    gc.OnClickUndo();
    game.H().Frames(1);
    EXPECT_EQ(pets.Count(), 2);
}

TEST(PieceToolsTest, AGarmentTappedOnTheDollMovesAndTucksUnderWithoutSizeOrTurn) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.TapItem(gc, 2);
    GameObject* top = gc.GetDoll().Worn(kTops);
    game.H().Seconds(1);  // the doll's little bounce on wearing is over
    const Vec3 start = top->WorldPosition();
    TapAt(game, Centre(top));
    EXPECT_TRUE(game.Shown("GO_PieceTools"));
    // A garment can be moved, layered and thrown away, but the size and turn buttons and the
    // handle are for stickers.
    EXPECT_FALSE(game.Shown("ToolBigger"));
    EXPECT_FALSE(game.Shown("ToolTurnLeft"));
    EXPECT_FALSE(game.Shown("StickerHandle"));
    game.Tap("ToolLeft");
    EXPECT_NEAR(top->WorldPosition().x, start.x - PieceTools::kStep, 1e-3);
    game.Tap("ToolBackward");
    // For a top, backward switches the doll's shirt layer to 0, which draws it beneath the
    // bottoms.
    EXPECT_EQ(gc.GetDoll().Layer(LayerSwitch::Shirt), 0);
    EXPECT_LT(top->SiblingIndex(), gc.GetDoll().Worn(kBottoms)->SiblingIndex());
    game.Tap("ToolTrash");
    // The worn object is only switched off, not destroyed, so the same pointer is good after the
    // undo.
    EXPECT_FALSE(top->ActiveSelf());
    gc.OnClickUndo();
    game.H().Frames(1);
    EXPECT_TRUE(top->ActiveSelf());
}

TEST(StoredStickerPoses, ASavedSlotKeepsItsPosesBesideAnUnchangedRecordAndADamagedEntryLosesOnlyThem) {
    MemoryPreferences store;
    Game game(&store);
    GameController& gc = game.Editor();
    // Wings left at rest beside the turned pet show that a pose reaches only its own sticker.
    gc.OnClickCategory(kWings);
    game.TapItem(gc, 2);
    GameObject* pet = PickedPet(game, gc);
    SetPose(*pet, {2, 45});
    game.OpenSaveLoad(gc);
    game.Tap("Slot_1");
    game.Tap("ButtonSave");
    const std::string record = store.GetString("SaveData1", "");
    store.DiscardUnflushed();  // both keys were in the save's flush
    // Scale 2 is written as 200 and the angle follows the @. The wings, still at rest, have no
    // part in the entry.
    EXPECT_EQ(store.GetString(SlotStickerPosesKey(1), ""), "1|U:200@45");
    // Back at rest, the same stickers go into slot 2: its record must equal slot 1's, and no pose
    // entry is written for it.
    SetPose(*pet, {1, 0});
    game.Tap("Slot_2");
    game.Tap("ButtonSave");
    EXPECT_EQ(store.GetString("SaveData2", ""), record) << "the poses are not in the record";
    EXPECT_FALSE(store.HasKey(SlotStickerPosesKey(2)));
    // The order matters: the intact slots load first, since the later rows overwrite slot 1's
    // entry. An empty text leaves the store alone; a stray semicolon or a size of 900 makes the
    // entry unusable, and the pet comes back at rest.
    for (const auto& [slot, damaged, pose] : {std::tuple{"Slot_1", "", StickerPose{2, 45}},
                                              std::tuple{"Slot_2", "", StickerPose{}},
                                              std::tuple{"Slot_1", "1|U:200@45;", StickerPose{}},
                                              std::tuple{"Slot_1", "1|U:900@45", StickerPose{}}}) {
        SCOPED_TRACE(std::string(slot) + " " + damaged);
        if (*damaged) store.SetString(SlotStickerPosesKey(1), damaged);
        game.Tap(slot);
        game.Tap("ButtonLoad");
        // Damaged poses must not cost the stickers themselves, which come from the record.
        ASSERT_EQ(gc.Stickers(kPets)->Count(), 1);
        EXPECT_EQ(gc.Stickers(kWings)->Count(), 1);
        ExpectPose(gc.Stickers(kPets)->Objects()[0], pose);
        ExpectPose(gc.Stickers(kWings)->Objects()[0], {});
    }
    // Slot 1 was the last one tapped, so it is the one deleted, and its poses must go with it.
    game.Tap("ButtonDeleteData");
    game.Answer("GO_ButtonDeleteSave");
    EXPECT_FALSE(store.HasKey(SlotStickerPosesKey(1)));
}

}  // namespace
}  // namespace velnora::testing
