// Garment colours kept beside the saved record: the record as before, the colours under their own key
// written in the same flush, a slot without them or with a damaged entry in its drawn colours, and the
// outfit code that carries them to another device.
#include "catalogue/swatches.h"
#include "codec/save_record.h"
#include "editor/garment_colour_edits.h"
#include "editor/outfit_code_wear.h"
#include "engine/image.h"
#include "game_fixture.h"
#include "outfit_code/outfit_code.h"
#include "storage/outfit_code_editor.h"
#include "storage/slot_colours.h"

namespace velnora::testing {
namespace {

std::string Shirt(const std::string& text) {
    Result<SaveData> read = DecodeSaveText(text);
    return read.Ok() ? read.value->sShirt.value_or("") : "";
}

const OutfitColours& Colours(GameController& gc) {
    return gc.GetDoll().Garments().All();
}

void Dress(Game& game, GameController& gc) {
    for (auto [c, item] : {std::pair{kTops, 4}, std::pair{kShoes, 4}, std::pair{kHairbands, 3}}) {
        gc.OnClickCategory(c);
        game.TapItem(gc, item);
    }
    SetGarmentColour(gc, kTops, 0, kSwatches[26].rgb, true);
    SetGarmentColour(gc, kTops, 1, kSwatches[12].rgb, true);
    SetGarmentColour(gc, kShoes, 0, 0x2a5d8f, true);
    SetGarmentColour(gc, kHairbands, 1, kSwatches[5].rgb, true);
    SetGarmentColour(gc, kEyes, 0, 0x2f9a5c, true);
    SetGarmentColour(gc, kMouth, 0, kSwatches[4].rgb, true);
}

void SaveIn(Game& game, GameController& gc, const std::string& slot) {
    game.OpenSaveLoad(gc);
    game.Tap(slot);
    game.Tap("ButtonSave");
}

TEST(StoredColours, ASavedOutfitKeepsItsColoursBesideAnUnchangedRecordAcrossARestart) {
    MemoryPreferences store;
    OutfitColours worn;
    {
        Game game(&store);
        GameController& gc = game.Editor();
        Dress(game, gc);
        worn = Colours(gc);
        SaveIn(game, gc, "Slot_1");
        game.Tap("ButtonSaveLoadExit");
        // The same outfit in its drawn colours writes the same record: the colours are not in it.
        for (int c : {kTops, kShoes, kHairbands, kEyes, kMouth}) ResetGarmentColours(gc, c);
        SaveIn(game, gc, "Slot_2");
        store.DiscardUnflushed();  // killed right after: both keys were in the save's flush
    }
    EXPECT_EQ(store.GetString("SaveData1", ""), store.GetString("SaveData2", "-"));
    EXPECT_TRUE(store.HasKey(SlotColoursKey(1)));
    EXPECT_FALSE(store.HasKey(SlotColoursKey(2)));

    Game again(&store);
    GameController& gc = again.Editor();
    again.OpenSaveLoad(gc);
    again.H().Frames(3);
    // The slots' previews wear the colours too: the top's main cloth on slot 1, its drawn one on slot 2.
    auto topZone = [&](int k) {
        GameObject* doll = again.Find("Slot_" + std::to_string(k))->FindChild("GO_DataDoll");
        return doll->FindChild("GO_DataPart7")->FindChild("GO_DataZone1");
    };
    EXPECT_TRUE(topZone(1)->ActiveSelf());
    const GameObject* iris =
        again.Find("Slot_1")->FindChild("GO_DataDoll")->FindChild("GO_DataPart1")->FindChild("GO_DataZone1");
    EXPECT_TRUE(iris->ActiveSelf());
    EXPECT_FLOAT_EQ(iris->GetComponent<Image>()->color.g, 0x9a / 255.0f);
    EXPECT_FLOAT_EQ(topZone(1)->GetComponent<Image>()->color.b, (kSwatches[26].rgb & 0xFF) / 255.0f);
    EXPECT_FALSE(topZone(2)->ActiveSelf());
    again.Tap("Slot_1");
    again.Tap("ButtonLoad");
    EXPECT_TRUE(Colours(gc) == worn);
    EXPECT_TRUE(gc.GetDoll().Garments().Layer(kShoes, 0)->ActiveInHierarchy());
    again.Tap("Slot_2");
    again.Tap("ButtonLoad");
    EXPECT_TRUE(Colours(gc).Drawn());
    EXPECT_FALSE(gc.GetDoll().Garments().Layer(kShoes, 0)->ActiveInHierarchy());
}

TEST(StoredColours, ADamagedEntryLosesOnlyTheColoursAndADeletedSlotTakesThemAlong) {
    MemoryPreferences store;
    Game game(&store);
    GameController& gc = game.Editor();
    Dress(game, gc);
    SaveIn(game, gc, "Slot_1");
    const std::string shirt = Shirt(store.GetString("SaveData1", ""));
    ASSERT_FALSE(shirt.empty());
    for (const char* damaged : {"", "2|H:112233,-", "1|H:11223,-", "1|H:112233", "1|Z:112233,-", "1|H:-,-",
                                "1|H:112233,-;", "1|H:112233,-;H:445566,-", "1|H:11223G,-", "1|B:112233,445566"}) {
        store.SetString(SlotColoursKey(1), damaged);
        for (int c : {kTops, kShoes, kEyes, kMouth}) ResetGarmentColours(gc, c);
        game.Tap("ButtonLoad");
        EXPECT_TRUE(Colours(gc).Drawn()) << damaged;
        EXPECT_EQ(gc.GetDoll().Worn(kTops)->GetComponent<Image>()->SpriteName(), shirt) << damaged;
    }
    game.Tap("ButtonDeleteData");
    game.Answer("GO_ButtonDeleteSave");
    EXPECT_FALSE(store.HasKey(SlotColoursKey(1)));
}

TEST(StoredColours, TheSlotsOutfitCodeWearsItsColoursOnAFreshGameAndAnOlderCodeWearsAsBefore) {
    std::string code, older;
    OutfitColours worn;
    {
        Game game;
        GameController& gc = game.Editor();
        Dress(game, gc);
        worn = Colours(gc);
        code = OutfitCodeOf(Face(gc)).value_or("");
        for (int c : {kTops, kShoes, kHairbands, kEyes, kMouth}) ResetGarmentColours(gc, c);
        older = OutfitCodeOf(Face(gc)).value_or("");
    }
    EXPECT_EQ(older.size(), kOutfitCodeLength);  // drawn colours: a code as every earlier game made
    Game fresh;
    GameController& gc = fresh.Editor();
    SetGarmentColour(gc, kBags, 0, 0x102030, true);
    ASSERT_EQ(WearOutfitCode(gc, code), WearAnswer::Worn);
    EXPECT_TRUE(Colours(gc) == worn);
    ASSERT_EQ(WearOutfitCode(gc, older), WearAnswer::Worn);
    EXPECT_TRUE(Colours(gc).Drawn());
}

}  // namespace
}  // namespace velnora::testing
