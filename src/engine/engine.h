#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/event_system.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/shown_frame.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/worker.h"
#include "platform/platform.h"

namespace velnora {

class Behaviour;
class GameObject;
struct DrawList;

// The engine: owns the scenes, time, resources, tweens, physics and events, and runs one frame
// step at a time. Backends own the loop and call Step(); nothing in a step blocks.
//
// A step, in order: the stepped worker's jobs and the pictures decoded in the background; trigger events; input (pointer events, back key, text); Start of new
// behaviours; Update; routines (next-frame and timed waits); tweens; animations; LateUpdate;
// destruction of objects destroyed during the step; drawing; end-of-frame routines; scene switch.
// A frame that would draw exactly what the screen shows is not drawn again.
class Engine {
public:
    explicit Engine(const Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Platform& GetPlatform() const { return platform_; }
    // The language texts are shown in (a BCP 47 tag), for the glyph forms of shared scripts.
    std::string textLanguage;
    Time& GetTime() { return time_; }
    Resources& GetResources() { return *resources_; }
    TweenManager& Tweens() { return tweens_; }
    EventSystem& Events() { return events_; }
    Physics2D& Physics() { return physics_; }
    // Work away from the frame step (decoding pictures, rewriting stored slots); stepped on the headless
    // backend, where its jobs run at the start of each step.
    Worker& Background() { return *worker_; }

    // Scenes.
    void RegisterScene(const std::string& name, SceneDefinition definition);
    // Replaces the current scene at the end of this step (immediately when no step runs).
    void LoadScene(const std::string& name);
    AsyncLoad* LoadSceneAsync(const std::string& name);
    Scene* ActiveScene() const { return scene_.get(); }
    bool HasScene(const std::string& name) const { return definitions_.contains(name); }
    // Keeps a top-level object (and its tree) across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    GameObject& PersistentRoot() { return *persistent_; }

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* Instantiate(const std::string& templatePath, GameObject& parent);
    // Destroys at the end of the current frame step (of the next one when no step runs); until then
    // the object is skipped by lookups, drawing, hits and updates.
    void Destroy(GameObject* object);
    // Active objects only, scene and persistent trees, in tree order.
    GameObject* Find(const std::string& name) const;
    // Active or not: for tools that must tell a hidden object from a missing one.
    GameObject* FindAny(const std::string& name) const;
    // Finds by path from a top-level object: "Canvas/Menu/ButtonPlay".
    GameObject* FindPath(const std::string& path) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class F>
    void ForEachRoot(F&& f) const;

    // Input state of the current step.
    bool BackPressed() const { return backPressed_; }
    // Where a second finger is while one is down beside the pointer (a pinch or a twist); touches and
    // the event system follow the pointer alone.
    std::optional<Vec2> SecondFinger() const { return secondFinger_; }
    bool Paused() const { return paused_; }
    bool QuitRequested() const;

    void Step(double realSeconds, std::span<const InputEvent> events = {});
    // How long (real seconds) the loop may wait for input before the next step: 0 while the worker has
    // jobs (posted in a step or between steps), and while the last step drew a frame, left a tween running,
    // a routine waiting for a frame or pictures being decoded; else until the earliest timed wait or
    // animation frame, and at most kIdleStepSeconds, so that behaviours' own timers and messages from
    // other threads are still looked at that often.
    double IdleSeconds() const { return worker_->Unfinished() > 0 ? 0 : idle_; }
    static constexpr double kIdleStepSeconds = 0.1;
    // Said during a step by what changes on screen with time by itself (not through a tween, a routine
    // or an animator): the next step is due within that many real seconds.
    void WakeWithin(double seconds);
    // The screen lost its pixels (a window uncovered or resized): the next step draws in full.
    void Redraw();
    const DrawList& LastDrawList() const { return *drawList_; }
    // Reads back the frame drawn in this step (or the next, when asked after drawing), leaving out the
    // given objects and everything under them; `done` gets the picture on the main thread once the
    // frame is drawn. What the player sees is drawn as usual.
    void CaptureFrame(std::vector<const GameObject*> without, std::function<void(ImageRgb)> done);

    // Internal: behaviour registration and lifecycle.
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void Awaken(Behaviour* behaviour);
    bool InStep() const { return inStep_; }

private:
    void StartPending();
    void CollectStepBehaviours();
    void UpdateBehaviours(bool late);
    void ResumeRoutines(bool endOfFrame);
    void AdvanceAnimations(GameObject& object);
    void DestroyPending();
    void DestroyNow(GameObject* object);
    void SwitchSceneIfRequested();
    void AdvanceAsyncLoad();
    void Activate(const std::string& name);
    void HandleInput(std::span<const InputEvent> events);
    void CollectBehaviours(GameObject& object, std::vector<Behaviour*>& out) const;
    void Render();
    double IdleAfterStep();
    double NextTimedRoutine();

    // First, so that it outlives everything that makes or gives back textures through it.
    std::unique_ptr<ShownFrame> screen_;
    Platform platform_;
    Time time_;
    std::unique_ptr<Resources> resources_;
    TweenManager tweens_;
    EventSystem events_;
    Physics2D physics_;
    std::map<std::string, SceneDefinition> definitions_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<GameObject> persistent_;
    std::unique_ptr<AsyncLoad> asyncLoad_;
    std::string requestedScene_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> stepBehaviours_;
    std::vector<GameObject*> pendingDestroy_;
    std::unique_ptr<DrawList> drawList_;
    struct FrameCapture {
        std::vector<const GameObject*> without;
        std::function<void(ImageRgb)> done;
    };
    std::vector<FrameCapture> captures_;
    bool inStep_ = false;
    bool backPressed_ = false;
    std::optional<Vec2> secondFinger_;
    bool paused_ = false;
    bool quit_ = false;
    bool drew_ = false;
    double idle_ = 0;
    double wakeWithin_ = kIdleStepSeconds;
    double nextAnimationFrame_ = 0;  // game seconds
    // Last, so that it is stopped first: its jobs may use the resources.
    std::unique_ptr<Worker> worker_;
};

template <class F>
void Engine::ForEachRoot(F&& f) const {
    if (scene_) f(scene_->Root());
    f(*persistent_);
}

}  // namespace velnora
