/*
 * Drives a running game with simulated touches and typed text, and checks what dragging does to
 * worn clothes, stickers and speech bubbles. Each test builds its own Game, opens a category on
 * the controller from Editor(), taps an item in and then works on the resulting object. A drag is
 * a press on the object's touch box, evenly spaced moves and a release, with frames run in between
 * where the game needs time to react.
 */
#include <cmath>
#include <functional>

#include "engine/collider.h"
#include "engine/input_field.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

// Takes the middle of the touch box, not the object's own position, so a press here lands on what
// the pointer can hit. The object must carry a BoxCollider2D.
Vec2 Centre(GameObject* o) {
    const Rect r = o->GetComponent<BoxCollider2D>()->WorldBox();
    return {r.cx, r.cy};
}

Color AreaColour(GameController& gc) { return gc.GetCategoryMenu().Trash()->GetComponent<Image>()->color; }

Color Html(const char* code) {
    Color c;
    ui::ParseHtmlColor(code, &c);
    return c;
}

TEST(DragTest, AShirtDroppedOnTheTrashIsTakenOffAndTheAreaShowsItWasOver) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kTops);
    game.TapItem(gc, 2);
    // Read before the press, because the press moves the shirt to the end of its siblings and the
    // release has to bring it back to this index.
    const int layout = doll.Worn(kTops)->SiblingIndex();
    const Vec2 start = Centre(doll.Worn(kTops));
    game.H().PointerDown(start);
    EXPECT_TRUE(game.Shown("GO_TrashArea"));
    EXPECT_FALSE(game.Shown("GO_MenuCategory"));
    EXPECT_EQ(doll.Worn(kTops)->SiblingIndex(), doll.Worn(kTops)->Parent()->ChildCount() - 1);  // drawn over the rest
    const Rect trash = gc.GetCategoryMenu().Trash()->WorldRect();
    // Ten equal steps, from a tenth of the way to exactly the trash centre. Dividing by 10.0f
    // matters: with integers i / 10 would be 0 up to the last step.
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(start + (Vec2{trash.cx, trash.cy} - start) * (i / 10.0f));
    game.H().Frames(1);
    EXPECT_EQ(AreaColour(gc), Html("#DC3232C8"));
    EXPECT_TRUE(gc.bDelete);
    game.H().PointerMove({trash.cx, 200});  // out again
    game.H().Frames(1);
    EXPECT_EQ(AreaColour(gc), Html("#781919C8"));
    EXPECT_FALSE(gc.bDelete);
    game.H().PointerMove({trash.cx, trash.cy});
    game.H().Frames(1);
    game.H().PointerUp({trash.cx, trash.cy});
    // A worn item taken off is switched off, not destroyed: Worn(kTops) still yields the object,
    // so its place among the siblings can be checked as well.
    EXPECT_FALSE(doll.Worn(kTops)->ActiveSelf());
    EXPECT_EQ(doll.Worn(kTops)->SiblingIndex(), layout);
    EXPECT_FALSE(game.Shown("GO_TrashArea"));
    EXPECT_TRUE(game.Shown("GO_MenuCategory"));
}

TEST(DragTest, PetsThrownAwayLeaveTheOthersRenumberedWithTheirMirrorFlags) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    game.TapItem(gc, 1);
    gc.OnClickMirror();
    game.TapItem(gc, 2);  // only the last one mirrored
    const StickerLayer& pets = *gc.Stickers(kPets);
    ASSERT_EQ(pets.Count(), 3);
    EXPECT_FLOAT_EQ(pets.Objects()[2]->LocalPosition().z, 602);
    // Spread them out so the second can be picked alone.
    for (int i = 0; i < 3; ++i) pets.Objects()[i]->SetWorldPosition({-200.0f + 200 * i, 100, pets.Objects()[i]->LocalPosition().z});
    game.H().Frames(1);
    const Vec2 at = Centre(pets.Objects()[1]);
    const Rect trash = [&] {
        game.H().PointerDown(at);
        return gc.GetCategoryMenu().Trash()->WorldRect();
    }();
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(at + (Vec2{trash.cx, trash.cy} - at) * (i / 10.0f));
    game.H().Frames(1);
    game.H().PointerUp({trash.cx, trash.cy});
    game.H().Frames(1);
    ASSERT_EQ(pets.Count(), 2);
    EXPECT_EQ(pets.Objects()[0]->Name(), "Image_Pet0");
    EXPECT_EQ(pets.Objects()[1]->Name(), "Image_Pet1");
    // The flags were false, false, true; dropping the middle one leaves false, true. Had the last
    // flag been dropped instead, the result would be false, false.
    EXPECT_EQ(pets.Mirrors(), (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(pets.Objects()[1]->LocalScale().x, -1);
    EXPECT_EQ(game.E().FindAllWithTag("Pet").size(), 2u);
}

TEST(DragTest, OnlyAReleaseOverTheTrashThrowsAwayNotAStickerReachingIntoItFromAbove) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    const StickerLayer& pets = *gc.Stickers(kPets);
    const Vec2 at = Centre(pets.Objects()[0]);
    game.H().PointerDown(at);
    const Rect trash = gc.GetCategoryMenu().Trash()->WorldRect();
    // y grows upwards, so cy + h / 2 is the top edge of the area and the pointer stops 28 units
    // above it.
    const Vec2 above{trash.cx, trash.cy + trash.h / 2 + 28};  // the pet's box hangs over the area
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(at + (above - at) * (i / 10.0f));
    game.H().Frames(1);
    // Without this the test would prove nothing: a box reaching 40 units down from its centre
    // hangs some 12 over the edge, while one of 20 would not touch the area.
    ASSERT_GT(pets.Objects()[0]->GetComponent<BoxCollider2D>()->WorldBox().h / 2, 28);
    EXPECT_EQ(AreaColour(gc), Html("#781919C8"));
    game.H().PointerUp(above);
    game.H().Frames(1);
    ASSERT_EQ(pets.Count(), 1);
    EXPECT_TRUE(pets.Objects()[0]->ActiveInHierarchy());
    // Over the trash and back out before letting go keeps it too; letting go over the trash does not.
    const Vec2 moved = Centre(pets.Objects()[0]);
    game.H().PointerDown(moved);
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(moved + (Vec2{trash.cx, trash.cy} - moved) * (i / 10.0f));
    game.H().PointerMove(above);
    game.H().PointerUp(above);
    game.H().Frames(1);
    ASSERT_EQ(pets.Count(), 1);
    game.H().PointerDown(Centre(pets.Objects()[0]));
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(above + (Vec2{trash.cx, trash.cy} - above) * (i / 10.0f));
    game.H().PointerUp({trash.cx, trash.cy});
    game.H().Frames(1);
    EXPECT_EQ(pets.Count(), 0);
}

TEST(DragTest, NothingMovesWhileAPopupIsOpen) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kTops);
    game.TapItem(gc, 2);
    const Vec3 before = doll.Worn(kTops)->LocalPosition();
    struct Case {
        const char* popup;
        std::function<void(bool)> set;
    };
    PopupRegistry& popups = game.S().Popups();
    // Builds the switch for one registry popup. p is captured by value because the parameter is
    // gone once the outer lambda returns; popups refers to the registry itself, which outlives the
    // cases.
    const auto inRegistry = [&popups](Popup p) { return [&popups, p](bool on) { on ? popups.Open(p) : popups.Close(p); }; };
    const Case cases[] = {{"settings", inRegistry(Popup::Setting)},
                          {"tutorial", inRegistry(Popup::Tutorial)},
                          {"information", inRegistry(Popup::Info)},
                          {"outfit code", inRegistry(Popup::OutfitCode)},
                          {"save/load", [&](bool on) { gc.bSaveLoad = on; }}};
    for (const Case& c : cases) {
        c.set(true);
        game.H().Drag("GO_Shirt", {100, 0});
        EXPECT_EQ(doll.Worn(kTops)->LocalPosition(), before) << c.popup;
        EXPECT_FALSE(game.Shown("GO_TrashArea")) << c.popup;
        c.set(false);
    }
    // The same 100 unit drag with nothing open must move the shirt, or the rounds above would also
    // pass with dragging broken. Moves come in steps of 10, hence the tolerance of 10: with a
    // threshold of 15 the shirt is expected near before.x + 85.
    const Vec2 grip = Centre(doll.Worn(kTops));
    game.H().PointerDown(grip);
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(grip + Vec2{10.0f * i, 0});
    game.H().PointerUp(grip + Vec2{100, 0});
    // It follows the finger from where the drag began, past the drag threshold.
    EXPECT_NEAR(doll.Worn(kTops)->LocalPosition().x, before.x + 100 - gc.eventSystem->dragThreshold, 10);
}

TEST(DragTest, ASpeechBubbleTappedWithoutMovingOpensItsTextForTyping) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSpeechBubbles);
    game.TapItem(gc, 0);
    ASSERT_EQ(gc.Stickers(kSpeechBubbles)->Count(), 1);
    GameObject* bubble = gc.Stickers(kSpeechBubbles)->Objects()[0];
    game.H().PointerDown(Centre(bubble));
    game.H().PointerUp(Centre(bubble));
    // The emoji takes four bytes in UTF-8, so this also checks that a character of several bytes
    // reaches the field whole.
    game.H().Type("Hi! 👋");
    EXPECT_EQ(bubble->GetComponentInChildren<InputField>()->Value(), "Hi! 👋");
    game.H().PointerDown({0, 600});  // elsewhere: typing ends
    game.H().PointerUp({0, 600});
    // Focus has to be gone before the drag, otherwise the text typed next would go into the field
    // still open from the tap.
    EXPECT_EQ(game.E().Events().Focused(), nullptr);
    game.H().Drag(bubble->Name(), {150, 0});
    game.H().Type("more");
    EXPECT_EQ(bubble->GetComponentInChildren<InputField>()->Value(), "Hi! 👋");  // a dragged bubble opens nothing
}

// A sticker pushed past any edge keeps a finger's width of its touch box on the canvas.
TEST(DragTest, AStickerDraggedOffTheCanvasStaysWithinReach) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    GameObject* pet = gc.Stickers(kPets)->Objects()[0];
    const Vec2 pushes[] = {{-2000, 0}, {2000, 0}, {0, 3000}, {0, -3000}};
    for (Vec2 push : pushes) {
        // The pet is not put back between pushes: the start is measured anew, so the push to the
        // right begins where the push to the left ended.
        const Vec2 start = Centre(pet);
        game.H().PointerDown(start);
        for (int i = 1; i <= 10; ++i) game.H().PointerMove(start + push * (i / 10.0f));
        game.H().PointerUp(start + push);
        game.H().Frames(1);
        const Rect box = pet->GetComponent<BoxCollider2D>()->WorldBox();
        // Overlap of box and canvas, whose origin is at its middle: the nearer right edge minus
        // the nearer left edge. On a canvas 1000 wide, a box 100 wide centred at -512 spans -562
        // to -462, so -462 - -500 = 38 units are in view.
        const float onX = std::min(box.cx + box.w / 2, kCanvasWidth / 2) - std::max(box.cx - box.w / 2, -kCanvasWidth / 2);
        const float onY = std::min(box.cy + box.h / 2, kCanvasHeight / 2) - std::max(box.cy - box.h / 2, -kCanvasHeight / 2);
        // A box narrower than 88 has to stay in view whole: one 60 wide needs 59.5, the half unit
        // allowing for rounding.
        EXPECT_GE(onX, std::min(88.0f, box.w) - 0.5f) << push.x << "," << push.y;
        EXPECT_GE(onY, std::min(88.0f, box.h) - 0.5f) << push.x << "," << push.y;
    }
}

// A bubble holds 60 characters; what is typed beyond them is refused and the text box gives a short
// shake, then rests where it was.
TEST(DragTest, AFullSpeechBubbleRefusesMoreTextWithAShake) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSpeechBubbles);
    game.TapItem(gc, 0);
    GameObject* bubble = gc.Stickers(kSpeechBubbles)->Objects()[0];
    game.H().PointerDown(Centre(bubble));
    game.H().PointerUp(Centre(bubble));
    auto* field = bubble->GetComponentInChildren<InputField>();
    const std::string full(60, 'a');
    game.H().Type(full);
    ASSERT_EQ(field->Value(), full);
    GameObject* box = field->Owner();
    const float rest = box->LocalPosition().x;
    game.H().Frames(2);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, rest);  // no shake while there was room
    game.H().Type("b");
    game.H().Frames(3);
    EXPECT_EQ(field->Value(), full);
    EXPECT_NE(box->LocalPosition().x, rest);
    game.H().RealSeconds(0.5);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, rest);
}

// Near the limit the bubble shows how many of its 60 characters are used, so a cut never comes unseen.
TEST(DragTest, ABubbleNearlyFullShowsItsCountAgainstTheLimitWhileTyping) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSpeechBubbles);
    game.TapItem(gc, 0);
    GameObject* bubble = gc.Stickers(kSpeechBubbles)->Objects()[0];
    game.H().PointerDown(Centre(bubble));
    game.H().PointerUp(Centre(bubble));
    GameObject* box = bubble->GetComponentInChildren<InputField>()->Owner();
    const auto count = [box] { return box->FindChild("Txt_Limit"); };
    ASSERT_NE(count(), nullptr);
    game.H().Type(std::string(49, 'a'));
    game.H().Frames(1);
    EXPECT_FALSE(count()->ActiveInHierarchy());
    game.H().Type("a");
    game.H().Frames(1);
    ASSERT_TRUE(count()->ActiveInHierarchy());
    const Text* shown = count()->GetComponent<Text>();
    EXPECT_EQ(shown->text, "50 / 60");
    const Color before = shown->color;
    // Ten more fill the bubble to 60 and the b is the 61st, which is refused, so the count stays
    // at 60 / 60.
    game.H().Type(std::string(10, 'a') + "b");
    game.H().Frames(1);
    EXPECT_EQ(shown->text, "60 / 60");
    EXPECT_NE(shown->color, before);  // full: marked
    // The outer edge lies |cx| + w / 2 from the middle: a count centred at -300 and 40 wide
    // reaches 320, which must not pass half the canvas width.
    const Rect r = count()->WorldRect();
    EXPECT_LE(std::abs(r.cx) + r.w / 2, kCanvasWidth / 2);
    game.H().PointerDown({0, 600});  // typing ends, and with it the count
    game.H().PointerUp({0, 600});
    game.H().Frames(1);
    EXPECT_FALSE(count()->ActiveInHierarchy());
}

}  // namespace
}  // namespace velnora::testing
