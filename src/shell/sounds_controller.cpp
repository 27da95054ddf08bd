/*
 * Plays a scene's interface sounds through one audio source per effect, so different effects can
 * overlap while a repeated one starts over. Build puts the sources on the object and Awake finds
 * them again by their order.
 */
#include "shell/sounds_controller.h"

#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
void Restart(AudioSource* source) {
    if (source) source->Play();  // Play restarts a source that is still sounding
}
}  // namespace

SoundsController* SoundsController::Build(GameObject& object) {
    Resources& resources = object.GetEngine().GetResources();
    // The order has to match the field list in Awake, since nothing but position ties a clip to
    // its field.
    for (const char* path : {"Sounds/Click", "Sounds/Play", "Sounds/Delete", "Sounds/Warning", "Sounds/Camera"})
        object.AddComponent<AudioSource>()->clip = resources.LoadAudio(path);
    return object.AddComponent<SoundsController>();
}

void SoundsController::Awake() {
    std::vector<AudioSource*> sources;
    for (const auto& c : Owner()->Components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) sources.push_back(s);
    AudioSource** fields[] = {&AS_Click, &AS_Play, &AS_Delete, &AS_Warning, &AS_Camera};
    // With fewer than five sources the remaining fields stay null and their sounds are silent;
    // extra sources are ignored.
    for (size_t i = 0; i < 5 && i < sources.size(); ++i) *fields[i] = sources[i];
}

// These pointers do not own the sources, so they are cleared; a play call after this does nothing.
void SoundsController::OnDestroy() { AS_Click = AS_Play = AS_Delete = AS_Warning = AS_Camera = nullptr; }

void SoundsController::PlayClick() { Restart(AS_Click); }
void SoundsController::PlayGame() { Restart(AS_Play); }
void SoundsController::PlayDelete() { Restart(AS_Delete); }
void SoundsController::PlayWarning() { Restart(AS_Warning); }
void SoundsController::PlayCamera() { Restart(AS_Camera); }

}  // namespace velnora
