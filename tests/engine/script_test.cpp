/*
 * Drives the engine through short text scripts of taps, keys, typing and waits, and checks what
 * they do to a small menu built afresh for each test. RunScript returns an empty string when the
 * whole script ran, or the failing line's number and reason. One test steps the ScriptRunner by
 * hand instead, to read how long the loop could sleep between steps.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/script.h"
#include "engine/text.h"
#include "harness/harness.h"

namespace velnora {
namespace {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* menu = e.CreateObject("Menu");
        GameObject* play = menu->AddChild("ButtonPlay");
        play->AddComponent<Image>();
        play->AddComponent<Button>()->AddOnClick([this] { ++clicks; });
        GameObject* hidden = menu->AddChild("Hidden");
        hidden->SetActive(false);
        GameObject* field = menu->AddChild("Field");
        // Moved away from ButtonPlay, which keeps the default position, so the two controls do not
        // share a place.
        field->SetLocalPosition(0, 300);
        field->AddComponent<Image>();
        input = field->AddComponent<InputField>();
        input->textComponent = field->AddChild("Text")->AddComponent<Text>();
        input->characterLimit = 5;
    }
    Harness h;
    // Bound to the harness's engine, so h has to stay declared above it.
    Engine& e = h.GetEngine();
    InputField* input = nullptr;
    int clicks = 0;
};

TEST_F(ScriptTest, ActionsRunInOrderAndTimeAdvances) {
    EXPECT_EQ(h.RunScript("# a comment\n\ntap ButtonPlay\nwait 0.5\ntap Menu/ButtonPlay\nframes 3\n"), "");
    EXPECT_EQ(clicks, 2);
    // The wait's 0.5 s plus five frames, three from "frames 3" and one for each tap: about 0.583
    // s, give or take a frame and a half.
    EXPECT_NEAR(e.GetTime().time, 0.5 + 5 / 60.0, 1.5 / 60);
}

// In a window the loop may sleep through the rest of a wait, but not through frames or a drag.
TEST_F(ScriptTest, TheRunnerTellsHowLongItHasNothingToDo) {
    const struct {
        const char* script;
        double timeScale;
        // At time scale 0.5 a step of 1/60 s uses up 0.5/60 of the wait, and the rest takes twice
        // as long in real time: about 0.983 s. At scale 0 the wait counts real time, or it would
        // never end.
        double idle;  // real seconds, after one step
    } cases[] = {
        {"wait 0.5\n", 1, 0.5 - 1 / 60.0},
        {"wait 0.5\n", 0.5, (0.5 - 0.5 / 60) / 0.5},
        {"wait 0.5\n", 0, 0.5 - 1 / 60.0},
        {"frames 3\n", 1, 0},
        {"drag ButtonPlay to 0,0\n", 1, 0},
    };
    for (const auto& c : cases) {
        e.GetTime().timeScale = c.timeScale;
        ScriptRunner runner(e, c.script);
        e.Step(1 / 60.0, runner.Next());
        runner.AfterStep();
        EXPECT_NEAR(runner.IdleSeconds(), c.idle, 1e-9) << c.script << " at time scale " << c.timeScale;
    }
}

TEST_F(ScriptTest, TypingGoesToTheTappedFieldUpToItsLimit) {
    EXPECT_EQ(h.RunScript("tap Field\ntype héllo wörld\n"), "");
    // Five characters but six bytes in UTF-8: the limit counts characters.
    EXPECT_EQ(input->Value(), "héllo");
    EXPECT_TRUE(h.Backend().textInput.open);
}

// The keyboard's focus goes round the controls: Shift+Tab from nothing is the last (the field), Tab
// from it the first.
TEST_F(ScriptTest, KeysMoveTheFocusAndPress) {
    EXPECT_EQ(h.RunScript("key Shift+Tab\nkey Tab\nkey Enter\n"), "");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptTest, LinesThatCannotBeCarriedOutStopTheRunWithAReason) {
    struct Case {
        std::string script, error;
    };
    const Case cases[] = {
        {"tap ButtonPlay\ntap Nobody\ntap ButtonPlay\n", "line 2: no object named \"Nobody\""},
        {"tap Hidden\n", "line 1: \"Hidden\" is hidden"},
        {"dance\n", "line 1: unknown action \"dance\""},
        {"wait soon\n", "line 1: wait needs a number of seconds from 0 to 3600"},
        {"key Escape\n", "line 1: key needs Tab, Shift+Tab, Up, Down, Left, Right, Enter or Space"},
    };
    for (const Case& c : cases) EXPECT_EQ(h.RunScript(c.script), c.error) << c.script;
    // The cases share one menu, so this single click is the first script's tap before its bad
    // line; its third line never ran.
    EXPECT_EQ(clicks, 1);  // the run stopped at the failing line
}

TEST_F(ScriptTest, WaitsThatWouldNeverEndAreRefused) {
    struct Case {
        std::string script, error;
    };
    const std::string seconds = "line 1: wait needs a number of seconds from 0 to 3600";
    const std::string frames = "line 1: frames needs a whole number from 0 to 216000";
    // Values just past each limit (3600.5, 216001) and numbers with trailing text (2x, 1.5) are
    // refused; the last script shows that ordinary values still pass.
    const Case cases[] = {
        {"wait nan\n", seconds},          {"wait inf\n", seconds},    {"wait 1e308\n", seconds},
        {"wait 3600.5\n", seconds},       {"wait -1\n", seconds},     {"wait 2x\n", seconds},
        {"frames 2147483647\n", frames}, {"frames 216001\n", frames}, {"frames -3\n", frames},
        {"frames 1.5\n", frames},
        {"wait 0.05\nframes 2\nquit\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(h.RunScript(c.script), c.error) << c.script;
}

}  // namespace
}  // namespace velnora
