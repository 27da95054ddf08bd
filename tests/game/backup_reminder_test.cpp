// A page whose store the browser may clear reminds the player to back up every five days without a
// backup; its Restore asks for the file she downloaded and offers it as a dropped backup is.
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
constexpr int kPage = 1;  // a Game's fourth argument: in a web page
const std::string kReminder =
    "Your outfits have not been backed up for five days.\n\nThis browser may delete them when space runs "
    "short. Back up all outfits, or install the game.";

bool Reminded(Game& game) {
    game.H().Frames(2);
    return game.Shown("GO_WindowInfo") && game.Editor().Info()->Txt_Info->text == kReminder;
}

void Later(Game& game, std::time_t seconds) { game.H().Backend().system.now += seconds; }

void Dismiss(Game& game) {
    game.Tap("GO_ButtonOkay");
    game.H().RealSeconds(0.6);
}

void BackUp(Game& game) {
    game.OpenSaveLoad(game.Editor());
    game.Tap("ButtonBackup");
    for (int i = 0; i < 100 && game.SaveLoad().BackupRunning(); ++i) game.H().Frames(1);
    Dismiss(game);
    game.Tap("ButtonSaveLoadExit");
    game.H().RealSeconds(0.6);
}

TEST(BackupReminderTest, AStoreTheBrowserMayClearIsRemindedAfterFiveDaysAndPersistentOnesNever) {
    const struct {
        const char* what;
        bool inPage, persistent;
        std::time_t after;
        bool reminded;
    } cases[] = {
        {"a second short of five days", true, false, 5 * kDay - 1, false},
        {"five days", true, false, 5 * kDay, true},
        {"a persistent store", true, true, 50 * kDay, false},
        {"an app", false, false, 50 * kDay, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences store;
        Game game(&store, "en", 0, c.inPage);
        game.H().Backend().page.persistent = c.persistent;
        game.Editor();
        EXPECT_FALSE(Reminded(game));  // a new player is not reminded at once
        Later(game, c.after);
        EXPECT_EQ(Reminded(game), c.reminded);
    }
}

// Dismissed, it waits five more days; a backup starts the count again, and it is remembered across
// starts of the game.
TEST(BackupReminderTest, TheReminderComesOncePerFiveDaysAndABackupResetsIt) {
    MemoryPreferences store;
    std::time_t backedUp = 0;
    {
        Game game(&store, "en", 0, kPage);
        game.Editor();
        Later(game, 5 * kDay);
        ASSERT_TRUE(Reminded(game));
        Dismiss(game);
        EXPECT_FALSE(Reminded(game));
        Later(game, 5 * kDay - 1);
        EXPECT_FALSE(Reminded(game));
        Later(game, 1);
        ASSERT_TRUE(Reminded(game));
        Dismiss(game);
        Later(game, 4 * kDay);
        BackUp(game);
        backedUp = game.H().Backend().system.now;
        Later(game, 5 * kDay - 1);
        EXPECT_FALSE(Reminded(game));
    }
    Game game(&store, "en", 0, kPage);
    game.H().Backend().system.now = backedUp + 5 * kDay - 1;
    game.Editor();
    EXPECT_FALSE(Reminded(game));
    Later(game, 1);
    EXPECT_TRUE(Reminded(game));
}

// The page's Restore opens the file chooser; the backup picked there gets the desktop's question.
TEST(BackupReminderTest, RestoreInAPageTakesTheFilePickedInTheChooser) {
    MemoryPreferences store;
    std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/full_outfit.txt", std::ios::binary);
    std::string outfit((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!outfit.empty() && (outfit.back() == '\n' || outfit.back() == '\r')) outfit.pop_back();
    store.SetString("SaveData0", outfit);
    store.SetBool("RefreshData", true);
    store.Flush();
    Game game(&store, "en", 0, kPage);
    game.OpenSaveLoad(game.Editor());
    game.Tap("ButtonBackup");
    for (int i = 0; i < 100 && game.SaveLoad().BackupRunning(); ++i) game.H().Frames(1);
    Dismiss(game);
    const auto& saved = game.H().Backend().gallery.saved;
    ASSERT_EQ(saved.size(), 1u);
    const Bytes file = game.H().Backend().files.ReadFile(saved[0].path).value_or(Bytes{});
    ASSERT_FALSE(file.empty());
    game.Tap("ButtonRestore");
    game.H().Frames(1);
    EXPECT_EQ(game.H().Backend().page.choosers, 1);
    EXPECT_FALSE(game.Shown("GO_WindowInfo"));  // no "No backup was found"
    game.H().Backend().opened.Give({"velnora-backup.txt", file});
    game.H().Frames(2);
    EXPECT_EQ(game.Editor().Info()->Txt_Info->text,
              "Outfits in this backup: 1\nSaved outfits it replaces: 1\n1\n\nRestore this backup?");
}

}  // namespace
}  // namespace velnora::testing
