#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/ui_builder.h"
#include "engine/worker.h"
#include "game_fixture.h"
#include "codec/save_record.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

// Puts a record into a slot and builds its preview in the middle place of the window.
GameObject* Preview(Game& game, const SaveData& record) {
    auto& sl = *game.E().Find("SaveLoadController")->GetComponent<SaveLoadController>();
    sl.WriteSlot(1, EncodeSaveText(record));
    sl.LoadSlot(1, 1);
    return sl.GO_DataDoll[1];
}

int Depth(GameObject* doll, int part) { return doll->FindChild("GO_DataPart" + std::to_string(part))->SiblingIndex(); }

SaveData Dressed(GameController& gc) {
    SaveData d;
    d.sEyebrow = "A0000";
    d.sEye = "B0000";
    d.sMouth = "C0000";
    d.sHairFront = "E0000O";
    d.sShirt = gc.PD_Data[7].Llist[0].sCode;
    d.sPants = gc.PD_Data[9].Llist[0].sCode;
    d.sShoes = gc.PD_Data[12].Llist[0].sCode;
    d.sSocks = gc.PD_Data[11].Llist[0].sCode;
    d.sPose = gc.PD_Data[10].Llist[0].sCode;
    d.sAccNecklace = gc.PD_Data[13].Llist[0].sCode;
    d.sAccBag = gc.PD_Data[15].Llist[0].sCode;
    return d;
}

std::string FirstCode(GameController& gc, int c, auto wanted) {
    for (const Contents& e : gc.PD_Data[c].Llist)
        if (wanted(e.sCode)) return e.sCode;
    return "";
}

// Top (part 7), bottoms (8) and shoes (11) stack above the socks (10) by the two switches; values other
// than 0 and 1 leave the order the preview had. Coat (9) and necklace (12) sit under the bag (14).
TEST(SlotPreviewTest, LayerSwitchesOrderTheGarments) {
    Game game;
    GameController& gc = game.Editor();
    struct Case {
        int shirt, shoes, necklace;
        std::vector<int> order;  // from the socks up
        std::vector<int> underBag;
    };
    const Case cases[] = {
        {0, 0, 1, {10, 11, 7, 8}, {9, 12, 14}},
        {1, 0, 1, {10, 11, 8, 7}, {9, 12, 14}},
        {0, 1, 0, {10, 7, 8, 11}, {12, 9, 14}},
        {1, 1, 0, {10, 8, 11, 7}, {12, 9, 14}},
    };
    SaveData d = Dressed(gc);
    for (const Case& c : cases) {
        d.iLayerShirt = c.shirt;
        d.iLayerShoes = c.shoes;
        d.iLayerNecklace = c.necklace;
        GameObject* doll = Preview(game, d);
        for (size_t i = 1; i < c.order.size(); ++i)
            EXPECT_EQ(Depth(doll, c.order[i]), Depth(doll, c.order[i - 1]) + 1) << c.shirt << c.shoes << " part " << c.order[i];
        for (size_t i = 1; i < c.underBag.size(); ++i)
            EXPECT_EQ(Depth(doll, c.underBag[i]), Depth(doll, c.underBag[i - 1]) + 1) << "necklace " << c.necklace;
    }
    // From the last order (1, 1), an unknown switch value changes nothing.
    GameObject* doll = Preview(game, d);
    const int shirt = Depth(doll, 7), pants = Depth(doll, 8), shoes = Depth(doll, 11);
    for (auto [s, h] : {std::pair{2, 0}, {0, -1}, {1, 5}}) {
        d.iLayerShirt = s;
        d.iLayerShoes = h;
        doll = Preview(game, d);
        EXPECT_EQ(Depth(doll, 7), shirt) << s << h;
        EXPECT_EQ(Depth(doll, 8), pants) << s << h;
        EXPECT_EQ(Depth(doll, 11), shoes) << s << h;
    }
}

// A 'D' face decoration lies right over the body, under the face; any other right under the socks.
TEST(SlotPreviewTest, FaceDecorationFollowsItsDepthMark) {
    Game game;
    GameController& gc = game.Editor();
    const std::string over = FirstCode(gc, 3, [](const std::string& s) { return s.size() > 5 && s[5] == 'D'; });
    const std::string under = FirstCode(gc, 3, [](const std::string& s) { return s.size() > 5 && s[5] != 'D'; });
    ASSERT_FALSE(over.empty());
    ASSERT_FALSE(under.empty());
    SaveData d = Dressed(gc);
    d.sFaceAdorment = over;
    GameObject* doll = Preview(game, d);
    EXPECT_EQ(Depth(doll, 3), doll->FindChild("GO_DataBodyBase")->SiblingIndex() + 1);
    EXPECT_LT(Depth(doll, 3), Depth(doll, 1));  // under the eyes
    d.sFaceAdorment = under;
    doll = Preview(game, d);
    EXPECT_EQ(Depth(doll, 3), Depth(doll, 10) - 1);
    EXPECT_GT(Depth(doll, 3), Depth(doll, 1));  // over the eyes
}

// An 'H' coat shows its line picture over a base in the skin colour; any other coat no line, untinted.
TEST(SlotPreviewTest, CoatWithASkinPartShowsItsLineOverASkinTintedBase) {
    Game game;
    GameController& gc = game.Editor();
    const std::string hands = FirstCode(gc, 10, [](const std::string& s) { return s.size() > 5 && s[5] == 'H'; });
    const std::string plain = FirstCode(gc, 10, [](const std::string& s) { return s.size() > 5 && s[5] != 'H'; });
    ASSERT_FALSE(hands.empty());
    ASSERT_FALSE(plain.empty());
    SaveData d = Dressed(gc);
    d.iColorSkinIndex = 4;
    Color skin;
    ASSERT_TRUE(ui::ParseHtmlColor(gc.GetTinting().GetColorSkinCode(4), &skin));
    d.sPose = hands;
    GameObject* coat = Preview(game, d)->FindChild("GO_DataPart9");
    GameObject* line = coat->FindChild("GO_DataPoseLine");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->ActiveSelf());
    EXPECT_EQ(line->GetComponent<Image>()->SpriteName(), hands.substr(0, 5) + "C");
    EXPECT_EQ(coat->GetComponent<Image>()->color, skin);
    d.sPose = plain;
    coat = Preview(game, d)->FindChild("GO_DataPart9");
    EXPECT_FALSE(coat->FindChild("GO_DataPoseLine")->ActiveSelf());
    EXPECT_EQ(coat->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
}

// Slots 0 to 8 with a different top each, for pages 1 to 3 of never-seen pictures.
std::vector<std::string> FillDifferentTops(Game& game, GameController& gc, SaveLoadController& sl) {
    std::vector<std::string> tops;
    for (int slot = 0; slot < 9; ++slot) {
        SaveData d = Dressed(gc);
        d.sShirt = gc.PD_Data[7].Llist[static_cast<std::size_t>(slot + 3)].sCode;
        tops.push_back(*d.sShirt);
        sl.WriteSlot(slot, EncodeSaveText(d));
    }
    game.S().FlushPreferences(false);
    return tops;
}

const Image& Top(const SaveLoadController& sl, int k) { return *sl.GO_DataDoll[k]->FindChild("GO_DataPart7")->GetComponent<Image>(); }

// Pages turned back and forth while their pictures are decoded on the worker: a doll appears only once all
// its pictures are in (none decoded on the main thread meanwhile), and then wears its own slot's outfit.
TEST(SlotPreviewTest, PagesTurnedWhilePicturesDecodeShowTheirOwnOutfitsOnceReady) {
    Game game;
    GameController& gc = game.Editor();
    SaveLoadController& sl = game.SaveLoad();
    const std::vector<std::string> tops = FillDifferentTops(game, gc, sl);
    game.S().SetCurrentData(0);
    Worker& worker = game.E().Background();
    worker.Hold(true);
    game.OpenSaveLoad(gc);
    for (const char* button : {"ButtonNext", "ButtonNext", "ButtonBefore", "ButtonNext", "ButtonBefore"}) {
        ASSERT_TRUE(game.H().Tap(button)) << button;
        game.H().Frames(1);
        for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) {
            EXPECT_FALSE(sl.GO_DataDoll[k]->ActiveInHierarchy()) << "a doll shown before its pictures, " << button;
            EXPECT_FALSE(Top(sl, k).sprite->texture->decoded) << "a picture decoded on the main thread";
        }
    }
    ASSERT_EQ(sl.iCurrentPage, 1);
    worker.Hold(false);
    for (int frame = 0; frame < 3; ++frame) {
        game.H().Frames(1);
        for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) {
            if (sl.GO_DataDoll[k]->ActiveInHierarchy()) {
                EXPECT_EQ(Top(sl, k).SpriteName(), tops[static_cast<std::size_t>(3 + k)]);
            }
        }
    }
    for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) {
        ASSERT_TRUE(sl.GO_DataDoll[k]->ActiveInHierarchy()) << k;
        EXPECT_EQ(Top(sl, k).SpriteName(), tops[static_cast<std::size_t>(3 + k)]);
        EXPECT_TRUE(Top(sl, k).sprite->texture->decoded);
    }
    // A page whose pictures are in already shows at once.
    game.H().Tap("ButtonBefore");
    game.H().Tap("ButtonNext");
    game.H().Frames(1);
    for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) EXPECT_TRUE(sl.PreviewReady(k)) << k;
}

// Once a page shows whole, the next page's pictures are decoded ahead, so that turning to it shows its
// dolls at once; nothing further is decoded while the window waits.
TEST(SlotPreviewTest, TheNextPageIsReadAheadOnceAndShowsAtOnce) {
    Game game;
    GameController& gc = game.Editor();
    SaveLoadController& sl = game.SaveLoad();
    const std::vector<std::string> tops = FillDifferentTops(game, gc, sl);
    game.S().SetCurrentData(0);
    auto topDecoded = [&](int slot) {
        const std::string& code = tops[static_cast<std::size_t>(slot)];
        const Sprite* s = game.E().GetResources().LoadSpriteAlone((code[4] == '0' ? "Images/H/" : "ImagesAni/H/") + code);
        return s && s->texture->decoded;
    };
    game.OpenSaveLoad(gc);
    game.H().Frames(4);
    for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) ASSERT_TRUE(sl.GO_DataDoll[k]->ActiveInHierarchy()) << k;
    EXPECT_EQ(game.E().Background().Waiting(), 0u) << "work left while idle";
    for (int slot = 3; slot < 6; ++slot) EXPECT_TRUE(topDecoded(slot)) << "slot " << slot << " not read ahead";
    for (int slot = 6; slot < 9; ++slot) EXPECT_FALSE(topDecoded(slot)) << "slot " << slot << " read two pages ahead";
    sl.OnClickNext();
    game.H().Frames(1);  // the frame of the turn
    for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) {
        EXPECT_TRUE(sl.GO_DataDoll[k]->ActiveInHierarchy()) << k;
        EXPECT_EQ(Top(sl, k).SpriteName(), tops[static_cast<std::size_t>(3 + k)]);
    }
}

// An outfit deleted while its preview's pictures are still being decoded never appears: the slot shows the
// bare doll once its own pictures are in.
TEST(SlotPreviewTest, ASlotDeletedWhileItsPreviewDecodesShowsTheBareDoll) {
    Game game;
    GameController& gc = game.Editor();
    SaveLoadController& sl = game.SaveLoad();
    FillDifferentTops(game, gc, sl);
    game.S().SetCurrentData(4);
    Worker& worker = game.E().Background();
    worker.Hold(true);
    game.OpenSaveLoad(gc);
    ASSERT_FALSE(sl.PreviewReady(1));
    game.Tap("ButtonDeleteData");
    game.Answer("GO_ButtonDeleteSave");
    EXPECT_EQ(sl.SlotText(4), "empty");
    worker.Hold(false);
    game.H().Frames(3);
    ASSERT_TRUE(sl.GO_DataDoll[1]->ActiveInHierarchy());
    EXPECT_FALSE(sl.GO_DataDoll[1]->FindChild("GO_DataPart7")->ActiveSelf()) << "the deleted outfit's top";
    EXPECT_TRUE(sl.GO_DataEmpty[1]->ActiveSelf());
    EXPECT_TRUE(sl.GO_DataDoll[0]->FindChild("GO_DataPart7")->ActiveSelf());
}

}  // namespace
}  // namespace velnora::testing
