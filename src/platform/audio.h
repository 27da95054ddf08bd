#pragma once
#include <cstdint>
#include <string>

namespace velnora {

using ClipId = std::uint32_t;
using VoiceId = std::uint32_t;
inline constexpr ClipId kNoClip = 0;
inline constexpr VoiceId kNoVoice = 0;

// Plays decoded clips. Every voice's level is its own volume times the listener volume,
// unless it was started to ignore the listener volume (the music player does).
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Loads an Ogg Vorbis (or WAV) file from the assets; kNoClip when it cannot be read.
    virtual ClipId LoadClip(const std::string& file) = 0;
    virtual VoiceId Play(ClipId clip, float volume, bool loop, bool ignoreListener) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;
};

}  // namespace velnora
