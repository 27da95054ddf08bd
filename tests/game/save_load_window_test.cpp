#include <gtest/gtest.h>

#include "engine/input_field.h"
#include "engine/text.h"
#include "game_fixture.h"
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

}  // namespace
}  // namespace velnora::testing
