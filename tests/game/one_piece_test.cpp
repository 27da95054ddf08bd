// Dresses and one-pieces: worn instead of a top and bottoms, in one undo step either way; layered in the
// bottoms' place; kept beside the saved record and carried by outfit codes of version 4.
#include "catalogue/swatches.h"
#include "codec/save_record.h"
#include "editor/garment_colour_edits.h"
#include "editor/outfit_code_wear.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "game_fixture.h"
#include "outfit_code/outfit_code.h"
#include "storage/outfit_code_editor.h"
#include "storage/slot_colours.h"
#include "storage/slot_dress.h"

namespace velnora::testing {
namespace {

bool Shown(const GameController& gc, int c) { return gc.GetDoll().Worn(c)->ActiveSelf(); }
std::string Picture(const GameController& gc, int c) {
    return gc.GetDoll().Worn(c)->GetComponent<Image>()->SpriteName();
}

void Wear(Game& game, GameController& gc, int c, int item) {
    gc.OnClickCategory(c);
    game.TapItem(gc, item);
}

// A top and trousers, the top recoloured: what a dress replaces.
void TwoPieces(Game& game, GameController& gc) {
    Wear(game, gc, kTops, 4);
    Wear(game, gc, kTrousers, 2);
    SetGarmentColour(gc, kTops, 0, kSwatches[26].rgb, true);
}

TEST(OnePiece, ADressTakesOffTopAndBottomsAndOneUndoBringsThemBackInTheirColours) {
    Game game;
    GameController& gc = game.Editor();
    TwoPieces(game, gc);
    const std::string top = Picture(gc, kTops), trousers = Picture(gc, kTrousers);
    const OutfitColours colours = gc.GetDoll().Garments().All();

    Wear(game, gc, kDresses, 3);
    EXPECT_TRUE(Shown(gc, kDresses));
    EXPECT_EQ(Picture(gc, kDresses), gc.PD_Data[kDresses].Llist[3].sCode);
    EXPECT_FALSE(Shown(gc, kTops));
    EXPECT_FALSE(Shown(gc, kBottoms));

    gc.OnClickUndo();
    EXPECT_FALSE(Shown(gc, kDresses));
    ASSERT_TRUE(Shown(gc, kTops) && Shown(gc, kTrousers));
    EXPECT_EQ(Picture(gc, kTops), top);
    EXPECT_EQ(Picture(gc, kTrousers), trousers);
    EXPECT_TRUE(gc.GetDoll().Garments().All() == colours);
    EXPECT_TRUE(gc.GetDoll().Garments().Layer(kTops, 0)->ActiveInHierarchy());

    gc.OnClickRedo();
    EXPECT_TRUE(Shown(gc, kDresses));
    EXPECT_FALSE(Shown(gc, kTops));
}

TEST(OnePiece, ATopOrEitherBottomsListTakesOffTheDressAndUndoPutsItBack) {
    for (int c : {kTops, kBottoms, kTrousers}) {
        Game game;
        GameController& gc = game.Editor();
        Wear(game, gc, kDresses, 5);
        Wear(game, gc, c, 1);
        EXPECT_FALSE(Shown(gc, kDresses)) << Category(c).label;
        EXPECT_TRUE(Shown(gc, c)) << Category(c).label;
        gc.OnClickUndo();
        EXPECT_TRUE(Shown(gc, kDresses)) << Category(c).label;
        EXPECT_EQ(Picture(gc, kDresses), gc.PD_Data[kDresses].Llist[5].sCode);
        EXPECT_FALSE(Shown(gc, c)) << Category(c).label;
    }
}

TEST(OnePiece, ItLiesInTheBottomsPlaceOverSocksUnderCoatAndNecklaceAndTheShoesSwitchStillWorks) {
    Game game;
    GameController& gc = game.Editor();
    for (int c : {kSocks, kShoes, kCoats, kNecklaces}) Wear(game, gc, c, 1);
    Wear(game, gc, kDresses, 0);
    const Doll& doll = gc.GetDoll();
    auto at = [&](int c) { return doll.Worn(c)->SiblingIndex(); };
    EXPECT_GT(at(kDresses), at(kSocks));
    EXPECT_LT(at(kDresses), at(kCoats));
    EXPECT_LT(at(kDresses), at(kNecklaces));
    EXPECT_GT(at(kDresses), at(kShoes));  // shoes under the hem, as under the bottoms
    gc.OnClickCategory(kShoes);
    gc.OnClickLayer();
    EXPECT_LT(at(kDresses), at(kShoes));  // and over it once switched
    EXPECT_GT(at(kDresses), at(kSocks));
}

TEST(OnePiece, MirrorAndDeleteWorkAsForATopAndAResetTakesItOff) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kDresses);
    gc.OnClickMirror();
    game.TapItem(gc, 2);
    const Contents& e = gc.PD_Data[kDresses].Llist[2];
    GameObject* dress = gc.GetDoll().Worn(kDresses);
    EXPECT_FLOAT_EQ(dress->LocalPosition().x, -static_cast<float>(e.iXPosition));
    EXPECT_FLOAT_EQ(dress->LocalScale().x, -1);
    EXPECT_TRUE(gc.GetDoll().Mirror(kDresses));
    gc.OnClickDelete();
    EXPECT_FALSE(Shown(gc, kDresses));
    game.TapItem(gc, 2);
    gc.Init();
    EXPECT_FALSE(Shown(gc, kDresses));
}

TEST(OnePiece, ADraggedDressMovesKeepsItsLayerAndTheTrashTakesItOff) {
    Game game;
    GameController& gc = game.Editor();
    for (int c : {kSocks, kNecklaces}) Wear(game, gc, c, 1);  // no coat over the dress to take the touch
    Wear(game, gc, kDresses, 4);
    const Doll& doll = gc.GetDoll();
    GameObject* dress = doll.Worn(kDresses);
    auto centre = [](GameObject* o) {
        const Rect r = o->GetComponent<BoxCollider2D>()->WorldBox();
        return Vec2{r.cx, r.cy};
    };
    const Vec3 before = dress->LocalPosition();
    const Vec2 start = centre(dress);
    game.H().PointerDown(start);
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(start + Vec2{10.0f * i, 0});
    game.H().PointerUp(start + Vec2{100, 0});
    EXPECT_NEAR(dress->LocalPosition().x, before.x + 100 - gc.eventSystem->dragThreshold, 10);
    EXPECT_GT(dress->SiblingIndex(), doll.Worn(kSocks)->SiblingIndex());
    EXPECT_LT(dress->SiblingIndex(), doll.Worn(kNecklaces)->SiblingIndex());

    const Rect trash = gc.GetCategoryMenu().Trash()->WorldRect();
    const Vec2 grip = centre(dress);
    game.H().PointerDown(grip);
    for (int i = 1; i <= 10; ++i) game.H().PointerMove(grip + (Vec2{trash.cx, trash.cy} - grip) * (i / 10.0f));
    game.H().Frames(1);
    game.H().PointerUp({trash.cx, trash.cy});
    EXPECT_FALSE(dress->ActiveSelf());
}

// What the surprise leaves on: a dress and a top or bottoms are never worn together, and locks hold.
struct SurpriseCase {
    const char* name;
    int locked;       // the tab locked before the surprises, or -1
    bool dressFirst;  // the doll wears a dress when the tab is locked
    bool dressSeen;   // some surprise dresses her in one
    bool twoSeen;     // some surprise gives her a top or bottoms
};

TEST(OnePiece, TheSurpriseSometimesPicksADressAndKeepsToTheLocks) {
    const SurpriseCase cases[] = {
        {"no lock", -1, false, true, true},
        {"top locked", kTops, false, false, true},
        {"bottoms locked", kBottoms, false, false, true},
        {"dress locked on", kDresses, true, true, false},
        {"dress locked off", kDresses, false, false, true},
    };
    for (const SurpriseCase& k : cases) {
        Game game;
        GameController& gc = game.Editor();
        if (k.dressFirst) Wear(game, gc, kDresses, 7);
        if (k.locked >= 0) {
            gc.OnClickCategory(k.locked);
            gc.OnClickLock();
        }
        gc.GetSurprise().Random().Seed(11);
        bool dressSeen = false, twoSeen = false;
        for (int i = 0; i < 60; ++i) {
            gc.OnClickSurprise();
            const bool dress = Shown(gc, kDresses);
            EXPECT_FALSE(dress && (Shown(gc, kTops) || Shown(gc, kBottoms))) << k.name;
            if (k.dressFirst) {
                EXPECT_EQ(Picture(gc, kDresses), gc.PD_Data[kDresses].Llist[7].sCode) << k.name;
            }
            dressSeen = dressSeen || dress;
            twoSeen = twoSeen || Shown(gc, kTops) || Shown(gc, kBottoms);
        }
        EXPECT_EQ(dressSeen, k.dressSeen) << k.name;
        EXPECT_EQ(twoSeen, k.twoSeen) << k.name;
    }
}

void SaveIn(Game& game, GameController& gc, const std::string& slot) {
    game.OpenSaveLoad(gc);
    game.Tap(slot);
    game.Tap("ButtonSave");
    game.Tap("ButtonSaveLoadExit");
}

void LoadFrom(Game& game, GameController& gc, const std::string& slot) {
    game.OpenSaveLoad(gc);
    game.Tap(slot);
    game.Tap("ButtonLoad");
}

TEST(OnePiece, ASavedDressLivesBesideAnUnchangedRecordAndComesBackAfterARestart) {
    MemoryPreferences store;
    std::string code;
    {
        Game game(&store);
        GameController& gc = game.Editor();
        TwoPieces(game, gc);
        SaveIn(game, gc, "Slot_2");  // the same outfit without the dress, for its record
        Wear(game, gc, kDresses, 6);
        gc.OnClickMirror();
        game.TapItem(gc, 6);
        code = gc.PD_Data[kDresses].Llist[6].sCode;
        SetGarmentColour(gc, kDresses, 0, kSwatches[12].rgb, true);
        SaveIn(game, gc, "Slot_1");
        store.DiscardUnflushed();  // killed right after: the dress was in the save's flush
    }
    // The record is what the game always wrote: the garments the dress replaced are simply not worn.
    Result<SaveData> record = DecodeSaveText(store.GetString("SaveData1", ""));
    ASSERT_TRUE(record.Ok());
    EXPECT_EQ(record.value->sShirt.value_or(""), "none");
    EXPECT_EQ(record.value->sPants.value_or(""), "none");
    ASSERT_TRUE(StoredSlotDress(store, 1));
    EXPECT_EQ(StoredSlotDress(store, 1)->code, code);
    EXPECT_FALSE(store.HasKey(SlotDressKey(2)));
    // The dress keeps its colours in its own entry: the garment colours' entry reads as an older game reads it.
    const std::optional<OutfitColours> colours = DecodeSlotColours(store.GetString(SlotColoursKey(1), ""));
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->Of(kTops)[0], kSwatches[26].rgb);

    Game again(&store);
    GameController& gc = again.Editor();
    again.OpenSaveLoad(gc);
    again.H().Frames(3);
    // Slot 1's preview wears the dress over its empty top and bottoms; slot 2's wears none.
    auto preview = [&](int k, const char* part) {
        return again.Find("Slot_" + std::to_string(k))->FindChild("GO_DataDoll")->FindChild(part);
    };
    ASSERT_TRUE(preview(1, "GO_DataDress")->ActiveSelf());
    EXPECT_EQ(preview(1, "GO_DataDress")->GetComponent<Image>()->SpriteName(), code);
    EXPECT_TRUE(preview(1, "GO_DataDress")->FindChild("GO_DataZone1")->ActiveSelf());
    EXPECT_FALSE(preview(2, "GO_DataDress")->ActiveSelf());
    EXPECT_TRUE(preview(2, "GO_DataPart7")->ActiveSelf());
    again.Tap("Slot_1");
    again.Tap("ButtonLoad");
    again.Tap("ButtonSaveLoadExit");
    EXPECT_TRUE(Shown(gc, kDresses));
    EXPECT_EQ(Picture(gc, kDresses), code);
    EXPECT_TRUE(gc.GetDoll().Mirror(kDresses));
    EXPECT_EQ(gc.GetDoll().Garments().All().Of(kDresses)[0], kSwatches[12].rgb);
    EXPECT_TRUE(gc.GetDoll().Garments().Layer(kDresses, 0)->ActiveInHierarchy());
    EXPECT_FALSE(Shown(gc, kTops));
    // A slot without the entry has no dress: loading it takes the worn one off.
    LoadFrom(again, gc, "Slot_2");
    EXPECT_FALSE(Shown(gc, kDresses));
    EXPECT_TRUE(Shown(gc, kTops) && Shown(gc, kTrousers));
}

TEST(OnePiece, ADamagedEntryLosesOnlyTheDress) {
    for (const char* damaged : {"", "1|10060|0|0|0", "1|H0040|0|0|0|-,-", "2|10060|0|0|0|-,-", "1|10060|x|0|0|-,-"}) {
        MemoryPreferences store;
        Game game(&store);
        GameController& gc = game.Editor();
        Wear(game, gc, kShoes, 3);
        Wear(game, gc, kDresses, 6);
        SaveIn(game, gc, "Slot_1");
        store.SetString(SlotDressKey(1), damaged);
        gc.Init();
        LoadFrom(game, gc, "Slot_1");
        EXPECT_FALSE(Shown(gc, kDresses)) << damaged;
        EXPECT_TRUE(Shown(gc, kShoes)) << damaged;
        EXPECT_EQ(Picture(gc, kShoes), gc.PD_Data[kShoes].Llist[3].sCode) << damaged;
    }
}

TEST(OnePiece, ACodeOfVersionFourCarriesTheDressAndItsColoursAndOlderCodesWearAsBefore) {
    Game game;
    GameController& gc = game.Editor();
    TwoPieces(game, gc);
    const std::optional<std::string> twoPiece = OutfitCodeOf(Face(gc));
    ASSERT_TRUE(twoPiece);
    Wear(game, gc, kDresses, 9);
    SetGarmentColour(gc, kDresses, 1, kSwatches[3].rgb, true);
    const std::optional<std::string> code = OutfitCodeOf(Face(gc));
    ASSERT_TRUE(code);
    EXPECT_EQ(DecodeOutfitCode(*code).dress->code, gc.PD_Data[kDresses].Llist[9].sCode);

    gc.Init();
    EXPECT_EQ(WearOutfitCode(gc, *code), WearAnswer::Worn);
    EXPECT_TRUE(Shown(gc, kDresses));
    EXPECT_EQ(Picture(gc, kDresses), gc.PD_Data[kDresses].Llist[9].sCode);
    EXPECT_EQ(gc.GetDoll().Garments().All().Of(kDresses)[1], kSwatches[3].rgb);
    EXPECT_FALSE(Shown(gc, kTops));
    // The code made without the dress takes it off and puts the top back, as before.
    EXPECT_EQ(WearOutfitCode(gc, *twoPiece), WearAnswer::Worn);
    EXPECT_FALSE(Shown(gc, kDresses));
    EXPECT_TRUE(Shown(gc, kTops));
    gc.OnClickUndo();
    EXPECT_TRUE(Shown(gc, kDresses));
}

}  // namespace
}  // namespace velnora::testing
