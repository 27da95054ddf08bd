/*
 * Checks on which frame waiting routines resume and how tweens move values, both on game time and
 * on unscaled time. The harness advances 1/60 s a frame, so waits and durations turn into exact
 * frame counts, and a timeScale of 0 freezes whatever runs on game time.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// Logs a line before the first wait and after each later one, with the frame number it resumed on,
// so a test can read the timing from the log.
struct Waiter : Behaviour {
    std::vector<std::string> log;
    Routine Run() {
        log.push_back("begin");
        co_await NextFrame();
        log.push_back("frame " + std::to_string(GetEngine().GetTime().frameCount));
        co_await WaitSeconds(0.5);
        log.push_back("after 0.5 at frame " + std::to_string(GetEngine().GetTime().frameCount));
        co_await EndOfFrame();
        log.push_back("end of frame " + std::to_string(GetEngine().GetTime().frameCount));
    }
};

TEST(RoutineTest, WaitsResumeAtTheRightFrames) {
    Harness h;
    auto* w = h.GetEngine().CreateObject("W")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    EXPECT_EQ(w->log, std::vector<std::string>{"begin"});  // runs at once up to its first wait
    h.Frames(40);
    // 0.5 s at 60 frames per second is 30 frames after frame 1.
    const std::vector<std::string> expected = {"begin", "frame 1", "after 0.5 at frame 31", "end of frame 31"};
    EXPECT_EQ(w->log, expected);
    EXPECT_FALSE(w->HasRoutines());
}

TEST(RoutineTest, GameSecondsFreezeAtTimeScaleZeroAndRoutinesEndWithTheirBehaviour) {
    Harness h;
    auto* w = h.GetEngine().CreateObject("W")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    h.Frames(1);
    h.GetEngine().GetTime().timeScale = 0;
    // Far more than the 30 frames the wait needs, yet the log stays at "begin" and "frame 1".
    h.Frames(100);
    EXPECT_EQ(w->log.size(), 2u);
    h.GetEngine().GetTime().timeScale = 1;
    h.Frames(30);
    EXPECT_EQ(w->log.size(), 4u);

    w->StartRoutine(w->Run());
    // Disabling ends the routine for good instead of pausing it, as HasRoutines shows below.
    w->SetEnabled(false);
    h.Frames(5);
    EXPECT_EQ(w->log.size(), 5u);  // only the second "begin"
    EXPECT_FALSE(w->HasRoutines());
}

TEST(EasingTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // OutCirc at 0.5 is sqrt(1 - 0.5 * 0.5) = 0.8660254. InBack first dips below its start: 0.25 *
    // (2.70158 * 0.5 - 1.70158) = -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::OutCirc, 0, 0},        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutCirc, 1, 1},          {Ease::InBack, 0, 0},         {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InBack, 1, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5) << static_cast<int>(c.ease) << " " << c.t;
}

TEST(TweenTest, UnscaledTweensRunWhileTimeIsFrozenAndGameTweensWait) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* a = e.CreateObject("A");
    GameObject* b = e.CreateObject("B");
    auto* image = b->AddComponent<Image>();
    bool done = false;
    e.Tweens().LocalMoveY(*a, 100, 0.5f).SetEase(Ease::OutCirc);
    e.Tweens().Fade(*image, 0, 0.4f).SetUnscaled().OnComplete([&] { done = true; });
    e.GetTime().timeScale = 0;
    h.Frames(12);  // 0.2 s
    EXPECT_FLOAT_EQ(a->LocalPosition().y, 0);
    // Half of the 0.4 s has passed, so a fade with no ease set is linear.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    h.Frames(12);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    e.GetTime().timeScale = 1;
    h.Frames(15);  // half way on game time
    // The move begins to count now: 15 frames are 0.25 s of its 0.5 s, and OutCirc puts it at
    // about 86.6.
    EXPECT_NEAR(a->LocalPosition().y, 100 * Evaluate(Ease::OutCirc, 0.5f), 1e-3);
    h.Frames(15);
    EXPECT_FLOAT_EQ(a->LocalPosition().y, 100);
    EXPECT_EQ(e.Tweens().ActiveCount(), 0);
}

TEST(TweenTest, DestroyingTheTargetKillsItsTweens) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* a = e.CreateObject("A");
    bool completed = false;
    e.Tweens().Scale(*a, {2, 2}, 0.2f).OnComplete([&] { completed = true; });
    e.Destroy(a);
    // The tween would have finished after 12 frames; its callback must stay silent because it was
    // killed, not completed.
    h.Frames(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(e.Tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace velnora
