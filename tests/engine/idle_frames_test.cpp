/*
 * Checks that the engine presents a frame only when the picture has changed, and that it tells its
 * loop how long it may wait before the next step. Screen puts an engine on the headless platform
 * with a renderer that counts finished frames. The tests step that engine, change something or
 * start some work, and then compare the count and IdleSeconds() with what they expect. The cases
 * that start from a still picture first take three steps, so that the first frame, which is
 * presented in any case, is out of the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "platform/headless/headless_backend.h"

namespace velnora {
namespace {

constexpr double kFrame = 1.0 / 60;

// Counts the frames presented and, as a device's renderer may, gives a freed id to the next texture.
class PresentCounter : public IRenderer {
  public:
    TextureId CreateTexture(const ImageRgba&) override {
        if (free_.empty()) return next_++;
        // The id freed last is given out first: after 2 is destroyed, the next texture is 2 again,
        // and an engine that compared ids alone would take the new picture for the old one.
        const TextureId id = free_.back();
        free_.pop_back();
        return id;
    }
    void DestroyTexture(TextureId id) override { free_.push_back(id); }
    float Density() const override { return 1; }
    void BeginFrame(Color) override {}
    void Draw(std::span<const DrawQuad>) override {}
    // A frame the engine skips does not get here, so the count is of frames really finished.
    void EndFrame() override { ++presented; }
    ImageRgb ReadScreen() override { return {}; }
    int presented = 0;

  private:
    TextureId next_ = 1;
    std::vector<TextureId> free_;
};

// Recolours its image once a wait of game or real time is over.
struct LateRecolour : Behaviour {
    // To be set before the routine starts, as After uses it without a check.
    Image* image = nullptr;
    Routine After(double seconds, bool real) {
        // Game time follows timeScale and real time does not, so only the real wait ends while the
        // game is frozen.
        co_await (real ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
        image->color = {1, 0, 0, 1};
    }
};

Texture Decoded() {
    Texture texture;
    texture.decoded = true;
    return texture;
}

// A box, a label and a picture on an engine whose renderer counts what it presents.
struct Screen {
    // The backend and the renderer are declared before the engine and so are destroyed after it;
    // the engine works through pointers to them.
    HeadlessBackend backend{""};
    PresentCounter renderer;
    std::unique_ptr<Engine> engine;
    Texture white = Decoded();
    // Both sprites share one texture and differ only in the last number of their rectangle, so
    // changing from one to the other must be noticed without a new texture.
    Sprite spriteA{"a", &white, {0, 0, 1, 1}}, spriteB{"b", &white, {0, 0, 1, 2}};
    Animation walk{"walk", 8, true, {&spriteA, &spriteB}};
    Image* box = nullptr;
    Text* label = nullptr;
    Image* picture = nullptr;

    Screen() {
        Platform platform = backend.GetPlatform();
        // Replaced before the engine is made, since the engine is given its platform on
        // construction.
        platform.renderer = &renderer;
        engine = std::make_unique<Engine>(platform);
        engine->Background().SetStepped(true);
        GameObject* root = engine->CreateObject("Root");
        box = ui::AddImage(root, "Box", {-200, 0}, {100, 100}, {0, 0, 1, 1});
        label = ui::AddText(root, "Label", {0, 300}, {300, 60}, "ab", 32, {0, 0, 0, 1});
        picture = ui::AddImage(root, "Picture", {200, 0}, {100, 100}, {1, 1, 1, 1}, &spriteA);
    }
    Engine& E() { return *engine; }
    // Steps as the desktop loop does: a frame at a time while the engine is busy, else after the idle
    // time it gives (input would end the wait sooner). The times at which frames were presented.
    std::vector<double> PresentTimes(double until) {
        std::vector<double> times;
        double dt = kFrame;
        // Checked before a step, so the last one may end later than `until`. That is how the
        // caret's change near 1.0 is still seen with a limit of 0.95.
        while (E().GetTime().unscaledTime < until) {
            const int before = renderer.presented;
            E().Step(dt);
            if (renderer.presented > before) times.push_back(E().GetTime().unscaledTime);
            // A busy engine gives 0, and a step of 0 would leave the clock standing and this loop
            // without an end.
            dt = std::max(E().IdleSeconds(), kFrame);
        }
        return times;
    }
};

// `frames` is how many more frames a change may cost. Each case has a fresh Screen, so no change
// is left over from the case before.
TEST(IdleFramesTest, AStillFrameIsPresentedOnceAndEveryVisibleChangeOnceMore) {
    struct Case {
        const char* change;
        std::function<void(Screen&)> apply;
        int frames;
    };
    const Case cases[] = {
        {"nothing", [](Screen&) {}, 0},
        {"the same position again", [](Screen& s) { s.box->Owner()->SetLocalPosition(-200, 0); }, 0},
        {"a move", [](Screen& s) { s.box->Owner()->SetLocalPosition(-199, 0); }, 1},
        {"a hidden object", [](Screen& s) { s.box->Owner()->SetActive(false); }, 1},
        {"a colour",
         [](Screen& s) {
             s.box->color = {0, 1, 0, 1};
         },
         1},
        {"a sprite", [](Screen& s) { s.picture->sprite = &s.spriteB; }, 1},
        // The new picture of the label takes the freed id: the quads alone are the same.
        {"a text of the same size", [](Screen& s) { s.label->text = "cd"; }, 1},
        {"a picture made for later",
         [](Screen& s) {
             // No quad uses this texture, so making it must not count as a change of the picture.
             s.E().GetPlatform().renderer->CreateTexture(ImageRgba{1, 1, {0, 0, 0, 255}});
         },
         0},
        {"a window uncovered", [](Screen& s) { s.E().Redraw(); }, 1},
    };
    for (const Case& c : cases) {
        Screen s;
        for (int i = 0; i < 3; ++i) s.E().Step(kFrame);
        ASSERT_EQ(s.renderer.presented, 1) << c.change;
        c.apply(s);
        // Five steps rather than one, so that a change presented again and again would show as a
        // count too high.
        for (int i = 0; i < 5; ++i) s.E().Step(kFrame);
        EXPECT_EQ(s.renderer.presented, 1 + c.frames) << c.change;
    }
}

// Two things are held together here: no change may come late or be missed, and the loop may not
// get there by simply stepping all the time. The limit on steps grows with the changes: 12 for a
// still screen, 12 + 3 * 7 = 33 for the animation.
TEST(IdleFramesTest, ALoopSteppingOnlyWhenTheEngineAsksShowsEveryTimedChangeOnTime) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> setUp;
        std::vector<double> changes;  // real seconds, after the first frame
    };
    auto recolour = [](Screen& s, double seconds, bool real) {
        auto* late = s.box->Owner()->AddComponent<LateRecolour>();
        late->image = s.box;
        late->StartRoutine(late->After(seconds, real));
    };
    const Case cases[] = {
        {"nothing", [](Screen&) {}, {}},
        {"a frame animation at 8 a second",
         [](Screen& s) { s.picture->Owner()->AddComponent<Animator>()->SetAnimation(&s.walk); },
         {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}},
        {"a wait of game time", [&](Screen& s) { recolour(s, 0.35, false); }, {0.35}},
        {"a wait of game time at half speed",
         [&](Screen& s) {
             // At half speed 0.35 seconds of game time take 0.35 / 0.5 = 0.7 real seconds, so the
             // idle time has to be worked out in real time.
             s.E().GetTime().timeScale = 0.5;
             recolour(s, 0.35, false);
         },
         {0.7}},
        {"a wait of real time while game time is frozen",
         [&](Screen& s) {
             // With game time standing still, the engine must still wake for the real wait.
             s.E().GetTime().timeScale = 0;
             recolour(s, 0.35, true);
         },
         {0.35}},
        {"a caret",
         [](Screen& s) {
             auto* field = s.label->Owner()->AddComponent<InputField>();
             field->textComponent = s.label;
             field->Focus();
         },
         {0.5, 1.0}},
    };
    for (const Case& c : cases) {
        Screen s;
        c.setUp(s);
        const std::vector<double> times = s.PresentTimes(0.95);
        // The first frame is presented too, hence the 1 here and times[i + 1] below. A change may
        // be off by one frame, the shortest step PresentTimes takes.
        ASSERT_EQ(times.size(), 1 + c.changes.size()) << c.what;
        for (std::size_t i = 0; i < c.changes.size(); ++i)
            EXPECT_NEAR(times[i + 1], c.changes[i], kFrame + 1e-9) << c.what << " change " << i;
        // A loop at 60 frames a second would have taken 57 steps.
        EXPECT_LE(s.E().GetTime().frameCount, 12 + 3 * static_cast<long>(c.changes.size())) << c.what;
    }
}

// None of this work alters the picture within the step, so the count of frames cannot give it
// away. IdleSeconds() has to be 0 all the same, or the loop would sleep while something waits for
// the next step.
TEST(IdleFramesTest, TheLoopKeepsItsFramesWhileWorkIsUnderWay) {
    struct Case {
        const char* work;
        std::function<void(Screen&)> start;
    };
    struct EveryFrame : Behaviour {
        Routine Run() {
            for (;;) co_await NextFrame();
        }
    };
    // The routine goes on after the frame is drawn, too late for that frame, so the request needs
    // another one although nothing on screen has changed.
    struct CaptureAfterDrawing : Behaviour {
        Routine Run() {
            co_await EndOfFrame();
            GetEngine().CaptureFrame({}, [](ImageRgb) {});
        }
    };
    struct OpensNext : Behaviour {
        void Update() override { GetEngine().LoadScene("Next"); }
    };
    // Adds the behaviour once, as without the check each step would add another. Its Run is not
    // started, so it is the new behaviour itself, and not a waiting routine, that must keep the
    // loop going.
    struct Spawner : Behaviour {
        void Update() override {
            if (!Owner()->GetComponent<EveryFrame>()) Owner()->AddComponent<EveryFrame>();
        }
    };
    const Case cases[] = {
        {"a tween that changes nothing on screen",
         [](Screen& s) { s.E().Tweens().Value(*s.box->Owner(), 5, [](float) {}); }},
        {"a routine waiting for the next frame",
         [](Screen& s) {
             auto* b = s.box->Owner()->AddComponent<EveryFrame>();
             b->StartRoutine(b->Run());
         }},
        {"a job on the worker",
         [](Screen& s) {
             // Held before the job is posted, so that the job is still unfinished when the step
             // ends; the last case lets its job finish.
             s.E().Background().Hold(true);
             s.E().Background().Post([] {});
         }},
        {"a behaviour made during the step, to start in the next",
         [](Screen& s) { s.box->Owner()->AddComponent<Spawner>(); }},
        {"a picture of the frame asked for after it was drawn",
         [](Screen& s) {
             auto* b = s.box->Owner()->AddComponent<CaptureAfterDrawing>();
             b->StartRoutine(b->Run());
         }},
        {"a scene loading in the background",
         [](Screen& s) {
             s.E().RegisterScene("Next", {});
             // Without leave to activate, the load stays pending after the step.
             s.E().LoadSceneAsync("Next")->allowSceneActivation = false;
         }},
        {"a scene opened at the step's end",
         [](Screen& s) {
             // The new scene has an image of its own, but it is opened only at the step's end, so
             // that image is not presented until a later step.
             SceneDefinition next;
             next.build = [](GameObject& root) {
                 ui::AddImage(&root, "New", {0, 0}, {10, 10}, {1, 0, 0, 1});
             };
             s.E().RegisterScene("Next", next);
             s.box->Owner()->AddComponent<OpensNext>();
         }},
        // Its poster may look for it only in the next step.
        {"a job that ends during the step", [](Screen& s) { s.E().Background().Post([] {}); }},
    };
    for (const Case& c : cases) {
        Screen s;
        for (int i = 0; i < 3; ++i) s.E().Step(kFrame);
        // Shows that the engine was at rest, so the 0 after the next step comes from the work just
        // started.
        ASSERT_EQ(s.E().IdleSeconds(), Engine::kIdleStepSeconds) << c.work;
        c.start(s);
        s.E().Step(kFrame);
        EXPECT_EQ(s.E().IdleSeconds(), 0) << c.work;
        EXPECT_EQ(s.renderer.presented, 1) << c.work << ": nothing new to present";
    }
}

// The desktop loop posts work between steps too (the store's check after the first frame).
TEST(IdleFramesTest, AJobPostedBetweenStepsEndsTheIdleTimeAtOnce) {
    Screen s;
    for (int i = 0; i < 3; ++i) s.E().Step(kFrame);
    ASSERT_EQ(s.E().IdleSeconds(), Engine::kIdleStepSeconds);
    // No step follows before the check, so IdleSeconds() has to take account of the job when it is
    // asked and cannot repeat what held at the end of the last step.
    s.E().Background().Post([] {});
    EXPECT_EQ(s.E().IdleSeconds(), 0);
}

}  // namespace
}  // namespace velnora
