#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/fake_adverts.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/software_renderer.h"
#include "platform/platform.h"

namespace velnora {

class Engine;
class GameObject;

// Every device service without a device: CPU renderer, block text, recorded audio, in-memory data
// folder and preference store (unless one is given), scripted language, a recording gallery, share
// sheet and device plugin (absent until PlayAndroid). The clock is the caller's:
// each step is 1/60 s.
class HeadlessBackend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(std::string assetsDir, std::unique_ptr<IPreferences> preferences = nullptr);
    const Platform& GetPlatform() const { return platform_; }
    SoftwareRenderer renderer;
    BlockTextRasterizer text;
    FakeTextInput textInput;
    RecordingAudio audio;
    MemoryFileSystem files;
    FakeSystem system;
    FakeGallery gallery{files};
    FakeShareSheet share{files};
    FakeDevicePlugin device;
    FakeAdverts adverts;
    IPreferences* Preferences() const { return preferences_.get(); }
    // Plays an Android device: its platform name, a data folder under the external storage's
    // "/Android" folder, and the game's plugin, answering the API-level question with `apiAnswer`.
    void PlayAndroid(std::optional<std::string> apiAnswer);
    // Another advertising network instead of the fake (before an engine is made on this backend).
    void UseAdverts(IAdverts* other) { platform_.adverts = other; }

private:
    std::unique_ptr<IPreferences> preferences_;
    Platform platform_;
};

// Drives an engine on the headless backend the way a player would: steps frames on the fixed
// clock, taps and drags objects found by name, presses back, types.
class Harness {
public:
    // `adverts`: another advertising network than the backend's fake (it must outlive the harness).
    explicit Harness(std::string assetsDir = "", std::unique_ptr<IPreferences> preferences = nullptr,
                     IAdverts* adverts = nullptr);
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
