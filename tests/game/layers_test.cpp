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
    GameObject* parent = gc.GO_Socks->Parent();
    const int socks = gc.GO_Socks->SiblingIndex();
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
    struct Case {
        int shirt, shoes;
        std::vector<GameObject*> order;
    };
    const Case cases[] = {
        {0, 0, {gc.GO_Shoes, gc.GO_Shirt, gc.GO_Pants}},
        {1, 0, {gc.GO_Shoes, gc.GO_Pants, gc.GO_Shirt}},
        {0, 1, {gc.GO_Shirt, gc.GO_Pants, gc.GO_Shoes}},
        {1, 1, {gc.GO_Pants, gc.GO_Shoes, gc.GO_Shirt}},
    };
    for (const Case& c : cases) {
        gc.SetLayerShirt(c.shirt);
        gc.SetLayerShoes(c.shoes);
        gc.AdjustLayer();
        EXPECT_EQ(AfterSocks(gc), c.order) << c.shirt << c.shoes;
        EXPECT_EQ(Depths(AfterSocks(gc)), (std::vector<float>{2, 3, 4})) << c.shirt << c.shoes;
    }
    // An unknown value leaves the three where they are.
    const std::vector<GameObject*> before = AfterSocks(gc);
    gc.SetLayerShirt(2);
    gc.SetLayerShoes(0);
    gc.AdjustLayer();
    EXPECT_EQ(AfterSocks(gc), before);
}

TEST(LayerTest, TheNecklaceSwitchPutsItOverOrUnderTheCoatBelowTheBag) {
    Game game;
    GameController& gc = game.Editor();
    for (int value : {0, 1}) {
        gc.SetLayerNecklace(value);
        gc.AdjustLayer();
        const int bag = gc.GO_AccBag->SiblingIndex();
        GameObject* over = value != 0 ? gc.GO_AccNecklace : gc.GO_PoseBase;
        GameObject* under = value != 0 ? gc.GO_PoseBase : gc.GO_AccNecklace;
        EXPECT_EQ(over->SiblingIndex(), bag - 1) << value;
        EXPECT_EQ(under->SiblingIndex(), bag - 2) << value;
    }
}

TEST(LayerTest, TheLayerButtonSwitchesTheTabsGarmentAndShowsItsValue) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    size_t mark = game.Mark();
    gc.OnClickLayer();  // default 1: the top goes under the bottoms
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
    EXPECT_EQ(gc.GetLayerShirt(), 0);
    EXPECT_EQ(Picture(gc.GO_ButtonLayer), "Layer0");
    EXPECT_LT(gc.GO_Shirt->SiblingIndex(), gc.GO_Pants->SiblingIndex());
    gc.OnClickLayer();
    EXPECT_EQ(gc.GetLayerShirt(), 1);
    EXPECT_EQ(Picture(gc.GO_ButtonLayer), "Layer1");
    EXPECT_GT(gc.GO_Shirt->SiblingIndex(), gc.GO_Pants->SiblingIndex());

    gc.OnClickCategory(kShoes);
    gc.OnClickLayer();  // shoes over the bottoms; the top stays over the shoes
    EXPECT_EQ(gc.GetLayerShoes(), 1);
    EXPECT_EQ(Picture(gc.GO_ButtonLayer), "Layer1");
    EXPECT_EQ(AfterSocks(gc), (std::vector<GameObject*>{gc.GO_Pants, gc.GO_Shoes, gc.GO_Shirt}));
    EXPECT_EQ(gc.GetLayerShirt(), 1);  // only the tab's own value changes

    // Wearing new shoes puts the stored order back at once.
    gc.GO_Shoes->SetSiblingIndex(gc.GO_Socks->SiblingIndex() + 1);
    game.TapItem(gc, 1);
    EXPECT_EQ(AfterSocks(gc), (std::vector<GameObject*>{gc.GO_Pants, gc.GO_Shoes, gc.GO_Shirt}));

    gc.OnClickCategory(kNecklaces);
    gc.OnClickLayer();
    EXPECT_EQ(gc.GetLayerNecklace(), 0);
    EXPECT_EQ(Picture(gc.GO_ButtonLayer), "Layer0");
    EXPECT_LT(gc.GO_AccNecklace->SiblingIndex(), gc.GO_PoseBase->SiblingIndex());
}

TEST(MirrorTest, TheButtonFlipsOnlyWhatIsWornNextAndShowsItsState) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSocks);
    game.TapItem(gc, 0);
    size_t mark = game.Mark();
    gc.OnClickMirror();
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click"}));
    EXPECT_EQ(Picture(gc.GO_ButtonMirror), "MirrorOn");
    EXPECT_FLOAT_EQ(gc.GO_Socks->LocalScale().x, 1);  // already worn: unchanged
    EXPECT_FALSE(gc.GetMirror(kSocks));
    game.TapItem(gc, 1);
    EXPECT_FLOAT_EQ(gc.GO_Socks->LocalScale().x, -1);
    EXPECT_TRUE(gc.GetMirror(kSocks));
    gc.OnClickCategory(kShoes);  // the button's state survives a tab change
    EXPECT_EQ(Picture(gc.GO_ButtonMirror), "MirrorOn");
    gc.OnClickMirror();
    EXPECT_EQ(Picture(gc.GO_ButtonMirror), "MirrorOff");
    game.TapItem(gc, 0);
    EXPECT_FLOAT_EQ(gc.GO_Shoes->LocalScale().x, 1);
}

TEST(MirrorTest, MirroredStickersArePlacedAtTheCatalogueXOrItsMirrorByKind) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickMirror();
    // Wings and speech bubbles sit at the mirrored catalogue x; decorations, pets and labels do not move.
    const std::pair<int, bool> kinds[] = {{18, false}, {19, true}, {20, false}, {21, true}, {22, false}};
    for (auto [c, negated] : kinds) {
        gc.OnClickCategory(c);
        game.TapItem(gc, 0);
        auto& list = gc.Stickers(c)->Objects();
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
    for (int c : {0, 1, 2, 4, 23}) {
        gc.OnClickCategory(c);
        const size_t mark = game.Mark();
        gc.OnClickDelete();
        EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Warning"})) << c;
        EXPECT_EQ(gc.Info()->Txt_Info->text,
                  "Front Hair, Facial Expressions, Colors, and Backgrounds can not be removed.") << c;
        GameObject* shown = c == 23 ? gc.GO_Background : gc.CategoryObject(c);
        EXPECT_TRUE(shown->ActiveSelf()) << c;
        game.Tap("GO_ButtonOkay");
        game.H().RealSeconds(0.5);
    }
}

TEST(DeleteTest, AGarmentIsTakenOffWithTheDeleteSoundAndKeepsItsFlags) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kSocks);
    gc.OnClickMirror();
    game.TapItem(gc, 1);
    const size_t mark = game.Mark();
    gc.OnClickDelete();
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Delete"}));
    EXPECT_FALSE(gc.GO_Socks->ActiveSelf());
    EXPECT_TRUE(gc.GetMirror(kSocks));
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info));
    EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Redo), nullptr);
}

TEST(DeleteTest, DeletingAllWingsAsksFirstAndLeavesOtherStickers) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    gc.OnClickCategory(kWings);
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
    EXPECT_TRUE(game.E().FindAllWithTag("EtcBack").empty());
    EXPECT_EQ(gc.Stickers(kPets)->Objects().size(), 1u);
    EXPECT_EQ(gc.Stickers(kPets)->Mirrors().size(), 1u);
    EXPECT_EQ(game.E().FindAllWithTag("Pet").size(), 1u);
    // New wings after that start a fresh list, their mirror flags matching one to one.
    gc.OnClickMirror();
    game.TapItem(gc, 0);
    EXPECT_EQ(gc.Stickers(kWings)->Mirrors(), std::vector<bool>{false});
}

}  // namespace
}  // namespace velnora::testing
