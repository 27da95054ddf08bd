/*
 * Works the settings window through its own sliders and dropdown, checks what changes at once and
 * which popup the back key closes, then starts a second game on the same preferences. The store is
 * declared outside both games because it carries the values from one to the other, and dropping
 * its unflushed part plays the kill.
 */
#include "engine/dropdown.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/setting_controller.h"

namespace velnora::testing {
namespace {

TEST(SettingsTest, ChangesTakeEffectAtOnceAndSurviveAKillAfterClosing) {
    MemoryPreferences store;
    {
        Game game(&store);
        GameController& gc = game.Editor();
        gc.OnClickSetting();
        game.H().Frames(2);
        auto& s = *game.E().FindAny("GO_WindowSetting")->GetComponent<SettingController>();
        EXPECT_FLOAT_EQ(s.S_MusicVolume->Value(), 1);
        EXPECT_FLOAT_EQ(s.S_SoundVolume->Value(), 1);
        EXPECT_EQ(s.D_Language->Value(), 0);
        s.S_MusicVolume->SetValue(0.25f);
        s.S_SoundVolume->SetValue(0.5f);
        EXPECT_FLOAT_EQ(game.H().Backend().audio.ListenerVolume(), 0.5f);  // at once, time frozen or not
        s.D_Language->SetValue(10);
        EXPECT_EQ(s.Txt_Music->text, "ดนตรี");
        EXPECT_EQ(s.Txt_Sound->text, "เสียง");
        EXPECT_EQ(s.Txt_Language->text, "ภาษา");
        game.S().Popups().Open(Popup::Info);  // the back key leaves it to the information popup
        game.H().Back();
        EXPECT_TRUE(game.Shown("GO_WindowSetting"));
        // The key press above left the window shown; with the information popup closed the same
        // key now reaches it.
        game.S().Popups().Close(Popup::Info);
        game.H().Back();
        game.H().RealSeconds(0.5);
        EXPECT_FALSE(game.Shown("GO_WindowSetting"));
        gc.OnClickMenu();
        EXPECT_EQ(game.Find("Txt_FullScreen")->GetComponent<Text>()->text, "เต็มจอ");  // the side menu takes it when next opened
        // Comes after the window has closed, so a change that is still unflushed by then is lost
        // before the second game reads it.
        store.DiscardUnflushed();
    }
    Game again(&store);
    again.Start("02.Main");
    EXPECT_FLOAT_EQ(again.S().GetMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(again.S().GetSoundVolume(), 0.5f);
    EXPECT_EQ(again.S().GetLanguage(), 10);
}

}  // namespace
}  // namespace velnora::testing
