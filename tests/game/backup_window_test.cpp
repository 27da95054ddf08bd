// Backing up every outfit from the save/load window, and restoring a backup: what it holds and what it
// replaces are told before anything is written, and a damaged backup restores what is sound.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "backup/backup.h"
#include "codec/save_record.h"
#include "codec/slot_colours_text.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/" + name, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

const std::string kColours = "1|h:102030,-";

// A store with two outfits (the second in colours, with a companion no part of the game knows yet) and
// a setting.
void Fill(MemoryPreferences& store) {
    store.SetString("SaveData0", Fixture("full_outfit.txt"));
    store.SetString("SaveData7", Fixture("max_stickers.txt"));
    store.SetString(SlotColoursKey(7), kColours);
    store.SetString("SaveLater7", "kept\nas it is");
    store.SetInt("BGMVolume", 3);
    store.SetBool("RefreshData", true);  // as the game leaves it after its one-time refresh
    store.Flush();
}

SaveLoadController& OpenWindow(Game& game) {
    game.Editor().OnClickMenu();
    game.Tap("ButtonSaveLoad");
    game.H().Frames(1);
    return game.SaveLoad();
}

std::string Told(Game& game) {
    return game.Editor().Info()->Txt_Info->text;
}

// The backup file, made from the window's button.
Bytes BackUp(Game& game) {
    SaveLoadController& sl = game.Shown("ButtonBackup") ? game.SaveLoad() : OpenWindow(game);
    game.Tap("ButtonBackup");
    for (int i = 0; i < 100 && sl.BackupRunning(); ++i) game.H().Frames(1);
    const auto& saved = game.H().Backend().gallery.saved;
    EXPECT_EQ(saved.size(), 1u);
    if (saved.empty()) return {};
    EXPECT_NE(Told(game).find(saved[0].path), std::string::npos) << Told(game);
    game.Tap("GO_ButtonOkay");
    game.H().RealSeconds(0.6);
    return game.H().Backend().files.ReadFile(saved[0].path).value_or(Bytes{});
}

// Lets the game read or write a backup to its end, a part a frame.
void Settle(Game& game) {
    for (int i = 0; i < 100 && game.SaveLoad().RestoreRunning(); ++i) game.H().Frames(1);
}

void Drop(Game& game, const Bytes& file) {
    game.H().Backend().opened.Give({"backup", file});
    game.H().Frames(2);
    Settle(game);
}

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

TEST(BackupWindowTest, ABackupRestoredOnAFreshFolderBringsBackEverySlotItsCompanionsAndTheSettings) {
    MemoryPreferences store;
    Fill(store);
    Bytes file;
    {
        Game game(&store);
        file = BackUp(game);
    }
    ASSERT_FALSE(file.empty());
    MemoryPreferences fresh;
    Game game(&fresh);
    game.Editor();
    Drop(game, file);
    EXPECT_EQ(Told(game), "Outfits in this backup: 2\nNo saved outfit is replaced.\n\nRestore this backup?");
    EXPECT_TRUE(game.Shown("GO_ButtonAccept"));
    EXPECT_EQ(fresh.GetString("SaveData0", "empty"), "empty");  // nothing before the answer
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.6);
    EXPECT_EQ(Told(game), "Outfits restored: 2");
    for (const char* key : {"SaveData0", "SaveData7", "SaveColours7", "SaveLater7"})
        EXPECT_TRUE(fresh.Value(key) == store.Value(key)) << key;
    EXPECT_EQ(fresh.GetInt("BGMVolume", 0), 3);
    EXPECT_FALSE(fresh.IsPending("SaveData7"));  // on the disk
}

// What a backup would replace is named first; no changes nothing, yes makes each slot wholly the
// backup's (colours it had of its own go).
TEST(BackupWindowTest, RestoringOverSavedOutfitsNamesThemAndAsksBeforeReplacing) {
    MemoryPreferences store;
    Fill(store);
    Bytes file;
    {
        Game game(&store);
        file = BackUp(game);
    }
    MemoryPreferences other;
    other.SetString("SaveData0", Fixture("default_doll.txt"));
    other.SetString(SlotColoursKey(0), kColours);
    other.SetString("SaveData7", Fixture("coloured_hair.txt"));
    other.SetString("SaveData8", Fixture("coloured_hair.txt"));
    other.SetBool("RefreshData", true);
    other.Flush();
    Game game(&other);
    OpenWindow(game);
    Drop(game, file);
    EXPECT_EQ(Told(game),
              "Outfits in this backup: 2\nSaved outfits it replaces: 2\n1, 8\n\nRestore this backup?");
    EXPECT_TRUE(game.Shown("GO_ButtonOverwrite"));
    game.Tap("GO_ButtonCancel");
    game.H().RealSeconds(0.6);
    EXPECT_TRUE(other.GetString("SaveData0", "") == Fixture("default_doll.txt"));

    Drop(game, file);
    game.Tap("GO_ButtonOverwrite");
    game.H().RealSeconds(0.6);
    EXPECT_TRUE(other.GetString("SaveData0", "") == Fixture("full_outfit.txt"));
    EXPECT_FALSE(other.HasKey(SlotColoursKey(0)));
    EXPECT_TRUE(other.GetString("SaveData8", "") == Fixture("coloured_hair.txt"));  // not in the backup
}

TEST(BackupWindowTest, ADamagedBackupRestoresWhatIsSoundAndTellsWhatWasSkipped) {
    MemoryPreferences store;
    Fill(store);
    Bytes file;
    {
        Game game(&store);
        file = BackUp(game);
    }
    // One byte of the first slot's line changed, the rest left.
    std::string text(file.begin(), file.end());
    const std::size_t line = text.find("SaveData0\t");
    ASSERT_NE(line, std::string::npos);
    text[text.find('\t', text.find('\t', text.find('\t', line) + 1) + 1) + 5] ^= 1;
    MemoryPreferences fresh;
    Game game(&fresh);
    game.Editor();
    Drop(game, Text(text));
    EXPECT_EQ(Told(game), "Outfits in this backup: 1\nNo saved outfit is replaced.\n\nRestore this backup?");
    const std::size_t mark = game.Mark();
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.6);
    EXPECT_EQ(Told(game), "Outfits restored: 1\n\nDamaged parts of the backup were skipped: 1");
    EXPECT_EQ(game.SoundsSince(mark), (std::vector<std::string>{"Click", "Warning"}));
    EXPECT_FALSE(fresh.HasKey("SaveData0"));
    EXPECT_TRUE(fresh.GetString("SaveData7", "") == Fixture("max_stickers.txt"));
}

TEST(BackupWindowTest, WhatIsNoBackupOfThisGameIsRefusedAndChangesNothing) {
    std::string newer = BackupHeader();
    newer.replace(newer.find(' ') + 1, 1, "2");
    const struct {
        const char* what;
        std::string file;
        std::string told;
    } cases[] = {
        {"newer", newer + BackupEnd(0),
         "This backup was made by a newer version of the game.\n\nPlease update the game to restore it."},
        {"empty", BackupHeader() + BackupEnd(0), "This file is not a backup the game can read."},
        {"cut after its header", "velnora-backup 1", "This file is not a backup the game can read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences fresh;
        Game game(&fresh);
        game.Editor();
        Drop(game, Text(c.file));
        EXPECT_EQ(Told(game), c.told);
        EXPECT_FALSE(game.Shown("GO_ButtonAccept"));
    }
}

// A backup of many full slots is written a part a frame, each part flushed whole: a game killed between
// two parts leaves every slot as it was or wholly the backup's, its colours with its record.
TEST(BackupWindowTest, ARestoreStoppedHalfwayLeavesNoSlotTorn) {
    constexpr int kSlots = 40;
    MemoryPreferences store;
    for (int i = 0; i < kSlots; ++i) {
        store.SetString("SaveData" + std::to_string(i), Fixture("max_stickers.txt"));
        store.SetString(SlotColoursKey(i), kColours);
    }
    store.SetBool("RefreshData", true);
    store.Flush();
    Bytes file;
    {
        Game game(&store);
        file = BackUp(game);
    }
    const std::string oldColours = "1|h:405060,-";
    MemoryPreferences other;
    for (int i = 0; i < kSlots; ++i) {
        other.SetString("SaveData" + std::to_string(i), Fixture("default_doll.txt"));
        other.SetString(SlotColoursKey(i), oldColours);
    }
    other.SetBool("RefreshData", true);
    other.Flush();
    Game game(&other);
    game.Editor();
    Drop(game, file);
    game.Tap("GO_ButtonOverwrite");
    for (int i = 0; i < 100 && !game.SaveLoad().RestoreRunning(); ++i) game.H().Frames(1);  // the popup closes
    ASSERT_TRUE(game.SaveLoad().RestoreRunning());
    other.DiscardUnflushed();
    int restored = 0;
    for (int i = 0; i < kSlots; ++i) {
        const std::string record = other.GetString("SaveData" + std::to_string(i), "");
        const std::string colours = other.GetString(SlotColoursKey(i), "");
        const bool theBackups = record == Fixture("max_stickers.txt") && colours == kColours;
        EXPECT_TRUE(theBackups || (record == Fixture("default_doll.txt") && colours == oldColours)) << i;
        restored += theBackups;
    }
    EXPECT_GT(restored, 0);
    EXPECT_LT(restored, kSlots);
    Settle(game);
    EXPECT_EQ(Told(game), "Outfits restored: 40");
}

// Restore takes the last backup made here; before one was, it says how to give one.
TEST(BackupWindowTest, RestoreTakesTheLastBackupMadeHere) {
    MemoryPreferences store;
    Fill(store);
    Game game(&store);
    OpenWindow(game);
    game.Tap("ButtonRestore");
    EXPECT_EQ(Told(game), "No backup was found.\n\nDrop a backup file on the game's window to restore it.");
    game.Tap("GO_ButtonOkay");
    game.H().RealSeconds(0.6);
    game.H().Backend().gallery.saved.clear();
    BackUp(game);
    game.Tap("ButtonRestore");
    Settle(game);
    EXPECT_EQ(Told(game),
              "Outfits in this backup: 2\nSaved outfits it replaces: 2\n1, 8\n\nRestore this backup?");
}

}  // namespace
}  // namespace velnora::testing
