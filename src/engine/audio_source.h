#pragma once
#include "engine/component.h"
#include "engine/resources.h"

namespace velnora {

// Plays clips through the device. Its level is volume x the listener volume unless it ignores it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool ignoreListenerVolume = false;
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    void OnActiveChanged(bool active) override;

private:
    float volume_ = 1;
    VoiceId voice_ = kNoVoice;
    bool started_ = false;
};

}  // namespace velnora
