/*
 * Drives the save slots end to end: a doll is dressed through the editor, kept as encoded text in
 * a preference store, then read back by decoding that text or by loading it onto a doll. The store
 * outlives each Game built on it, so a test can end one Game, drop the unflushed writes as a kill
 * would, and start another on what reached the disk. Most steps tap the windows' own buttons;
 * WriteSlot puts a prepared record straight into a slot. The last tests cover the pass that
 * lengthens older records at start, with the background worker held so that a save or a kill falls
 * inside it.
 */
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "game_fixture.h"
#include "popups/info_controller.h"
#include "codec/save_record.h"
#include "save_data_json.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

std::string InfoText(GameController& gc) { return gc.Info()->Txt_Info->text; }

// A text that does not decode is recorded as a failure and gives a default record, so the caller
// runs on. EXPECT is needed here because the ASSERT macros return without a value and do not
// compile in a function that returns one.
SaveData Decoded(const std::string& text) {
    Result<SaveData> r = DecodeSaveText(text);
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.Ok() ? *r.value : SaveData{};
}

// A doll wearing something of every kind the record keeps.
void DressUp(Game& game, GameController& gc) {
    gc.OnClickCategory(kBackHair);
    game.TapItem(gc, 2);
    gc.OnClickCategory(kTops);
    // The mirror is clicked once before the top is put on and once after it, so the top alone is
    // mirrored. The tests below count on this: bMShirt is set, and the top's preview has an x
    // scale of -1.
    gc.OnClickMirror();
    game.TapItem(gc, 1);
    gc.OnClickMirror();
    gc.OnClickCategory(kBottoms);
    game.TapItem(gc, 0);
    gc.OnClickCategory(kShoes);
    game.TapItem(gc, 1);
    gc.GetDoll().SetLayer(LayerSwitch::Shoes, 1);
    gc.AdjustLayer();
    // Colour 0 is the skin: the value 2 set here is the iColorSkinIndex that the restart test
    // reads from the record.
    gc.GetDoll().SetColour(0, 2);
    gc.GetTinting().ApplyColorSkin();
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);
    gc.OnClickCategory(kSpeechBubbles);
    game.TapItem(gc, 0);
    // back() is the bubble just added, so the text has to be set before the second bubble is
    // tapped. The record then holds two bubbles, the first with "hello there" and the second with
    // an empty text.
    gc.Stickers(kSpeechBubbles)->Objects().back()->GetComponentInChildren<InputField>()->SetValue("hello there");
    game.TapItem(gc, 1);  // a bubble left without text
    gc.OnClickCategory(kBackgrounds);
    game.TapItem(gc, 3);
}

// The editor on a preference store the test may fill first, with the save/load window's controller.
class SaveLoadTest : public ::testing::Test {
protected:
    // References into the fixture's Game, good only until the next Open or the end of the test.
    struct Editor {
        Game& game;
        GameController& gc;
        SaveLoadController& sl;
    };
    // Whatever the start should find must be in the store before this call. A second call destroys
    // the earlier Game, and the references handed out for it dangle.
    Editor Open() {
        game_.emplace(&store);
        GameController& gc = game_->Editor();
        return {*game_, gc, game_->SaveLoad()};
    }
    // Declared before game_ and so destroyed after it, as the Game is given this store's address.
    MemoryPreferences store;

private:
    // Empty until Open, so that a test can fill the store before the Game starts. Tests that need
    // restarts leave it empty and build their own Games on the store.
    std::optional<Game> game_;
};

TEST_F(SaveLoadTest, OpensOnTheRememberedSlotsPageAndClosesByButtonOrBackKey) {
    store.SetInt("CurrentData", 5);
    store.Flush();
    auto [game, gc, sl] = Open();
    game.OpenSaveLoad(gc);
    EXPECT_TRUE(gc.GetSaveLoad());
    EXPECT_TRUE(game.Shown("GO_SaveLoad"));
    EXPECT_FALSE(game.Shown("GO_MenuClothes"));
    // Slots count from 0, three to a page, while pages and labels are shown from 1. Slot 5 is on
    // page index 5 / 3 = 1, shown as "2", at position 5 % 3 = 2; that page holds slots 3 to 5,
    // labelled 4 to 6.
    EXPECT_EQ(sl.IF_Page->Value(), "2");
    EXPECT_EQ(sl.Txt_Data[0]->text, "4");
    EXPECT_EQ(sl.Txt_Data[2]->text, "6");
    EXPECT_TRUE(sl.GO_DataSelected[2]->ActiveSelf());
    EXPECT_FALSE(sl.GO_DataSelected[0]->ActiveSelf());
    game.Tap("ButtonSaveLoadExit");
    EXPECT_FALSE(gc.GetSaveLoad());
    EXPECT_FALSE(game.Shown("GO_SaveLoad"));
    EXPECT_TRUE(game.Shown("GO_MenuClothes"));
    EXPECT_FALSE(sl.GO_DataSelected[2]->ActiveSelf());

    game.OpenSaveLoad(gc);
    game.S().Popups().Open(Popup::Info);  // the back key then belongs to the information popup
    game.H().Back();
    EXPECT_TRUE(game.Shown("GO_SaveLoad"));
    game.S().Popups().Close(Popup::Info);
    game.H().Back();
    EXPECT_FALSE(game.Shown("GO_SaveLoad"));
}

TEST_F(SaveLoadTest, OpeningWithTheClothesMenuClosedSlidesItOpenFirst) {
    auto [game, gc, sl] = Open();
    gc.OnClickToggleMenu();
    game.H().Seconds(0.6);
    ASSERT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Closed);
    game.OpenSaveLoad(gc);
    EXPECT_TRUE(gc.GetSaveLoad());  // dragging is off from the start of the slide
    // The two waits bracket the slide: after 0.4 s the window is still hidden, after 0.6 s it is
    // there. A change to the length of the slide has to keep its end between them.
    game.H().Seconds(0.4);
    EXPECT_FALSE(game.Shown("GO_SaveLoad"));
    game.H().Seconds(0.2);
    EXPECT_TRUE(game.Shown("GO_SaveLoad"));
    EXPECT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Open);
    EXPECT_FALSE(game.Shown("GO_MenuClothes"));
}

TEST_F(SaveLoadTest, PagingKeepsTheSelectionAndSelectingIsStoredAtOnce) {
    auto [game, gc, sl] = Open();
    game.OpenSaveLoad(gc);
    game.Tap("Slot_1");
    EXPECT_EQ(sl.iCurrentData, 1);
    game.Tap("ButtonNext");
    // Position 1 is now slot 4, which is not the selected one, so the marker goes out though
    // iCurrentData is still 1. Paging back lights it again.
    EXPECT_FALSE(sl.GO_DataSelected[1]->ActiveSelf());
    EXPECT_EQ(sl.Txt_Data[0]->text, "4");
    game.Tap("ButtonBefore");
    EXPECT_TRUE(sl.GO_DataSelected[1]->ActiveSelf());
    game.Tap("ButtonBefore");  // the first page stays
    EXPECT_EQ(sl.IF_Page->Value(), "1");
    // Dropping the unflushed writes shows that the tap itself flushed the selection: a value
    // merely set would be lost here and read as -1.
    store.DiscardUnflushed();
    EXPECT_EQ(store.GetInt("CurrentData", -1), 1);

    // Page 334 begins at slot 333 * 3 = 999, labelled one higher and with a thousands separator as
    // "1,000". Page 999 begins at slot 2994, labelled "2,995", so the last label of all is 2,997.
    sl.IF_Page->SetValue("334");
    sl.CallbackSearchPage();
    EXPECT_EQ(sl.Txt_Data[0]->text, "1,000");
    EXPECT_EQ(sl.Txt_Data[2]->text, "1,002");
    sl.IF_Page->SetValue("999");
    sl.CallbackSearchPage();
    EXPECT_EQ(sl.Txt_Data[0]->text, "2,995");
    EXPECT_EQ(sl.Txt_Data[2]->text, "2,997");
    game.Tap("ButtonNext");  // the last page stays
    EXPECT_EQ(sl.IF_Page->Value(), "999");
    EXPECT_EQ(sl.iCurrentData, 1);
}

TEST_F(SaveLoadTest, SavingAfterPagingAwayWritesTheSelectedSlotAndBringsItsPageBack) {
    auto [game, gc, sl] = Open();
    game.OpenSaveLoad(gc);
    game.Tap("Slot_1");
    game.Tap("ButtonNext");
    game.Tap("ButtonNext");
    game.Tap("ButtonSave");
    EXPECT_NE(store.GetString("SaveData1", "empty"), "empty");
    // Two pages on, position 1 shows slot 2 * 3 + 1 = 7. Its key must stay absent: the save goes
    // by the selected slot and not by the page in view.
    EXPECT_FALSE(store.HasKey("SaveData7"));
    EXPECT_EQ(sl.IF_Page->Value(), "1");
    EXPECT_TRUE(sl.GO_DataSelected[1]->ActiveSelf());
    EXPECT_FALSE(sl.GO_DataEmpty[1]->ActiveSelf());
}

TEST_F(SaveLoadTest, PageSearchRefusesWhatIsNotAPageNumber) {
    auto [game, gc, sl] = Open();
    game.OpenSaveLoad(gc);
    game.Tap("ButtonNext");
    // The values just outside 1 to 999, no text at all, digits followed by a letter, a negative
    // number, and one too large for a 32-bit int. Each must put the field back to the page in
    // view.
    for (const char* typed : {"0", "1000", "", "2x", "-3", "99999999999"}) {
        sl.IF_Page->SetValue(typed);
        sl.CallbackSearchPage();
        EXPECT_EQ(sl.IF_Page->Value(), "2") << typed;
        // iCurrentPage counts from 0, so page index 1 goes with the "2" in the field.
        EXPECT_EQ(sl.iCurrentPage, 1) << typed;
        EXPECT_EQ(InfoText(gc), "Please enter a number between 1 and 999.") << typed;
        game.Answer("GO_ButtonOkay");
    }
}

TEST_F(SaveLoadTest, ASavedOutfitSurvivesARestartAndLoadsBackExactly) {
    std::string saved;
    {
        Game game(&store);
        GameController& gc = game.Editor();
        DressUp(game, gc);
        game.OpenSaveLoad(gc);
        game.Tap("Slot_1");
        game.Tap("ButtonSave");
        saved = store.GetString("SaveData1", "empty");
        ASSERT_NE(saved, "empty");
        EXPECT_FALSE(game.SaveLoad().GO_DataEmpty[1]->ActiveSelf());
        store.DiscardUnflushed();  // killed right after saving
    }
    const SaveData record = Decoded(saved);
    EXPECT_EQ(record.iCountSpeechBubble, 2);
    EXPECT_EQ(record.sSpeechBubbleText->at(0), "hello there");
    // A bubble without text is stored as an empty string, which differs from an unused entry: that
    // one has no value at all.
    EXPECT_EQ(record.sSpeechBubbleText->at(1), "");
    // "none" stands for a part that is not worn.
    EXPECT_EQ(record.sFaceAdorment, "none");
    EXPECT_TRUE(record.bMShirt);
    EXPECT_EQ(record.iLayerShoes, 1);
    EXPECT_EQ(record.iColorSkinIndex, 2);
    EXPECT_EQ(record.iBackgroundIndex, 3);
    // The sticker arrays are stored at their full length of 300 however few stickers the doll has;
    // the counts tell how many are in use.
    EXPECT_EQ(record.sEtcFront->size(), 300u);

    Game again(&store);
    GameController& gc = again.Editor();
    EXPECT_EQ(again.S().GetCurrentData(), 1);
    // The second start must leave the stored text as it is, character for character.
    EXPECT_EQ(store.GetString("SaveData1", ""), saved);
    again.OpenSaveLoad(gc);
    again.Tap("ButtonLoad");
    EXPECT_TRUE(again.Shown("GO_SaveLoad"));  // the window stays open after a load
    ASSERT_EQ(gc.Stickers(kSpeechBubbles)->Objects().size(), 2u);
    EXPECT_EQ(gc.Stickers(kSpeechBubbles)->Objects()[0]->GetComponentInChildren<InputField>()->Value(), "hello there");
    EXPECT_TRUE(gc.GetDoll().Mirror(kTops));
    EXPECT_EQ(gc.GetBackgroundIndex(), 3);
    // Saving the loaded doll again writes the same record.
    again.Tap("Slot_2");
    // Slot 2 is still empty, so the save goes through without the overwrite question. Comparing
    // whole records then catches any member that the load failed to put back on the doll.
    again.Tap("ButtonSave");
    EXPECT_EQ(Decoded(store.GetString("SaveData2", "empty")), record);
}

TEST_F(SaveLoadTest, SavingOverAnOutfitAsksFirstAndLeavesNoTraceOfRemovedStickers) {
    auto [game, gc, sl] = Open();
    DressUp(game, gc);
    game.OpenSaveLoad(gc);
    game.Tap("ButtonSave");
    const std::string first = store.GetString("SaveData0", "empty");
    game.Tap("ButtonSaveLoadExit");
    gc.OnClickCategory(kSpeechBubbles);
    // This clears the pets as well as the speech bubbles, though only the bubbles' category is
    // open: both counts are 0 in the second record.
    gc.InitMultiItems();
    game.H().Frames(1);
    game.OpenSaveLoad(gc);
    game.Tap("ButtonSave");
    EXPECT_EQ(InfoText(gc), "Saved data already exists.\nDo you want to overwrite it?");
    game.Answer("GO_ButtonCancel");
    // Cancelling must leave the stored text untouched, so it is compared whole with the first
    // save.
    EXPECT_EQ(store.GetString("SaveData0", ""), first);
    game.Tap("ButtonSave");
    game.Answer("GO_ButtonOverwrite");
    const SaveData second = Decoded(store.GetString("SaveData0", "empty"));
    EXPECT_EQ(second.iCountSpeechBubble, 0);
    EXPECT_EQ(second.iCountPet, 0);
    // A lower count is not enough: the entries themselves go back to no value and the coordinates
    // to 0, so the old bubble's text does not linger in the slot.
    EXPECT_FALSE(second.sSpeechBubble->at(0).has_value());
    EXPECT_FALSE(second.sSpeechBubbleText->at(0).has_value());
    EXPECT_EQ(second.iSpeechBubbleX->at(0), 0);
}

TEST_F(SaveLoadTest, LoadingAnEmptySlotSaysSoAndChangesNothing) {
    auto [game, gc, sl] = Open();
    DressUp(game, gc);
    game.OpenSaveLoad(gc);
    game.Tap("ButtonLoad");
    EXPECT_EQ(InfoText(gc), "Saved data does not exist.");
    // Both bubbles and the back hair from DressUp are still there: the refusal comes before
    // anything is taken off the doll.
    EXPECT_EQ(gc.Stickers(kSpeechBubbles)->Objects().size(), 2u);
    EXPECT_TRUE(gc.GetDoll().Worn(kBackHair)->ActiveSelf());
}

TEST_F(SaveLoadTest, LoadingReplacesStickersHidesAbsentPartsAndSplitsTheBottomsMirror) {
    auto [game, gc, sl] = Open();
    const Doll& doll = gc.GetDoll();
    DressUp(game, gc);
    SaveData d;
    // Sizes the sticker arrays, so it must come before their entries are written below.
    d.InitItems(gc.GetMaxItemCount());
    d.sEyebrow = "A0000";
    d.sEye = "B0000";
    d.sMouth = "C0000";
    d.sHairFront = "E0000O";
    // DressUp has put on a back hair, a top and shoes. With "none" in the record the load must
    // take them off and not just skip them.
    for (NullableString* s : {&d.sHairBack, &d.sFaceAdorment, &d.sHairAdd, &d.sShirt, &d.sPose, &d.sSocks, &d.sShoes,
                              &d.sAccGlass, &d.sAccHairband, &d.sAccNecklace, &d.sAccEarring, &d.sAccBag})
        *s = "none";
    // sPants can name a garment from either bottoms list, and bMPants is the one mirror flag for
    // both. The load finds the list that holds the code and sets that list's flag: here kTrousers
    // is mirrored and kBottoms is not, while the part worn is found under kBottoms.
    d.sPants = gc.PD_Data[kTrousers].Llist[0].sCode;
    d.bMPants = true;
    d.iCountPet = 2;  // each loaded pet faces its own way
    (*d.sPet)[0] = (*d.sPet)[1] = gc.PD_Data[kPets].Llist[1].sCode;
    (*d.iPetX)[0] = 40;
    (*d.iPetY)[0] = -25;
    (*d.bMPet)[0] = true;
    d.iCountFont = 5;  // a count with no entries behind it loads no text label
    d.sFont->resize(0);
    // Puts the record into the slot directly, since the editor itself would not produce one whose
    // count and arrays disagree.
    sl.WriteSlot(0, EncodeSaveText(d));
    game.OpenSaveLoad(gc);
    game.Tap("ButtonLoad");
    EXPECT_FALSE(doll.Worn(kBackHair)->ActiveSelf());
    EXPECT_FALSE(doll.Worn(kTops)->ActiveSelf());
    EXPECT_TRUE(doll.Worn(kBottoms)->ActiveSelf());
    EXPECT_TRUE(doll.Mirror(kTrousers));
    EXPECT_FALSE(doll.Mirror(kBottoms));
    EXPECT_TRUE(gc.Stickers(kSpeechBubbles)->Objects().empty());
    EXPECT_TRUE(gc.Stickers(kTextLabels)->Objects().empty());
    const StickerLayer& pets = *gc.Stickers(kPets);
    ASSERT_EQ(pets.Count(), 2);
    EXPECT_FLOAT_EQ(pets.Objects()[0]->LocalPosition().x, 40);
    EXPECT_FLOAT_EQ(pets.Objects()[0]->LocalPosition().y, -25);
    EXPECT_FLOAT_EQ(pets.Objects()[0]->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(pets.Objects()[1]->LocalScale().x, 1);
    // Just the first pet's flag was set in the record. The flags list and the x scales of -1 and 1
    // must agree, pet by pet.
    EXPECT_EQ(pets.Mirrors(), (std::vector<bool>{true, false}));
    // Bottoms of the first list: its flag is the mirrored one, the second list's is cleared.
    d.sPants = gc.PD_Data[kBottoms].Llist[0].sCode;
    // The same record with a code from the other list, loaded over the trousers. The flag left
    // from the first load must be cleared, or both lists would count as mirrored.
    sl.WriteSlot(0, EncodeSaveText(d));
    game.Tap("ButtonLoad");
    EXPECT_TRUE(doll.Mirror(kBottoms));
    EXPECT_FALSE(doll.Mirror(kTrousers));
    EXPECT_FLOAT_EQ(doll.Worn(kBottoms)->LocalScale().x, -1);
}

// Every garment member of a stored record goes onto its own part: each at its own place (no two
// members of the fixture share a coordinate), with its own mirror flag, showing its own entry (a hair
// by its first five characters, the name under which the catalogue lists it).
TEST_F(SaveLoadTest, AStoredOutfitPutsEveryGarmentMemberOnItsOwnPart) {
    // The fixture is kept as JSON and encoded to the stored form below, so this test also takes a
    // record through both codecs.
    std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/outfit_code.json");
    std::stringstream json;
    json << in.rdbuf();
    const Result<SaveData> record = SaveDataFromJson(json.str());
    ASSERT_TRUE(record.Ok()) << record.error;
    store.SetString("SaveData0", EncodeSaveText(*record.value));
    store.Flush();
    auto [game, gc, sl] = Open();
    game.OpenSaveLoad(gc);
    game.Tap("ButtonLoad");
    // One garment as the fixture stores it: its category, the start of its catalogue code, its
    // place and whether it is mirrored.
    struct Worn {
        int c;
        const char* code;
        float x, y;
        bool mirrored;
    };
    const Worn cases[] = {
        {kEyebrows, "A0121", 17, 218, false},   {kEyes, "B0050", -24, 177, false},
        {kMouth, "C0121", 31, 136, false},      {kFaceDecoration, "D0071D", 10, 259, true},
        {kFrontHair, "E0171", 59, -28, false},  {kBackHair, "F0020", -3, 300, false},
        {kHairExtension, "G0010", -66, -69, true}, {kTops, "H0251", 38, 95, true},
        {kTrousers, "J0030", -45, 54, false},   {kCoats, "K0141H", 52, 13, false},
        {kSocks, "L0020", 73, -110, false},     {kShoes, "M0131", 80, -151, false},
        {kNecklaces, "N0030", 101, -274, false}, {kEarrings, "O0141", -108, -315, false},
        {kBags, "P0040", 115, -356, false},     {kHairbands, "Q0020", 94, -233, true},
        {kGlasses, "R0010", -87, -192, false},
    };
    for (const Worn& w : cases) {
        GameObject* part = gc.GetDoll().Worn(w.c);
        ASSERT_TRUE(part->ActiveSelf()) << w.code;
        EXPECT_FLOAT_EQ(part->LocalPosition().x, w.x) << w.code;
        EXPECT_FLOAT_EQ(part->LocalPosition().y, w.y) << w.code;
        EXPECT_FLOAT_EQ(part->LocalScale().x, w.mirrored ? -1 : 1) << w.code;
        EXPECT_EQ(gc.GetDoll().Mirror(w.c), w.mirrored) << w.code;
        // Both results are asserted before they index PD_Data, as a negative index would read
        // outside the list. The list matters for the trousers, which must be found in their own
        // list and not in that of the bottoms.
        const auto [list, index] = gc.WornEntry(part, w.c);
        ASSERT_EQ(list, w.c) << w.code;
        ASSERT_GE(index, 0) << w.code;
        // The comparison covers as many characters as the table gives: "E0171" checks five and
        // leaves a suffix open, "K0141H" checks all six.
        EXPECT_EQ(gc.PD_Data[list].Llist[index].sCode.substr(0, std::strlen(w.code)), w.code);
    }
    // The stored layer switches order the doll, not the editor's earlier ones: the top tucked in, the
    // shoes over the bottoms, the necklace under the coat.
    auto depth = [&gc](int c) { return gc.GetDoll().Worn(c)->SiblingIndex(); };
    // A lower sibling index lies further back, so a tucked-in top comes before the trousers.
    EXPECT_LT(depth(kTops), depth(kTrousers));
    EXPECT_GT(depth(kShoes), depth(kTrousers));
    EXPECT_LT(depth(kNecklaces), depth(kCoats));
}

TEST_F(SaveLoadTest, PreviewsShowTheStoredGarmentsAtTheirCataloguePlaceOrTheBareDoll) {
    auto [game, gc, sl] = Open();
    DressUp(game, gc);
    game.OpenSaveLoad(gc);
    GameObject* doll = sl.GO_DataDoll[0];
    // Preview parts go by number. Those used in this test are 0 the eyebrows, 4 the front hair, 5
    // the back hair, 7 the top, 8 the bottoms, 10 the socks and 11 the shoes.
    GameObject* shirt = doll->FindChild("GO_DataPart7");
    GameObject* backHair = doll->FindChild("GO_DataPart5");
    EXPECT_FALSE(shirt->ActiveSelf());  // an empty slot shows the bare doll
    EXPECT_TRUE(sl.GO_DataEmpty[0]->ActiveSelf());
    game.Tap("ButtonSave");
    EXPECT_FALSE(sl.GO_DataEmpty[0]->ActiveSelf());
    ASSERT_TRUE(shirt->ActiveSelf());
    EXPECT_TRUE(backHair->ActiveSelf());
    EXPECT_FALSE(doll->FindChild("GO_DataPart3")->ActiveSelf());
    const Contents& e = gc.PD_Data[kTops].Llist[1];
    // DressUp put this top on mirrored, so the preview reflects its place along with its picture:
    // an entry at x 10 would stand at -10 with an x scale of -1.
    EXPECT_FLOAT_EQ(shirt->LocalPosition().x, static_cast<float>(-e.iXPosition));
    EXPECT_FLOAT_EQ(shirt->LocalScale().x, -1);
    EXPECT_EQ(shirt->GetComponent<Image>()->SpriteName(), e.sCode);
    // The preview wears the editor's body, tinted with the stored skin colour.
    const Image* body = doll->FindChild("GO_DataBodyBase")->GetComponent<Image>();
    ASSERT_NE(body->sprite, nullptr);
    EXPECT_EQ(body->sprite, gc.GetDoll().Body()->GetComponent<Image>()->sprite);
    EXPECT_EQ(body->color, gc.GetDoll().Skin()->color);
    auto depth = [](GameObject* d, int part) { return d->FindChild("GO_DataPart" + std::to_string(part))->SiblingIndex(); };
    SaveData layered = Decoded(sl.SlotText(0));
    // A switch of 1 puts its garment over the bottoms, 0 under them. The mixed pairs show that the
    // top and the shoes are ordered independently of each other.
    for (auto [shirtSwitch, shoesSwitch] : {std::pair{1, 1}, {0, 1}, {1, 0}}) {
        layered.iLayerShirt = shirtSwitch;
        layered.iLayerShoes = shoesSwitch;
        sl.WriteSlot(1, EncodeSaveText(layered));
        // WriteSlot changes the stored text; LoadSlot then redraws the preview from it, so the
        // checks below need both, in this order.
        sl.LoadSlot(1, 1);
        GameObject* other = sl.GO_DataDoll[1];
        EXPECT_EQ(depth(other, 7) > depth(other, 8), shirtSwitch == 1) << shirtSwitch << shoesSwitch;
        EXPECT_EQ(depth(other, 11) > depth(other, 8), shoesSwitch == 1) << shirtSwitch << shoesSwitch;
        EXPECT_GT(depth(other, 8), depth(other, 10));  // the socks stay under the bottoms
    }
    // A coloured front hair shows its tinted pictures; a hair left uncoloured its own picture.
    SaveData coloured = Decoded(sl.SlotText(0));
    coloured.iColorHairFrontIndex = 2;
    sl.WriteSlot(1, EncodeSaveText(coloured));
    sl.LoadSlot(1, 1);
    GameObject* front = sl.GO_DataDoll[1]->FindChild("GO_DataPart4");
    // The picture is named by the first five characters of the code plus "B", so a stored "E0000O"
    // would show "E0000B", tinted with the hair colour.
    const std::string stem = coloured.sHairFront->substr(0, 5);
    EXPECT_EQ(front->GetComponent<Image>()->SpriteName(), stem + "B");
    Color tint;
    // Hair colour 2 takes palette entry 2 for the hair and entry 3 for its line. The parse is
    // asserted because a tint that was not filled in would make the comparison meaningless.
    ASSERT_TRUE(ui::ParseHtmlColor(gc.GetTinting().GetColorHairCode(2), &tint));
    EXPECT_EQ(front->GetComponent<Image>()->color, tint);
    // Its line takes the colour's second palette entry.
    const GameObject* line = front->FindChild("GO_DataHairLine");
    EXPECT_TRUE(line->ActiveSelf());
    ASSERT_TRUE(ui::ParseHtmlColor(gc.GetTinting().GetColorHairCode(3), &tint));
    EXPECT_EQ(line->GetComponent<Image>()->color, tint);
    // Slot 0 still holds the uncoloured hair, so its line stays hidden.
    EXPECT_FALSE(doll->FindChild("GO_DataPart4")->FindChild("GO_DataHairLine")->ActiveSelf());
    // Slot 0 is still the selected one, although slot 1 was written and redrawn in between.
    game.Tap("ButtonDeleteData");
    game.Answer("GO_ButtonDeleteSave");
    EXPECT_FALSE(shirt->ActiveSelf());
    EXPECT_FALSE(backHair->ActiveSelf());
    // The deleted slot's preview falls back to the bare doll with its default eyebrows,
    // unmirrored.
    EXPECT_EQ(doll->FindChild("GO_DataPart0")->GetComponent<Image>()->SpriteName(), "A0000");
    EXPECT_FLOAT_EQ(doll->FindChild("GO_DataPart0")->LocalScale().x, 1);
}

TEST_F(SaveLoadTest, DeleteAsksAndWritesTheEmptySlotToDiskAtOnce) {
    auto [game, gc, sl] = Open();
    game.OpenSaveLoad(gc);
    game.Tap("ButtonSave");
    // Puts the saved outfit on disk first. If the delete did not flush by itself, the discard
    // below would bring that outfit back and the test would fail.
    store.Flush();
    game.Tap("ButtonDeleteData");
    EXPECT_EQ(InfoText(gc), "Are you sure you want to delete the data?");
    game.Answer("GO_ButtonCancel");
    EXPECT_NE(store.GetString("SaveData0", "empty"), "empty");
    game.Tap("ButtonDeleteData");
    game.Answer("GO_ButtonDeleteSave");
    store.DiscardUnflushed();
    // Deleting stores the word "empty" and keeps the key; with the key gone, this read would give
    // the "" default.
    EXPECT_EQ(store.GetString("SaveData0", ""), "empty");
    EXPECT_EQ(sl.SlotText(0), "empty");
    EXPECT_TRUE(sl.GO_DataEmpty[0]->ActiveSelf());
}

// A record as an older store kept it: short sticker arrays and a speech bubble with its text.
SaveData OlderRecord() {
    SaveData d;
    // Arrays of two entries, against the 300 of a refreshed record. Later tests tell by this
    // length whether the pass has reached a slot.
    d.InitItems(2);
    d.sEyebrow = "A0000";
    d.sEye = "B0000";
    d.sMouth = "C0000";
    d.sHairFront = "E0000O";
    d.sShirt = "H0010S";
    d.iShirtX = -12;
    d.iCountSpeechBubble = 1;
    (*d.sSpeechBubble)[0] = "V0000";
    (*d.sSpeechBubbleText)[0] = "keep me";
    (*d.iSpeechBubbleX)[0] = 33;
    return d;
}

TEST_F(SaveLoadTest, TheOneTimeRefreshLengthensRecordsKeepsTextsAndSetsUnreadableSlotsAside) {
    store.SetString("SaveData2", EncodeSaveText(OlderRecord()));
    store.SetString("SaveData4", "not a record");
    store.Flush();
    {
        Game game(&store);
        GameController& gc = game.Editor();
        SaveData refreshed = Decoded(store.GetString("SaveData2", "empty"));
        EXPECT_EQ(refreshed.sSpeechBubble->size(), 300u);
        EXPECT_EQ(refreshed.bMFont->size(), 300u);
        EXPECT_FALSE(refreshed.sEtcFront->at(299).has_value());
        // What the pass should produce: the garments carry over, the arrays are set up at 300, and
        // the one bubble is put back at index 0 with its text and place.
        SaveData expected = OlderRecord();
        expected.InitItems(300);
        (*expected.sSpeechBubble)[0] = "V0000";
        (*expected.sSpeechBubbleText)[0] = "keep me";
        (*expected.iSpeechBubbleX)[0] = 33;
        EXPECT_EQ(refreshed, expected);
        EXPECT_EQ(store.GetString("SaveData4", ""), "not a record");
        // Slot 3 had no key, and the pass must not create one.
        EXPECT_FALSE(store.HasKey("SaveData3"));
        // The pass counts as done even though slot 4 could not be read.
        EXPECT_TRUE(store.GetBool("RefreshData", false));

        // The unreadable slot is shown as such, cannot be loaded and is only replaced when confirmed.
        game.S().SetCurrentData(4);
        SaveLoadController& sl = game.SaveLoad();
        DressUp(game, gc);
        game.OpenSaveLoad(gc);
        // Slot 4 is at position 4 % 3 = 1 of its page. Position 0 is slot 3, which is empty but
        // not damaged.
        EXPECT_TRUE(sl.Txt_DataDamaged[1]->Owner()->ActiveSelf());
        EXPECT_FALSE(sl.Txt_DataDamaged[0]->Owner()->ActiveSelf());
        game.Tap("ButtonLoad");
        // The two bubbles are DressUp's own: the refused load has left the doll alone.
        EXPECT_EQ(gc.Stickers(kSpeechBubbles)->Objects().size(), 2u);
        EXPECT_EQ(InfoText(gc), "The saved data cannot be read. It is kept as it is.");
        game.Answer("GO_ButtonOkay");
        game.Tap("ButtonSave");
        game.Answer("GO_ButtonCancel");
        EXPECT_EQ(store.GetString("SaveData4", ""), "not a record");
    }
    // Once done, the pass never runs again.
    const std::string later = EncodeSaveText(OlderRecord());
    // A short record stored after the pass shows whether it runs again: a second run would
    // lengthen it to 300 entries and change the text.
    store.SetString("SaveData2", later);
    store.Flush();
    Game again(&store);
    again.Editor();
    EXPECT_EQ(store.GetString("SaveData2", ""), later);
}

// The pass works a batch at a time on the worker, the editor running meanwhile. Killed at any stage (before
// its first batch, with a batch handed to the worker and not yet written, midway), it leaves every slot
// either as it was or rewritten, loses no text, and finishes at the next start.
TEST(SaveLoadRefreshTest, ARefreshKilledAtAnyStageLosesNothingAndFinishesAtTheNextStart) {
    // With 24 slots in a batch this makes 480 records, placed in slots 0, 2, 4 and so on up to
    // 958. That is long enough for a kill to fall partway through.
    constexpr int kSlots = SaveLoadController::kRefreshBatch * 20;
    struct Stage {
        const char* name;
        bool holdFromStart;  // the worker never gets to the first batch
        bool holdMidway;     // a batch waits on the worker when the kill comes
    };
    const Stage stages[] = {{"before the first batch", true, false},
                            {"with a batch on the worker", false, true},
                            {"midway", false, false}};
    const std::string older = EncodeSaveText(OlderRecord());
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        MemoryPreferences store;
        for (int j = 0; j < kSlots; ++j) store.SetString(SlotKey(j * 2), older);  // every other slot
        store.SetString(SlotKey(1), "not a record");
        // Makes the older records the state on disk, to which each kill falls back.
        store.Flush();
        {
            Game game(&store);
            // Set before the start, so that in the first stage no batch gets through. In the other
            // stages the worker runs freely from here.
            game.E().Background().Hold(stage.holdFromStart);
            game.Start("04.Game");
            if (stage.holdMidway) {
                // Held only now, after some batches have gone through. Two frames hand over the
                // next one, and a single waiting job shows that no second batch is sent while the
                // first is out.
                game.E().Background().Hold(true);
                game.H().Frames(2);
                ASSERT_EQ(game.E().Background().Waiting(), 1u);
            }
            // Makes sure that the kill falls inside the pass; on a finished one the checks below
            // would prove nothing.
            ASSERT_TRUE(game.SaveLoad().RefreshRunning());
            store.DiscardUnflushed();  // killed: nothing after the last flush reaches the disk
        }
        // Takes a slot number, so the loops pass j * 2. A length of 2 means an untouched record,
        // 300 a rewritten one.
        const auto lengthOf = [&store](int j) { return Decoded(store.GetString(SlotKey(j), "")).sSpeechBubble->size(); };
        int rewritten = 0;
        for (int j = 0; j < kSlots; ++j) {
            const SaveData kept = Decoded(store.GetString(SlotKey(j * 2), ""));
            ASSERT_EQ((*kept.sSpeechBubbleText)[0], "keep me") << j;
            rewritten += lengthOf(j * 2) == 300u;
            // Each rewritten slot needs the stored slot before it rewritten too, so the finished
            // ones form an unbroken run from slot 0 and the kill leaves no gap.
            if (j > 0 && lengthOf(j * 2) == 300u) {
                ASSERT_EQ(lengthOf(j * 2 - 2), 300u) << "slots are refreshed in order";
            }
        }
        if (stage.holdFromStart) {
            EXPECT_EQ(rewritten, 0);
        } else {
            EXPECT_GT(rewritten, 0);
            EXPECT_LT(rewritten, kSlots);
        }
        // The flag must wait for the end of the pass. Set any earlier, it would make the next
        // start skip the slots that are still short.
        EXPECT_FALSE(store.GetBool("RefreshData", false));

        // Starts on the half-finished store, where rewritten and older records stand side by side;
        // all must end at 300 entries with their text kept.
        Game again(&store);
        again.Editor();
        again.H().Frames(20);  // a batch a frame
        EXPECT_FALSE(again.SaveLoad().RefreshRunning());
        EXPECT_TRUE(store.GetBool("RefreshData", false));
        for (int j = 0; j < kSlots; ++j) {
            ASSERT_EQ(lengthOf(j * 2), 300u) << j;
            ASSERT_EQ((*Decoded(store.GetString(SlotKey(j * 2), "")).sSpeechBubbleText)[0], "keep me") << j;
        }
        EXPECT_EQ(store.GetString(SlotKey(1), ""), "not a record");
        EXPECT_FALSE(store.HasKey(SlotKey(3)));
    }
}

// A save into a slot whose batch waits on the worker is written at once and stays the player's outfit
// when the batch and the rest of the pass have run.
TEST_F(SaveLoadTest, ASaveMadeWhileTheRefreshRunsIsKept) {
    const std::string older = EncodeSaveText(OlderRecord());
    // Four batches of 24, slots 0 to 95, so that three are still to come after the held one.
    for (int j = 0; j < SaveLoadController::kRefreshBatch * 4; ++j) store.SetString(SlotKey(j), older);
    store.Flush();
    Game game(&store);
    game.E().Background().Hold(true);  // the first batch, slots 0 to 23, waits on the worker
    GameController& gc = game.Editor();
    SaveLoadController& sl = game.SaveLoad();
    ASSERT_TRUE(sl.RefreshRunning());
    DressUp(game, gc);
    // Slot 1 belongs to the batch that is waiting, so the save and the batch compete for the same
    // slot.
    game.S().SetCurrentData(1);
    game.OpenSaveLoad(gc);
    game.Tap("ButtonSave");
    game.Answer("GO_ButtonOverwrite");
    const std::string saved = store.GetString(SlotKey(1), "");
    // Nothing may be left pending for the slot: the save reaches the disk without waiting for the
    // pass.
    ASSERT_FALSE(store.IsPending(SlotKey(1)));
    EXPECT_EQ((*Decoded(saved).sSpeechBubbleText)[0], "hello there");
    // The batch now runs. If its result for slot 1 came from the older record and were written,
    // the text would read "keep me" and no longer "hello there".
    game.E().Background().Hold(false);
    game.H().Frames(10);
    ASSERT_FALSE(sl.RefreshRunning());
    EXPECT_TRUE(store.GetBool("RefreshData", false));
    EXPECT_EQ(Decoded(store.GetString(SlotKey(1), "")), Decoded(saved));
    EXPECT_EQ((*Decoded(store.GetString(SlotKey(1), "")).sSpeechBubbleText)[0], "hello there");
    // The first and the last slot are both lengthened, so the save neither stopped the held batch
    // nor the ones after it.
    EXPECT_EQ(Decoded(store.GetString(SlotKey(0), "")).sSpeechBubble->size(), 300u);
    EXPECT_EQ(Decoded(store.GetString(SlotKey(SaveLoadController::kRefreshBatch * 4 - 1), "")).sSpeechBubble->size(), 300u);
}

TEST_F(SaveLoadTest, EitherRefreshFlagLeavesStoredOutfitsAsTheyAre) {
    for (const char* flag : {"RefreshData", "DataRefresh"}) {
        // A new store for each flag, hiding the fixture's, so that each flag is tried without the
        // other. Either one must keep the pass from running, and the short record stays as it was
        // written.
        MemoryPreferences store;
        const std::string text = EncodeSaveText(OlderRecord());
        store.SetString("SaveData0", text);
        store.SetBool(flag, true);
        store.Flush();
        Game game(&store);
        game.Editor();
        EXPECT_EQ(store.GetString("SaveData0", ""), text) << flag;
    }
}

}  // namespace
}  // namespace velnora::testing
