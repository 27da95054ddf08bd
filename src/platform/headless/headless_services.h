#pragma once
#include <atomic>
#include <mutex>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"

namespace velnora {

// Lays text out as one block per character on a fixed grid, so that tests see where text goes
// without fonts.
class BlockTextRasterizer : public ITextRasterizer {
public:
    TextImage Render(const TextRequest& request, float density) override;
};

// Records what was played; a voice plays until it is stopped.
class RecordingAudio : public IAudioDevice {
public:
    struct Voice {
        ClipId clip;
        std::string file;
        float volume;
        bool loop, ignoreListener, playing, paused;
    };
    ClipId LoadClip(const std::string& file) override;
    VoiceId Play(ClipId clip, float volume, bool loop, bool ignoreListener) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListenerVolume(float volume) override { listener_ = volume; }
    float ListenerVolume() const override { return listener_; }

    const std::vector<Voice>& Voices() const { return voices_; }  // index = voice id - 1
    // Level a voice is heard at: its volume, times the listener volume unless it ignores it.
    float HeardLevel(VoiceId voice) const;

private:
    std::vector<std::string> clips_;
    std::vector<Voice> voices_;
    float listener_ = 1;
};

// Assets from a real folder (read only); the data folder in memory. Safe to use from several threads.
class MemoryFileSystem : public IFileSystem {
public:
    explicit MemoryFileSystem(std::string assetsDir) : assets_(std::move(assetsDir)) {}
    std::optional<Bytes> ReadAsset(const std::string& relativePath) const override;
    bool AssetExists(const std::string& relativePath) const override;
    std::vector<std::string> ListAssets(const std::string& relativeFolder) const override;
    std::string DataDir() const override { return "/data"; }
    std::optional<Bytes> ReadFile(const std::string& path) const override;
    bool WriteFileAtomic(const std::string& path, const Bytes& data) override;
    bool Exists(const std::string& path) const override;
    bool MakeDirs(const std::string&) override { return !failWrites; }
    // Not to be called while another thread writes.
    const std::map<std::string, Bytes>& Files() const { return files_; }
    // A full disk: every write fails and leaves nothing behind.
    std::atomic<bool> failWrites{false};

private:
    mutable std::mutex mutex_;
    std::string assets_;
    std::map<std::string, Bytes> files_;
};

class FakeSystem : public ISystem {
public:
    std::string language = "en";
    std::vector<std::string> openedUrls;
    std::string SystemLanguage() const override { return language; }
    std::string PlatformName() const override { return "Headless"; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

private:
    bool quit_ = false;
};

class FakeTextInput : public ITextInput {
public:
    bool open = false;
    void StartTextInput(Rect) override { open = true; }
    void StopTextInput() override { open = false; }
};

}  // namespace velnora
