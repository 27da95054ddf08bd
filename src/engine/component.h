#pragma once
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace velnora {

class Engine;
class GameObject;
class BoxCollider2D;

// Something attached to a scene object and owned by it.
class Component {
public:
    virtual ~Component() = default;
    GameObject* Owner() const { return owner_; }
    Engine& GetEngine() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Internal: set once when the component is attached.
    void Attach(GameObject* owner) { owner_ = owner; }
    virtual void OnAttached() {}
    virtual void OnActiveChanged(bool /*active*/) {}

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
};

// A scripted component. Its steps run in this order:
//   Awake      once, when attached to an object active in the hierarchy (or at its first activation);
//   OnEnable   after Awake, and whenever it becomes active and enabled again;
//   Start      once, before its first Update, at the beginning of the next frame step;
//   Update     every frame while active and enabled, in tree order;
//   LateUpdate every frame after the routines, tweens and animations have advanced;
//   OnDisable  whenever it stops being active and enabled (also before being destroyed);
//   OnDestroy  once, when its object is destroyed at the end of the frame step.
// Its routines end with it: they are stopped when it is disabled or destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}
    // The application was sent to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Runs the routine at once up to its first wait, then from the engine's frame step.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    bool HasRoutines() const { return !routines_.empty(); }

    // Internal: driven by the engine.
    void OnAttached() override;
    void OnActiveChanged(bool active) override;
    bool started = false;
    bool awoken = false;
    std::vector<Routine>& Routines() { return routines_; }

private:
    std::vector<Routine> routines_;
};

}  // namespace velnora
