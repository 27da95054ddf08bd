#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace velnora {

class Engine;
class IAdverts;
class GameObject;

// Drives an engine on the headless backend the way a player would: steps frames on the fixed
// clock, taps and drags objects found by name, presses back, types.
class Harness {
public:
    // `adverts`: another advertising network than the backend's fake (it must outlive the harness);
    // `inPage`: the game plays in a web page (HeadlessBackend::PlayInPage).
    explicit Harness(std::string assetsDir = "", std::unique_ptr<IPreferences> preferences = nullptr,
                     IAdverts* adverts = nullptr, bool inPage = false);
    ~Harness();
    HeadlessBackend& Backend() { return *backend_; }
    Engine& GetEngine() { return *engine_; }

    void Frames(int count = 1);
    // Steps until this much game time has passed (at least one frame).
    void Seconds(double gameSeconds);
    // Steps frames with unscaled time only mattering (e.g. popups while time is frozen).
    void RealSeconds(double seconds);
    // Taps the centre of the named active object (or a path "a/b/c"); false when there is none.
    bool Tap(const std::string& name);
    bool Drag(const std::string& from, Vec2 by, int frames = 10);
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    // A second finger beside the pointer, as a pinch or a twist puts it down.
    void SecondFinger(InputEvent::Kind kind, Vec2 p);
    void Back();
    void Type(const std::string& text);
    void Pause(bool paused);
    // Runs a script (see ScriptRunner); returns "" or the reason it stopped.
    std::string RunScript(const std::string& script, int maxFrames = 100000);
    GameObject* Find(const std::string& nameOrPath) const;
    ImageRgb Screenshot();

private:
    void StepWith(std::vector<InputEvent> events);
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace velnora
