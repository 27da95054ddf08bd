/*
 * Plays clips through SDL_mixer by two routes: a sound that ignores the listener takes the single
 * music stream, and any other takes a mixer channel whose volume is multiplied by the listener's.
 * A successful play gets a new voice id in voices_, while musicVoice_ and channelVoices_ record
 * which id last took the stream or a channel. Find compares the two, so an id whose place has been
 * taken over is ignored by the controls. Clips are held as file bytes and opened on first play,
 * separately for each route.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace velnora::sdl {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kChunkSamples = 1024;

int MixerVolume(float volume) {
    // The clamp also keeps negatives out, which SDL_mixer takes as a question about the volume,
    // not a setting. With a maximum of 128, 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool OpenMixer(const std::string& driver) {
    // SDL reads the hint while starting audio, so it must be set first.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSamples) == 0) return true;
    // Undoes the start so that a second attempt can pick another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Create(const IFileSystem& files, const std::string& driver,
                                                       std::string* error) {
    // SDL's dummy driver discards the sound, so the game can run on a machine without working
    // audio; only a failure of both is an error.
    if (!OpenMixer(driver) && !OpenMixer("dummy")) {
        *error = std::string("cannot open audio: ") + Mix_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(files));
    // Indexed by channel number, so its size must follow the number of channels the mixer really
    // allocated.
    device->channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback stops before the clips are freed, and the clips are freed before the mixer that
    // made them closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_) {
        if (clip.music) Mix_FreeMusic(clip.music);
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

ClipId SdlAudioDevice::LoadClip(const std::string& file) {
    auto bytes = files_.ReadAsset(file);
    if (!bytes || bytes->empty()) return kNoClip;
    clips_.push_back(Clip{std::move(*bytes)});
    // Ids count from 1, so Play looks up clips_[clip - 1]. Data that cannot be decoded is noticed
    // only at the first play, which then returns kNoVoice.
    return static_cast<ClipId>(clips_.size());
}

VoiceId SdlAudioDevice::Play(ClipId clip, float volume, bool loop, bool ignoreListener) {
    if (clip == kNoClip || clip > clips_.size()) return kNoVoice;
    ForgetFinished();
    Clip& source = clips_[clip - 1];
    return ignoreListener ? PlayMusic(source, volume, loop) : PlayEffect(source, volume, loop);
}

VoiceId SdlAudioDevice::PlayMusic(Clip& clip, float volume, bool loop) {
    if (!clip.music) {
        SDL_RWops* stream = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
        clip.music = Mix_LoadMUS_RW(stream, 1);
        if (!clip.music) return kNoVoice;
    }
    // New music replaces the old, so the old id is dropped first and stays invalid even if the
    // start fails.
    voices_.erase(musicVoice_);
    Mix_VolumeMusic(MixerVolume(volume));
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel in PlayEffect counts repeats, so
    // there 0 is once. In both, -1 loops forever.
    if (Mix_PlayMusic(clip.music, loop ? -1 : 1) != 0) return kNoVoice;
    musicVoice_ = nextVoice_++;
    voices_[musicVoice_] = Voice{kMusicChannel, volume};
    return musicVoice_;
}

int SdlAudioDevice::FreeChannel() {
    for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel) {
        // A paused channel still counts as playing, so its sound is not overwritten.
        if (!Mix_Playing(channel)) return channel;
    }
    const int first = static_cast<int>(channelVoices_.size());
    // With all 16 channels busy the mixer is asked for 32 and channel 16 is used. If it grants no
    // more, kMusicChannel tells PlayEffect that there is none.
    channelVoices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)), kNoVoice);
    return first < static_cast<int>(channelVoices_.size()) ? first : kMusicChannel;
}

VoiceId SdlAudioDevice::PlayEffect(Clip& clip, float volume, bool loop) {
    if (!clip.chunk) {
        clip.chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size())), 1);
        if (!clip.chunk) return kNoVoice;
    }
    const int channel = FreeChannel();
    if (channel == kMusicChannel) return kNoVoice;
    const Voice voice{channel, volume};
    ApplyVolume(voice);  // before it starts, so the first samples are already at the right level
    if (Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0) != channel) return kNoVoice;
    const VoiceId id = nextVoice_++;
    voices_[id] = voice;
    // Taking over the channel makes the id that held it before stale for Find.
    channelVoices_[static_cast<std::size_t>(channel)] = id;
    return id;
}

const SdlAudioDevice::Voice* SdlAudioDevice::Find(VoiceId voice) const {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return nullptr;
    const int channel = found->second.channel;
    // If voice 5 ended on channel 3 and voice 9 now has that channel, 5 no longer matches, so
    // stopping 5 cannot cut off 9. A match does not mean that the sound is still playing.
    const bool current = channel == kMusicChannel
                             ? musicVoice_ == voice
                             : channelVoices_[static_cast<std::size_t>(channel)] == voice;
    return current ? &found->second : nullptr;
}

void SdlAudioDevice::ApplyVolume(const Voice& voice) const {
    if (voice.channel == kMusicChannel) {
        Mix_VolumeMusic(MixerVolume(voice.volume));
    } else {
        // A voice at 0.5 with the listener at 0.5 plays at 0.25 of the maximum.
        Mix_Volume(voice.channel, MixerVolume(voice.volume * listener_));
    }
}

// Drops voices whose sound has ended, so the table does not grow with every click.
void SdlAudioDevice::ForgetFinished() {
    std::erase_if(voices_, [this](const auto& entry) {
        return !Find(entry.first) ||
               !(entry.second.channel == kMusicChannel ? Mix_PlayingMusic()
                                                       : Mix_Playing(entry.second.channel));
    });
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const Voice* found = Find(voice);
    if (!found) return;
    if (found->channel == kMusicChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(found->channel);
    }
    // Erased last, because found points into voices_.
    voices_.erase(voice);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    const Voice* found = Find(voice);
    if (!found) return;
    if (found->channel == kMusicChannel) {
        Mix_PauseMusic();
    } else {
        Mix_Pause(found->channel);
    }
}

void SdlAudioDevice::Resume(VoiceId voice) {
    const Voice* found = Find(voice);
    if (!found) return;
    if (found->channel == kMusicChannel) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(found->channel);
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (!found) return false;
    // The mixer reports paused sound as playing, so pausing is tested separately.
    if (found->channel == kMusicChannel) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return Mix_Playing(found->channel) && !Mix_Paused(found->channel);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    // Looked up directly because Find gives only a const pointer; Find still decides whether the
    // id is current.
    const auto found = voices_.find(voice);
    if (found == voices_.end() || !Find(voice)) return;
    found->second.volume = volume;
    ApplyVolume(found->second);
}

void SdlAudioDevice::SetListenerVolume(float volume) {
    listener_ = std::clamp(volume, 0.f, 1.f);
    for (const auto& [id, voice] : voices_) {
        // A stale voice is skipped, since its volume would land on the sound that now has its
        // channel.
        if (voice.channel != kMusicChannel && Find(id)) ApplyVolume(voice);
    }
}

}  // namespace velnora::sdl
