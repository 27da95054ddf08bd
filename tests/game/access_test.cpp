// What a screen reader is told of each screen: the controls on it, their names, roles and states in the
// player's language, the keyboard's focus over them and the announcements of what changed.
#include <algorithm>

#include "catalogue/categories.h"
#include "editor/control_access.h"
#include "engine/slider.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

using Key = InputEvent::Key;

const RecordingReader& Reader(Game& game) {
    return game.H().Backend().reader;
}

std::vector<std::string> Descriptions(Game& game) {
    std::vector<std::string> out;
    for (const ReaderControl& c : Reader(game).Controls()) out.push_back(c.description);
    return out;
}

// How many tops the catalogue holds, as an item button says it ("Tops 4 of <n>").
std::string Tops() {
    Game game;
    return std::to_string(ItemCount(game.Editor(), kTops));
}

bool Has(Game& game, const std::string& description) {
    const auto all = Descriptions(game);
    return std::find(all.begin(), all.end(), description) != all.end();
}

// Tab until the focus is on the control read as `description`; false when a round of the screen
// never reaches it.
bool TabTo(Game& game, const std::string& description) {
    for (std::size_t i = 0; i <= Reader(game).Controls().size(); ++i) {
        if (Reader(game).FocusDescription() == description) return true;
        game.H().Key(Key::Tab);
    }
    return false;
}

void Press(Game& game) {
    game.H().Key(Key::Enter);
    game.H().RealSeconds(0.8);
}

// The screens a player meets, each opened from the editor's start (the main menu from the game's).
enum class Screen { Menu, Editor, Settings, SaveLoad, OutfitCode, Tutorial, FullScreen };

void Open(Game& game, Screen screen) {
    if (screen == Screen::Menu) {
        game.Start("02.Main");
        game.H().Frames(2);
        return;
    }
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.H().Seconds(1);
    switch (screen) {
        case Screen::Settings:
            gc.OnClickSetting();
            break;
        case Screen::SaveLoad:
            game.OpenSaveLoad(gc);
            break;
        case Screen::OutfitCode:
            gc.OnClickOutfitCode();
            break;
        case Screen::Tutorial:
            gc.OnClickTutorial();
            break;
        case Screen::FullScreen:
            game.CapturePart().OnClickFullScreen();
            break;
        default:
            break;
    }
    game.H().RealSeconds(1);
}

// Every control on every screen has a name, and in another language every one of them is read in
// that language (none is left in English).
TEST(AccessTest, EveryControlOnEveryScreenIsNamedInThePlayersLanguage) {
    for (Screen screen : {Screen::Menu, Screen::Editor, Screen::Settings, Screen::SaveLoad,
                          Screen::OutfitCode, Screen::Tutorial, Screen::FullScreen}) {
        SCOPED_TRACE(static_cast<int>(screen));
        // One game at a time: the game's shell is one of a kind.
        auto controls = [screen](const char* language) {
            Game game(nullptr, language);
            Open(game, screen);
            return Reader(game).Controls();
        };
        const auto en = controls("en");
        const auto ja = controls("ja");
        ASSERT_GE(en.size(), 3u);
        ASSERT_EQ(en.size(), ja.size());
        for (std::size_t i = 0; i < en.size(); ++i) {
            EXPECT_FALSE(en[i].name.empty()) << en[i].description;
            EXPECT_NE(en[i].name, ja[i].name) << en[i].description;
            EXPECT_NE(en[i].role, ja[i].role) << en[i].description;
        }
    }
}

// Tabs and items say where they are among their kind and which is chosen; the switches and sliders
// say their state.
TEST(AccessTest, ControlsSayTheirPlaceAndState) {
    struct Case {
        const char* language;
        Screen screen;
        std::vector<std::string> read;
    };
    const std::string tops = Tops();
    const Case cases[] = {
        {"en",
         Screen::Editor,
         {"Tops, tab, 8 of 25, selected", "Eyebrows, tab, 1 of 25", "Tops 1 of " + tops + ", button", "Undo, button"}},
        {"ja", Screen::Editor, {"トップス, タブ, 25件中8件目, 選択中", "トップス " + tops + "件中1件目, ボタン"}},
        {"en",
         Screen::Settings,
         {"Music, slider, 100%", "Reduce motion, switch, off", "Speak, switch, off", "Language, list",
          "Close, button"}},
        {"fr", Screen::Settings, {"Lecture à voix haute, interrupteur, désactivé"}},
        {"en",
         Screen::SaveLoad,
         {"Slot 1, button, selected", "Slot 2, button", "Page, text field, 1", "Save, button",
          "Next page, button"}},
        {"en", Screen::Menu, {"Play, button"}},
    };
    for (const Case& c : cases) {
        Game game(nullptr, c.language);
        Open(game, c.screen);
        for (const std::string& d : c.read) EXPECT_TRUE(Has(game, d)) << c.language << ": " << d;
    }
}

// A popup takes the whole tree: none of the editor's controls under its backdrop can be reached, its
// title is announced, and once it closes the editor's controls are back.
TEST(AccessTest, APopupHoldsTheControlsAndItsTitleIsAnnounced) {
    for (const auto& [language, title] : {std::pair{"en", "Settings"}, std::pair{"ja", "セッティング"}}) {
        Game game(nullptr, language);
        Open(game, Screen::Settings);
        EXPECT_EQ(Reader(game).Controls().size(), 6u);
        EXPECT_EQ(Reader(game).announced.back(), title);
        game.H().Back();
        game.H().RealSeconds(1);
        EXPECT_GT(Reader(game).Controls().size(), 20u);
    }
}

// Tab and Shift+Tab go round the controls in their order and wrap at both ends; the arrows step too,
// Left and Right move a slider, Enter presses a switch.
TEST(AccessTest, TheKeysMoveTheFocusInOrderAndPressWhatItIsOn) {
    MemoryPreferences store;
    Game game(&store);
    Open(game, Screen::Settings);
    const auto& controls = Reader(game).Controls();
    game.H().Key(Key::Tab);
    EXPECT_EQ(Reader(game).FocusIndex(), 0);
    game.H().Key(Key::Tab, true);
    EXPECT_EQ(Reader(game).FocusIndex(), static_cast<int>(controls.size()) - 1)
        << "Shift+Tab wraps to the last";
    game.H().Key(Key::Tab);
    EXPECT_EQ(Reader(game).FocusIndex(), 0) << "Tab wraps to the first";
    game.H().Key(Key::Down);
    EXPECT_EQ(Reader(game).FocusDescription(), "SFX, slider, 100%");
    game.H().Key(Key::Up);
    game.H().Key(Key::Left);
    game.H().Key(Key::Left);
    EXPECT_EQ(Reader(game).FocusDescription(), "Music, slider, 80%");
    EXPECT_NEAR(game.S().fMusicVolume, 0.8f, 1e-4f);

    ASSERT_TRUE(TabTo(game, "Speak, switch, off"));
    const size_t mark = game.Mark();
    game.H().Key(Key::Space);
    game.H().Frames(1);
    EXPECT_EQ(Reader(game).FocusDescription(), "Speak, switch, on");
    EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Click"});
    EXPECT_TRUE(Reader(game).speaking);
    EXPECT_TRUE(store.GetBool("Speak", false));
}

// A touch ends the keyboard's turn: the ring goes, and the next Tab starts from the first control.
TEST(AccessTest, ATouchPutsTheRingAway) {
    Game game;
    Open(game, Screen::Settings);
    game.H().Key(Key::Tab);
    game.H().Key(Key::Tab);
    const ImageRgb ringed = game.H().Screenshot();
    game.H().Tap("Txt_Title");
    game.H().Frames(1);
    EXPECT_EQ(Reader(game).FocusIndex(), -1);
    EXPECT_NE(game.H().Screenshot().pixels, ringed.pixels);
    game.H().Key(Key::Tab);
    EXPECT_EQ(Reader(game).FocusIndex(), 0);
}

// From the main menu by the keyboard alone: start, open the tops, wear one, save it to a slot and
// load it back, each step told to the reader.
TEST(AccessTest, AnOutfitIsWornSavedAndLoadedByTheKeysAlone) {
    const std::string fourth = "Tops 4 of " + Tops();
    Game game;
    game.Start("02.Main");
    game.H().Frames(2);
    ASSERT_TRUE(TabTo(game, "Play, button"));
    Press(game);
    game.H().Seconds(3);
    if (Has(game, "Close, button")) {  // the first start's tutorial
        ASSERT_TRUE(TabTo(game, "Close, button"));
        Press(game);
    }
    ASSERT_TRUE(TabTo(game, "Tops, tab, 8 of 25"));
    Press(game);
    EXPECT_EQ(Reader(game).FocusDescription(), "Tops, tab, 8 of 25, selected");
    ASSERT_TRUE(TabTo(game, fourth + ", button"));
    Press(game);
    EXPECT_EQ(Reader(game).announced.back(), "Wearing " + fourth);
    EXPECT_EQ(Reader(game).FocusDescription(), fourth + ", button, selected");

    ASSERT_TRUE(TabTo(game, "Menu, button"));
    Press(game);
    ASSERT_TRUE(TabTo(game, "Save / Load, button"));
    Press(game);
    ASSERT_TRUE(TabTo(game, "Slot 2, button"));
    Press(game);
    ASSERT_TRUE(TabTo(game, "Save, button"));
    Press(game);
    EXPECT_EQ(Reader(game).announced.back(), "Saved to slot 2");

    GameController& gc = *game.E().Find("GameController")->GetComponent<GameController>();
    gc.OnClickCategory(kTops);
    game.TapItem(gc, 0);
    ASSERT_TRUE(TabTo(game, "Load, button"));
    Press(game);
    game.H().Frames(2);
    EXPECT_EQ(Reader(game).announced.back(), "Outfit loaded");
    EXPECT_EQ(gc.GetWardrobe().WornEntry(gc.GetDoll().Worn(kTops), kTops).second, 3);
}

// An idle screen tells the reader nothing more; a key that moves the focus tells it the focus only.
TEST(AccessTest, AnIdleScreenCostsTheReaderNothing) {
    Game game;
    Open(game, Screen::Settings);
    game.H().RealSeconds(1);
    const int shows = Reader(game).shows;
    game.H().Frames(120);
    EXPECT_EQ(Reader(game).shows, shows);
    game.H().Key(Key::Tab);
    EXPECT_EQ(Reader(game).shows, shows);
    EXPECT_EQ(Reader(game).FocusIndex(), 0);
}

// The screen is read aloud when the player turns Speak on or the system asks for a screen reader.
TEST(AccessTest, SpeakingFollowsTheSwitchAndTheSystem) {
    {
        Game game;
        game.Start("02.Main");
        EXPECT_FALSE(Reader(game).speaking);
        game.S().SetSpeak(true);
        EXPECT_TRUE(Reader(game).speaking);
        EXPECT_EQ(Reader(game).language, "en");
        game.S().SetLanguage(1);
        EXPECT_EQ(Reader(game).language, "ja");
    }
    Game game;
    game.H().Backend().reader.systemWants = true;
    game.Start("02.Main");
    EXPECT_TRUE(Reader(game).speaking);
}

}  // namespace
}  // namespace velnora::testing
