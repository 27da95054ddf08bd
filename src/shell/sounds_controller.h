#pragma once
#include "engine/component.h"

namespace velnora {

class AudioSource;

// The scene's sound-effect player: five sources, each restarted when played again.
class SoundsController : public Behaviour {
public:
    AudioSource* AS_Click = nullptr;
    AudioSource* AS_Play = nullptr;
    AudioSource* AS_Delete = nullptr;
    AudioSource* AS_Warning = nullptr;
    AudioSource* AS_Camera = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void PlayClick();
    void PlayGame();
    void PlayDelete();
    void PlayWarning();
    void PlayCamera();

    // Adds the five sources with their clips to an object, in their order.
    static SoundsController* Build(class GameObject& object);
};

}  // namespace velnora
