// The game when the disk refuses a write: the player is told, the window does not show the change as
// stored, and the change reaches the disk once the disk takes it again.
#include "engine/slider.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"
#include "popups/setting_controller.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

// The message for a failure that a later retry may mend. It is compared word for word in English,
// so the tests using it start the game without naming a language.
constexpr const char* kFailSave =
    "The data could not be saved.\nThe game will try again.";

bool Unsaved(SaveLoadController& sl, int k) { return sl.GO_DataUnsaved[k]->ActiveSelf(); }

// What a restart would find in a slot: the value on disk, not the one still waiting.
std::string OnDisk(MemoryPreferences& store, const std::string& key) {
    // A pending key is reported first, so a value still waiting is never taken for a stored one.
    // The fallback "empty" is also what SlotText gives for an empty slot, which lets the two be
    // compared directly.
    return store.IsPending(key) ? "(waiting)" : store.GetString(key, "empty");
}

TEST(StoreFailureTest, ASaveOrDeleteTheDiskRefusesIsToldKeptAndStoredWhenTheDiskRecovers) {
    MemoryPreferences store;
    Game game(&store);
    GameController& gc = game.Editor();
    SaveLoadController& sl = game.SaveLoad();
    game.OpenSaveLoad(gc);

    struct Step {
        const char* what;
        const char* button;
        // Null where the button acts without asking first.
        const char* confirm;
        bool storesAnOutfit;
    };
    // The order matters: the first step fills slot 0, the second needs it filled to be asked about
    // overwriting, and the third deletes what the second stored. Each step ends with the disk
    // writable and the slot stored.
    const Step steps[] = {
        {"save into an empty slot", "ButtonSave", nullptr, true},
        {"overwrite", "ButtonSave", "GO_ButtonOverwrite", true},
        {"delete", "ButtonDeleteData", "GO_ButtonDeleteSave", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        store.SetWritable(false);
        game.Tap(step.button);
        if (step.confirm) game.Answer(step.confirm);
        game.H().Frames(2);
        ASSERT_TRUE(game.Shown("GO_WindowInfo"));
        EXPECT_EQ(gc.Info()->Txt_Info->text, kFailSave);
        EXPECT_TRUE(Unsaved(sl, 0)) << "the slot says its change is not stored";
        EXPECT_EQ(sl.Txt_DataUnsaved[0]->text, "Not saved yet");
        // The neighbouring slot was not touched, so the mark must belong to the slot and not to
        // the whole window.
        EXPECT_FALSE(Unsaved(sl, 1));
        EXPECT_EQ(OnDisk(store, "SaveData0"), "(waiting)");
        game.Answer("GO_ButtonOkay");
        // Long enough for retries to run and fail, as the recovery below expects one within 1.5
        // seconds. The message was closed just before, so a window open afterwards could only be a
        // new one.
        game.H().RealSeconds(3);
        EXPECT_FALSE(game.Shown("GO_WindowInfo")) << "retries that fail again do not pester";
        EXPECT_TRUE(Unsaved(sl, 0));

        store.SetWritable(true);
        game.H().RealSeconds(1.5);
        EXPECT_FALSE(Unsaved(sl, 0)) << "a retry stored it";
        // After the delete the disk must read "empty", so the comparison is false, as
        // storesAnOutfit is for that step.
        EXPECT_EQ(OnDisk(store, "SaveData0") != "empty", step.storesAnOutfit);
        EXPECT_EQ(OnDisk(store, "SaveData0"), sl.SlotText(0));
        // Drops whatever was not flushed, as a killed game would, so the next check passes only if
        // the retry flushed its write.
        store.DiscardUnflushed();
        EXPECT_EQ(store.GetString("SaveData0", "empty"), sl.SlotText(0));
    }
}

// Where no retry can succeed in this run, a failed save promises none: it says that nothing can be
// saved here and why, in the player's language.
TEST(StoreFailureTest, ASaveThatNoRetryCanStoreSaysWhyInsteadOfPromisingOne) {
    const struct {
        // The reason the store gives for refusing writes; it selects the second part of the
        // message.
        WriteBlock block;
        const char* language;
        const char* shown;
    } cases[] = {
        {WriteBlock::OtherCopy, "fr",
         "Les données ne peuvent pas être sauvegardées ici.\nLe jeu est déjà ouvert dans une autre fenêtre, et "
         "seule cette fenêtre peut sauvegarder."},
        {WriteBlock::Protected, "de",
         "Die Daten können hier nicht gespeichert werden.\nDer Speicher erlaubt dem Spiel nicht, deine "
         "gespeicherten Daten zu ändern."},
        {WriteBlock::Full, "ja",
         "ここではデータを保存できません。\nストレージがいっぱいです。空き容量を作ってからゲームを再起動すると、また保存できます。"},
        {WriteBlock::InUse, "en",
         "The data cannot be saved here.\nAnother program is using your saved data. Close it, then restart the "
         "game to save again."},
        {WriteBlock::Fault, "es",
         "Los datos no se pueden guardar aquí.\nEl almacenamiento ha dado un error. Reinicia el juego para volver "
         "a guardar."},
    };
    // Each reason is paired with a different language, so one pass covers five reasons and five
    // translations, though not every combination.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        MemoryPreferences store;
        // Set before the Game is built, so the store is already blocked when the game starts.
        store.Block(c.block);
        Game game(&store, c.language);
        GameController& gc = game.Editor();
        SaveLoadController& sl = game.SaveLoad();
        game.OpenSaveLoad(gc);
        game.Tap("ButtonSave");
        game.H().Frames(2);
        ASSERT_TRUE(game.Shown("GO_WindowInfo"));
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.shown);
        EXPECT_TRUE(Unsaved(sl, 0)) << "the slot says its change is not stored";
        // Even with no retry to hope for, the change is kept as waiting and not dropped.
        EXPECT_EQ(OnDisk(store, "SaveData0"), "(waiting)");
    }
}

TEST(StoreFailureTest, ASettingsChangeTheDiskRefusesIsToldAndStoredWhenTheDiskRecovers) {
    MemoryPreferences store;
    Game game(&store);
    GameController& gc = game.Editor();
    // Refused only once the editor is open, so the slider's change is what meets the failing disk.
    store.SetWritable(false);
    gc.OnClickSetting();
    game.H().Frames(2);
    auto& s = *game.E().FindAny("GO_WindowSetting")->GetComponent<SettingController>();
    s.S_MusicVolume->SetValue(0.25f);
    s.OnClickClose();
    // Closing the window is the last thing the player does; the failure has to be reported without
    // a further action.
    game.H().RealSeconds(0.6);
    game.H().Frames(2);
    ASSERT_TRUE(game.Shown("GO_WindowInfo"));
    EXPECT_EQ(gc.Info()->Txt_Info->text, kFailSave);
    store.SetWritable(true);
    game.H().RealSeconds(1.5);
    store.DiscardUnflushed();
    // The fallback of 1 differs from 0.25, so a change that never reached the disk would fail
    // here.
    EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume", 1), 0.25f) << "the retry stored the change";
}

// The store's notice is shown over the main menu in the player's language, with why the store cannot be
// written where it cannot; a detail (a file name) stays as it is.
TEST(StoreFailureTest, AStartUpNoticeIsShownOnceInThePlayersLanguageWithWhy) {
    const struct {
        // The English text handed to the store. Its first paragraph is what gets translated; the
        // file name after the blank line must come through unchanged.
        const char* notice;
        WriteBlock block;
        const char* shown;
    } cases[] = {
        {"Your outfits are shown, but nothing new can be saved.", WriteBlock::OtherCopy,
         "Vos tenues sont affichées, mais rien de nouveau ne peut être sauvegardé.\n\n"
         "Le jeu est déjà ouvert dans une autre fenêtre, et seule cette fenêtre peut sauvegarder."},
        {"Your saved data cannot be opened. It is left as it is, and nothing new can be saved.", WriteBlock::Full,
         "Impossible d'ouvrir les données sauvegardées. Elles restent telles quelles, et rien de nouveau ne peut "
         "être sauvegardé.\n\nLe stockage est plein. Libérez de l'espace, puis relancez le jeu pour sauvegarder "
         "à nouveau."},
        {"Your saved data could not be read. It was kept as a copy, and the game starts with fresh settings.\n\n"
         "preferences.db.damaged-20261224",
         WriteBlock::None,
         "Impossible de lire les données sauvegardées. Elles ont été conservées dans une copie, et le jeu démarre "
         "avec les réglages par défaut.\n\npreferences.db.damaged-20261224"},
    };
    // The expected text is the translated notice, a blank line, then the reason for the block.
    // With WriteBlock::None no reason is added and only the file name follows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        MemoryPreferences store(c.notice);
        store.Block(c.block);
        Game game(&store, "fr");
        game.Start("02.Main");
        ASSERT_TRUE(game.Shown("GO_Notice"));
        EXPECT_EQ(game.E().FindAny("Txt_Notice")->GetComponent<Text>()->text, c.shown);
        game.Tap("GO_Notice");
        // The main menu is started again in the same Game with the same store, so the notice must
        // be remembered as told.
        game.Start("02.Main");
        EXPECT_FALSE(game.Shown("GO_Notice")) << "told once";
    }
}

}  // namespace
}  // namespace velnora::testing
