/*
 * Builds a headless backend with an engine on top and turns each simulated action into whole
 * engine steps. Taps, drags, waits and scripts all go through StepWith, which advances one frame
 * of fixed length with the given input, so results depend on frame counts and not on the real
 * clock. Find and Screenshot only look and step nothing.
 */
#include "harness/harness.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/script.h"

namespace velnora {

Harness::Harness(std::string assetsDir, std::unique_ptr<IPreferences> preferences, IAdverts* adverts, bool inPage)
    : backend_(std::make_unique<HeadlessBackend>(std::move(assetsDir), std::move(preferences))) {
    // The backend gets its settings before the engine is built on its platform.
    if (adverts) backend_->UseAdverts(adverts);
    if (inPage) backend_->PlayInPage();
    engine_ = std::make_unique<Engine>(backend_->GetPlatform());
    // Background work runs at the start of each step: the same order every run.
    engine_->Background().SetStepped(true);
}

// The engine goes first, while the backend it was built on still exists.
Harness::~Harness() { engine_.reset(); }

void Harness::StepWith(std::vector<InputEvent> events) { engine_->Step(HeadlessBackend::kFrameSeconds, events); }

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) StepWith({});
}

void Harness::Seconds(double gameSeconds) {
    // The small allowance keeps rounding in the summed frame times from costing an extra frame.
    const double end = engine_->GetTime().time + gameSeconds - 1e-9;
    // With the time scale at 0 game time stands still, so the wait ends after this frame and does
    // not loop forever.
    do StepWith({});
    while (engine_->GetTime().time < end && engine_->GetTime().timeScale > 0);
}

void Harness::RealSeconds(double seconds) {
    const double end = engine_->GetTime().unscaledTime + seconds - 1e-9;
    do StepWith({});
    while (engine_->GetTime().unscaledTime < end);
}

GameObject* Harness::Find(const std::string& nameOrPath) const {
    return nameOrPath.find('/') != std::string::npos ? engine_->FindPath(nameOrPath) : engine_->Find(nameOrPath);
}

bool Harness::Tap(const std::string& name) {
    GameObject* o = Find(name);
    if (!o || !o->ActiveInHierarchy()) return false;
    const Rect r = o->WorldRect();
    // Press and release arrive in the same step, so a tap costs one frame.
    StepWith({{InputEvent::Kind::PointerDown, {r.cx, r.cy}, "", 0}, {InputEvent::Kind::PointerUp, {r.cx, r.cy}, "", 0}});
    return true;
}

bool Harness::Drag(const std::string& from, Vec2 by, int frames) {
    GameObject* o = Find(from);
    if (!o || !o->ActiveInHierarchy()) return false;
    const Rect r = o->WorldRect();
    const Vec2 start{r.cx, r.cy};
    PointerDown(start);
    // With 10 frames the moves reach 1/10, 2/10 and so on up to the full distance; press and
    // release add two more steps.
    for (int i = 1; i <= frames; ++i) PointerMove(start + by * (static_cast<float>(i) / frames));
    PointerUp(start + by);
    return true;
}

void Harness::PointerDown(Vec2 p) { StepWith({{InputEvent::Kind::PointerDown, p, "", 0}}); }
void Harness::PointerMove(Vec2 p) { StepWith({{InputEvent::Kind::PointerMove, p, "", 0}}); }
void Harness::PointerUp(Vec2 p) { StepWith({{InputEvent::Kind::PointerUp, p, "", 0}}); }
void Harness::SecondFinger(InputEvent::Kind kind, Vec2 p) { StepWith({{kind, p, "", 0, 1}}); }
void Harness::Back() { StepWith({{InputEvent::Kind::Back, {}, "", 0}}); }
void Harness::Type(const std::string& text) { StepWith({{InputEvent::Kind::TextInput, {}, text, 0}}); }
void Harness::Pause(bool paused) {
    StepWith({{paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume, {}, "", 0}});
}

std::string Harness::RunScript(const std::string& script, int maxFrames) {
    ScriptRunner runner(*engine_, script);
    for (int frame = 0; frame < maxFrames; ++frame) {
        std::vector<InputEvent> events = runner.Next();
        // The status is asked after Next, since that call may end the script; the events it
        // returned are then dropped.
        if (runner.GetStatus() != ScriptRunner::Status::Running) break;
        StepWith(std::move(events));
        runner.AfterStep();
    }
    if (runner.GetStatus() == ScriptRunner::Status::Running) return "script did not finish";
    return runner.Error();
}

ImageRgb Harness::Screenshot() { return backend_->renderer.ReadScreen(); }

}  // namespace velnora
