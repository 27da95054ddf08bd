/*
 * Turns changes of the enabled flag and of the owner's activity into lifecycle calls, and enters a
 * behaviour with the engine on attachment until its destruction. The engine is reached through the
 * owner, so Attach must come before OnAttached.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    const bool was = IsActiveAndEnabled();
    enabled_ = enabled;
    if (owner_ && owner_->ActiveInHierarchy() && was != IsActiveAndEnabled()) OnActiveChanged(enabled);
}

Behaviour::~Behaviour() {
    if (Owner()) GetEngine().Unregister(this);
}

void Behaviour::OnAttached() {
    GetEngine().Register(this);
    if (Owner()->ActiveInHierarchy()) {
        GetEngine().Awaken(this);
        if (Enabled()) OnEnable();
    }
}

void Behaviour::OnActiveChanged(bool active) {
    if (!Enabled() && active) return;
    if (active) {
        // An object attached while inactive skipped this in OnAttached, so it happens at the first
        // activation, still ahead of OnEnable.
        if (!awoken) GetEngine().Awaken(this);
        OnEnable();
    } else {
        StopAllRoutines();
        OnDisable();
    }
}

void Behaviour::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return;  // a routine cannot run on an inactive behaviour
    routine.Resume();
    // A routine that finishes in its first resume is not stored.
    if (!routine.Done()) routines_.push_back(std::move(routine));
}

void Behaviour::StopAllRoutines() { routines_.clear(); }

}  // namespace velnora
