#pragma once
#include <SDL2/SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"

namespace velnora::sdl {

// Audio on SDL2_mixer. A voice that ignores the listener volume is the music: it streams through the
// mixer's one music player (starting another replaces it) and has only its own volume. Every other
// voice is an effect on a mixer channel at its volume times the listener volume; channels are added
// when all are busy.
class SdlAudioDevice final : public IAudioDevice {
  public:
    // driver: an SDL audio driver name, empty for SDL's choice. When no sound device opens, the
    // device runs on SDL's silent "dummy" driver so the game still runs.
    static std::unique_ptr<SdlAudioDevice> Create(const IFileSystem& files, const std::string& driver,
                                                  std::string* error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    ClipId LoadClip(const std::string& file) override;
    VoiceId Play(ClipId clip, float volume, bool loop, bool ignoreListener) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override { return listener_; }

    // The SDL audio driver in use, such as "pulseaudio", "disk" or "dummy".
    std::string DriverName() const;

  private:
    struct Clip {
        Bytes bytes;  // the encoded file; the mixer reads music from it while it plays
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    struct Voice {
        int channel = kMusicChannel;
        float volume = 1;
    };
    static constexpr int kMusicChannel = -1;

    explicit SdlAudioDevice(const IFileSystem& files) : files_(files) {}
    VoiceId PlayMusic(Clip& clip, float volume, bool loop);
    VoiceId PlayEffect(Clip& clip, float volume, bool loop);
    int FreeChannel();
    const Voice* Find(VoiceId voice) const;
    void ApplyVolume(const Voice& voice) const;
    void ForgetFinished();

    const IFileSystem& files_;
    std::vector<Clip> clips_;  // clip id - 1
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoices_;  // the voice that last started on each channel
    VoiceId musicVoice_ = kNoVoice;
    VoiceId nextVoice_ = 1;
    float listener_ = 1;
};

}  // namespace velnora::sdl
