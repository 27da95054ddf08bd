// Outfit codes in the editor: every catalogue item comes back from its code, the window shows and
// copies the doll's code, wearing one changes the doll and keeps the stickers, and a refused code
// changes nothing and says why.
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/outfit_code_controller.h"
#include "save_data_json.h"
#include "codec/save_record.h"
#include "outfit_code/outfit_code.h"
#include "editor/outfit_code_wear.h"
#include "storage/outfit_code_editor.h"
#include "storage/outfit_code_forge.h"
#include "storage/outfit_members.h"

namespace velnora::testing {
namespace {

std::string CodeOf(const GameController& gc) {
    const std::optional<std::string> code = OutfitCodeOf(Face(gc));
    EXPECT_TRUE(code.has_value());
    return code.value_or("");
}

// What the doll wears, as a save would store it (stickers left out).
SaveData Outfit(const GameController& gc) {
    SaveData d;
    GatherOutfit(Face(gc), d);
    return d;
}

void Wear(GameController& gc, int c, int i) {
    gc.iCurrentCategory = c;
    gc.GetWardrobe().ApplyClothes(gc.GetDoll().Worn(c), i);
}

// A table over the catalogue: each entry of every wearable category, each skin colour, each hair colour
// of each hair part and each background is put on, its code taken, something else put on, and the code
// worn: the entry is back.
TEST(OutfitCodeTest, EveryCatalogueEntryComesBackFromItsCode) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    for (int c = 0; c < kSingleCount; ++c) {
        const int n = static_cast<int>(gc.PD_Data[c].Llist.size());
        ASSERT_GT(n, 1) << c;
        for (int i = 0; i < n; ++i) {
            Wear(gc, c, i);
            const std::string code = CodeOf(gc);
            Wear(gc, c, (i + 1) % n);
            ASSERT_EQ(WearOutfitCode(gc, code), WearAnswer::Worn) << c << " " << i;
            EXPECT_EQ(gc.GetWardrobe().WornEntry(doll.Worn(c), c), std::make_pair(c, i)) << "category " << c << " entry " << i;
            EXPECT_TRUE(doll.Worn(c)->ActiveSelf()) << c << " " << i;
        }
    }
    const int backgrounds = static_cast<int>(gc.PD_Data[kBackgrounds].Llist.size());
    for (int i = 0; i < backgrounds; ++i) {
        gc.GetWardrobe().ApplyBackground(i);
        const std::string code = CodeOf(gc);
        gc.GetWardrobe().ApplyBackground((i + 1) % backgrounds);
        ASSERT_EQ(WearOutfitCode(gc, code), WearAnswer::Worn);
        EXPECT_EQ(Face(gc).GetBackgroundIndex(), i);
    }
    const int skins = static_cast<int>(gc.PD_Data[kSkinColours].Llist.size());
    const int hairs = static_cast<int>(gc.PD_Data[kHairColours].Llist.size()) / 2;
    Wear(gc, kBackHair, 0);
    Wear(gc, kHairExtension, 0);
    for (int slot = 0; slot < 4; ++slot) {
        const int count = slot == 0 ? skins : hairs + 1;
        for (int i = 0; i < count; ++i) {
            doll.SetColour(slot, i);
            const std::string code = CodeOf(gc);
            doll.SetColour(slot, (i + 1) % count);
            ASSERT_EQ(WearOutfitCode(gc, code), WearAnswer::Worn);
            EXPECT_EQ(doll.Colour(slot), i) << "colour slot " << slot;
        }
    }
}

// Everything at once and at its ends: every garment worn and mirrored, the last colours, the layer
// switches the other way round, the last background. Worn on a reset doll, the outfit is the same,
// positions included, since a code puts garments where a tap does.
TEST(OutfitCodeTest, AMirroredOutfitWithEveryLayerAndColourSwitchedComesBackWhole) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    doll.SetColour(0, static_cast<int>(gc.PD_Data[kSkinColours].Llist.size()) - 1);
    doll.SetColour(2, static_cast<int>(gc.PD_Data[kHairColours].Llist.size()) / 2);
    gc.GetTinting().ApplyColorSkin();
    gc.bMirrorToggle = true;
    for (int c = 0; c < kSingleCount; ++c)  // the one-piece would take the top and bottoms off
        if (c != kBottoms && c != kDresses) Wear(gc, c, static_cast<int>(gc.PD_Data[c].Llist.size()) - 1);
    gc.bMirrorToggle = false;
    doll.SetLayer(LayerSwitch::Shirt, 0);
    doll.SetLayer(LayerSwitch::Shoes, 1);
    doll.SetLayer(LayerSwitch::Necklace, 0);
    gc.GetWardrobe().AdjustLayer();
    gc.GetWardrobe().ApplyBackground(static_cast<int>(gc.PD_Data[kBackgrounds].Llist.size()) - 1);
    const SaveData before = Outfit(gc);
    const std::string code = CodeOf(gc);

    gc.Init();
    ASSERT_NE(Outfit(gc), before);
    ASSERT_EQ(WearOutfitCode(gc, code), WearAnswer::Worn);
    EXPECT_EQ(Outfit(gc), before);
    EXPECT_EQ(doll.Worn(kTops)->LocalScale().x, -1);
    EXPECT_LT(doll.Worn(kTops)->SiblingIndex(), doll.Worn(kBottoms)->SiblingIndex());  // the top tucked in
    EXPECT_LT(doll.Worn(kNecklaces)->SiblingIndex(), doll.Worn(kCoats)->SiblingIndex());
    EXPECT_TRUE(doll.HairLine(1)->ActiveSelf());  // tinted back hair: its line layer is up
    EXPECT_EQ(CodeOf(gc), code);
}

TEST(OutfitCodeTest, TheWindowShowsTheDollsCodeAndCopiesIt) {
    Game game;
    GameController& gc = game.Editor();
    Wear(gc, kTops, 3);
    gc.OnClickMenu();
    game.Tap("ButtonOutfitCode");
    game.H().Frames(1);
    ASSERT_TRUE(game.Shown("GO_WindowOutfitCode"));
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::OutfitCode));
    EXPECT_EQ(game.E().GetTime().timeScale, 0);
    const std::string code = CodeOf(gc);
    EXPECT_EQ(game.Find("Txt_Code")->GetComponent<Text>()->text, GroupedOutfitCode(code));

    FakeClipboard& clipboard = game.H().Backend().clipboard;
    const std::size_t mark = game.Mark();
    game.Tap("GO_ButtonCopy");
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{code});
    EXPECT_EQ(game.Find("Txt_Status")->GetComponent<Text>()->text, "Code copied.");
    EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Click"});

    // A clipboard that refuses is never reported as a copy.
    clipboard.refuse = true;
    const std::size_t again = game.Mark();
    game.Tap("GO_ButtonCopy");
    EXPECT_EQ(clipboard.copied.size(), 1u);
    EXPECT_EQ(game.Find("Txt_Status")->GetComponent<Text>()->text, "The code could not be copied.");
    EXPECT_EQ(game.SoundsSince(again), std::vector<std::string>{"Warning"});

    // The back key closes it like the other popups; time runs again.
    game.H().Back();
    game.H().RealSeconds(0.6);
    EXPECT_FALSE(game.Shown("GO_WindowOutfitCode"));
    EXPECT_FALSE(game.S().Popups().IsOpen(Popup::OutfitCode));
    EXPECT_EQ(game.E().GetTime().timeScale, 1);
}

// The field takes what the player types or pastes; Wear changes the doll, keeps every sticker, closes
// the window, and is one undo step for the whole outfit.
TEST(OutfitCodeTest, WearingATypedOrPastedCodeChangesTheDollAndKeepsTheStickers) {
    Game game;
    GameController& gc = game.Editor();
    Wear(gc, kTops, 5);
    Wear(gc, kShoes, 2);
    gc.GetWardrobe().ApplyBackground(4);
    const SaveData wanted = Outfit(gc);
    const std::string code = CodeOf(gc);
    std::string typed;  // as a person copies it down: lower case, in groups
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && i % 6 == 0) typed += '-';
        typed += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    }

    gc.Init();
    game.H().Frames(1);
    gc.iCurrentCategory = kPets;
    game.TapItem(gc, 1);
    const std::vector<GameObject*> pets = gc.Stickers(kPets)->Objects();
    ASSERT_EQ(pets.size(), 1u);
    const std::string other = CodeOf(gc);

    for (bool paste : {false, true}) {
        ASSERT_EQ(WearOutfitCode(gc, other), WearAnswer::Worn);
        gc.iCurrentCategory = kTops;
        game.TapItem(gc, 1);
        game.TapItem(gc, 2);  // the first top is now on the undo record
        ASSERT_NE(gc.GetUndoStack().Record(UndoSide::Undo), nullptr);
        const SaveData previous = Outfit(gc);
        ASSERT_NE(previous, wanted);
        gc.OnClickMenu();
        game.Tap("ButtonOutfitCode");
        game.H().Frames(1);
        if (paste) {
            game.H().Backend().clipboard.text = typed;
            game.Tap("GO_ButtonPaste");
        } else {
            game.Tap("IF_Code");
            game.H().Type(typed);
        }
        EXPECT_EQ(game.Find("IF_Code")->GetComponent<InputField>()->Value(), typed);
        game.Tap("GO_ButtonWear");
        game.H().RealSeconds(0.6);
        EXPECT_FALSE(game.Shown("GO_WindowOutfitCode")) << paste;
        EXPECT_EQ(Outfit(gc), wanted) << paste;
        EXPECT_EQ(gc.Stickers(kPets)->Objects(), pets) << paste;
        EXPECT_TRUE(pets[0]->ActiveSelf());
        // One undo step puts the whole previous outfit back, and redo the code's; the stickers stay.
        gc.OnClickUndo();
        EXPECT_EQ(Outfit(gc), previous) << paste;
        gc.OnClickRedo();
        EXPECT_EQ(Outfit(gc), wanted) << paste;
        EXPECT_EQ(gc.Stickers(kPets)->Objects(), pets) << paste;
    }
}

// A refused code leaves the doll, its stickers and the undo record as they were, keeps the window open
// with the reason in the player's language, and plays the warning.
TEST(OutfitCodeTest, ARefusedCodeChangesNothingAndSaysWhy) {
    struct Case {
        const char* language;
        std::string text;
        const char* message;
    };
    std::vector<Case> cases;
    {
        Game maker;
        GameController& gc = maker.Editor();
        Wear(gc, kTops, 4);
        const std::string code = CodeOf(gc);
        std::string damaged = code;
        damaged[20] = damaged[20] == 'A' ? 'B' : 'A';
        SaveData unknown = Outfit(gc);
        unknown.sShirt = "H9990";
        SaveData unknownColour = Outfit(gc);
        unknownColour.iColorHairBackIndex = static_cast<int>(gc.PD_Data[kHairColours].Llist.size()) / 2 + 1;
        SaveData unknownSkin = Outfit(gc);
        unknownSkin.iColorSkinIndex = static_cast<int>(gc.PD_Data[kSkinColours].Llist.size());
        SaveData unknownBackground = Outfit(gc);
        unknownBackground.iBackgroundIndex = static_cast<int>(gc.PD_Data[kBackgrounds].Llist.size());
        const char* notACode = "This is not an outfit code, or a character is wrong.";
        const char* lacks = "This code has clothes this version of the game does not have.";
        cases = {
            {"en", "", notACode},
            {"en", "my favourite outfit", notACode},
            {"en", damaged, notACode},
            {"en", code.substr(0, code.size() - 1), notACode},
            // Eyebrows left empty, the check made anew: no game writes it, and the doll keeps hers.
            {"en", Resealed(code, 5, 11, 0), notACode},
            {"en", WithVersion(code, kOutfitCodeVersion + 1), "This code was made by a newer version of the game.\nUpdate the game to wear it."},
            {"en", *EncodeOutfitCode(unknown).value, lacks},
            {"en", *EncodeOutfitCode(unknownColour).value, lacks},
            {"en", *EncodeOutfitCode(unknownSkin).value, lacks},
            {"en", *EncodeOutfitCode(unknownBackground).value, lacks},
            {"ja", damaged, "コーデコードではないか、文字がまちがっています。"},
        };
    }
    for (const Case& c : cases) {
        Game game(nullptr, c.language);
        GameController& gc = game.Editor();
        gc.iCurrentCategory = kTops;
        game.TapItem(gc, 1);
        game.TapItem(gc, 2);  // the first top is on the undo record
        gc.iCurrentCategory = kWings;
        game.TapItem(gc, 0);
        const SaveData before = Outfit(gc);
        gc.OnClickMenu();
        game.Tap("ButtonOutfitCode");
        game.H().Frames(1);
        game.Find("IF_Code")->GetComponent<InputField>()->SetValue(c.text);
        const std::size_t mark = game.Mark();
        game.Tap("GO_ButtonWear");
        game.H().RealSeconds(0.6);
        ASSERT_TRUE(game.Shown("GO_WindowOutfitCode")) << c.text;
        EXPECT_EQ(game.Find("Txt_Status")->GetComponent<Text>()->text, c.message) << c.text;
        EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Warning"}) << c.text;
        EXPECT_EQ(Outfit(gc), before) << c.text;
        EXPECT_EQ(gc.Stickers(kWings)->Objects().size(), 1u);
        EXPECT_NE(gc.GetUndoStack().Record(UndoSide::Undo), nullptr) << c.text;
    }
}

// A mirrored garment whose catalogue place is the lowest integer is put at its negation, both when
// tapped and when worn from a code: the place is negated as the editor's number, not as an int.
TEST(OutfitCodeTest, AMirroredGarmentAtTheLowestPlaceIsPutAtItsNegation) {
    Game game;
    GameController& gc = game.Editor();
    gc.PD_Data[kHairExtension].Llist[1].iXPosition = std::numeric_limits<int>::min();
    gc.OnClickCategory(kHairExtension);
    gc.OnClickMirror();
    game.TapItem(gc, 1);
    const float negated = -static_cast<float>(std::numeric_limits<int>::min());
    EXPECT_FLOAT_EQ(gc.GetDoll().Worn(kHairExtension)->LocalPosition().x, negated);
    const std::string code = CodeOf(gc);
    game.TapItem(gc, 2);
    ASSERT_EQ(WearOutfitCode(gc, code), WearAnswer::Worn);
    EXPECT_FLOAT_EQ(gc.GetDoll().Worn(kHairExtension)->LocalPosition().x, negated);
}

// The game shows for a loaded outfit the very code velnora-slots prints for that slot (its test reads
// the same file).
TEST(OutfitCodeTest, ALoadedOutfitShowsTheCodeTheSlotsToolPrints) {
    auto read = [](const std::string& name) {
        std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const Result<SaveData> record = SaveDataFromJson(read("outfit_code.json"));
    ASSERT_TRUE(record.Ok()) << record.error;
    std::string expected = read("outfit_code.code");
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    ASSERT_EQ(expected.size(), kOutfitCodeLength);

    MemoryPreferences store;
    store.SetString("SaveData0", EncodeSaveText(*record.value));
    store.Flush();
    Game game(&store);
    GameController& gc = game.Editor();
    game.OpenSaveLoad(gc);
    game.H().Seconds(1);
    game.Tap("ButtonLoad");
    game.Tap("ButtonSaveLoadExit");
    game.H().Seconds(1);
    ASSERT_EQ(Outfit(gc).sShirt, "H0251");
    gc.OnClickMenu();
    game.Tap("ButtonOutfitCode");
    game.H().Frames(1);
    EXPECT_EQ(game.Find("Txt_Code")->GetComponent<Text>()->text, GroupedOutfitCode(expected));
}

}  // namespace
}  // namespace velnora::testing
