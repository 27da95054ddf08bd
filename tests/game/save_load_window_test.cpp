#include <gtest/gtest.h>

#include "engine/input_field.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "localisation/grouped_number.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

SaveLoadController& OpenWindow(Game& game, GameController& gc) {
    gc.OnClickMenu();
    game.Tap("ButtonSaveLoad");
    game.H().Frames(1);
    return *game.E().Find("SaveLoadController")->GetComponent<SaveLoadController>();
}

// Tapping the page field selects the number shown: typing replaces it, a backspace clears it.
TEST(SaveLoadWindowTest, ThePageFieldReplacesTheNumberShown) {
    Game game;
    GameController& gc = game.Editor();
    SaveLoadController& sl = OpenWindow(game, gc);
    game.Tap("IF_Page");
    EXPECT_TRUE(sl.IF_Page->AllSelected());
    EXPECT_TRUE(game.Shown("Selection"));
    game.H().Type("999\n");
    EXPECT_EQ(sl.iCurrentPage, 998);
    EXPECT_EQ(sl.IF_Page->Value(), "999");
    game.Tap("IF_Page");
    sl.IF_Page->Backspace();
    EXPECT_EQ(sl.IF_Page->Value(), "");
    EXPECT_FALSE(game.Shown("Selection"));
    game.H().Type("12\n");
    EXPECT_EQ(sl.iCurrentPage, 11);
}

// Saving and loading each say so in the current language, and the line goes away by itself.
TEST(SaveLoadWindowTest, SavingAndLoadingAreConfirmed) {
    Game game(nullptr, "fr");
    GameController& gc = game.Editor();
    SaveLoadController& sl = OpenWindow(game, gc);
    game.Tap("ButtonSave");
    ASSERT_TRUE(game.Shown("Txt_Confirm"));
    EXPECT_EQ(sl.Txt_Confirm->text, "Tenue sauvegardée");
    game.H().RealSeconds(2);
    EXPECT_FALSE(game.Shown("Txt_Confirm"));
    game.Tap("ButtonLoad");
    ASSERT_TRUE(game.Shown("Txt_Confirm"));
    EXPECT_EQ(sl.Txt_Confirm->text, "Tenue chargée");
}

// Slot numbers are grouped with the separator of the language in use.
TEST(SaveLoadWindowTest, SlotNumbersUseTheLanguagesGroupSeparator) {
    struct Case {
        int language, number;
        std::string shown;
    };
    const Case cases[] = {{0, 2997, "2,997"}, {6, 2997, "2.997"}, {5, 1000, "1\u202F000"}, {9, 1234, "1\u00A0234"},
                          {7, 2997, "2997"},  {7, 12345, "12.345"}, {1, 999, "999"},         {42, 1000, "1,000"}};
    for (const Case& c : cases) EXPECT_EQ(GroupedNumber(c.number, c.language), c.shown) << c.language;
}

// A language changed while the game runs reaches every text at once: the save/load window's, the
// information popup's buttons and title.
TEST(SaveLoadWindowTest, TextsFollowALanguageChange) {
    Game game;
    GameController& gc = game.Editor();
    OpenWindow(game, gc);
    game.S().SetLanguage(6);
    game.H().Frames(1);
    auto label = [&](const std::string& button) {
        return game.Find(button)->FindChild("Label")->GetComponent<Text>()->text;
    };
    EXPECT_EQ(label("ButtonSave"), game.S().Text("Save"));
    EXPECT_NE(label("ButtonSave"), "Save");
    EXPECT_EQ(game.Find("SaveLoadWindow")->FindChild("Title")->GetComponent<Text>()->text, "Speichern / Laden");
    game.Tap("ButtonDeleteData");
    game.H().Frames(2);
    EXPECT_EQ(label("GO_ButtonCancel"), game.S().Text("Cancel"));
    EXPECT_NE(label("GO_ButtonCancel"), "Cancel");
    EXPECT_EQ(game.Find("GO_WindowInfo")->FindChild("Txt_Title")->GetComponent<Text>()->text, "Hinweis");
}

}  // namespace
}  // namespace velnora::testing
