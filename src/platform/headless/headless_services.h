#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/device_plugin.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/input.h"
#include "platform/clipboard.h"
#include "platform/page.h"
#include "platform/share.h"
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

// Assets from a real folder (read only); the data folder in memory.
class MemoryFileSystem : public IFileSystem {
public:
    explicit MemoryFileSystem(std::string assetsDir) : assets_(std::move(assetsDir)) {}
    std::optional<Bytes> ReadAsset(const std::string& relativePath) const override;
    bool AssetExists(const std::string& relativePath) const override;
    bool AssetArriving(const std::string& relativePath) const override { return arriving.count(relativePath) > 0; }
    std::vector<std::string> ListAssets(const std::string& relativeFolder) const override;
    // Assets still on their way, as a browser's downloads: read as nothing until taken out of here.
    std::set<std::string> arriving;
    std::string dataDir = "/data";
    std::string DataDir() const override { return dataDir; }
    std::optional<Bytes> ReadFile(const std::string& path) const override;
    bool WriteFileAtomic(const std::string& path, const Bytes& data) override;
    bool Exists(const std::string& path) const override { return files_.count(path) > 0; }
    std::vector<std::string> madeDirs;  // every folder asked for, in order
    bool MakeDirs(const std::string& path) override {
        madeDirs.push_back(path);
        return true;
    }
    // A full disk: every write fails and leaves what was there.
    bool full = false;
    const std::map<std::string, Bytes>& Files() const { return files_; }

private:
    std::string assets_;
    std::map<std::string, Bytes> files_;
};

class FakeSystem : public ISystem {
public:
    std::string language = "en";
    PlatformKind kind = PlatformKind::Headless;
    std::time_t now = 1700000000;  // the scripted clock; moves only when a test sets it
    std::vector<std::string> openedUrls;
    bool reducedMotion = false;
    std::string SystemLanguage() const override { return language; }
    bool PrefersReducedMotion() const override { return reducedMotion; }
    PlatformKind Kind() const override { return kind; }
    std::time_t Now() const override { return now; }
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

// A gallery in the in-memory data folder that records every request. The permission answer and
// a failing store (a full disk) are the test's to set.
class FakeGallery : public IMediaGallery {
public:
    explicit FakeGallery(MemoryFileSystem& files) : files_(files) {}
    struct Saved {
        std::string path;
        MediaKind kind;
    };
    MediaPermission permission = MediaPermission::Granted;
    bool failSaves = false;
    std::vector<bool> checks;    // the add-only flag of each check
    std::vector<bool> requests;  // the add-only flag of each request
    std::vector<Saved> saved;    // stores that succeeded, in order
    std::vector<std::string> scanned;

    MediaPermission CheckPermission(bool addOnly) override;
    void RequestPermission(bool addOnly) override { requests.push_back(addOnly); }
    bool Save(const Bytes& data, const std::string& folder, const std::string& fileName, const std::string& extension,
              MediaKind kind) override;
    bool ScanFile(const std::string& uri) override;

private:
    MemoryFileSystem& files_;
};

// Records what was offered for sharing, with the image file's bytes at that moment.
class FakeShareSheet : public IShareSheet {
public:
    explicit FakeShareSheet(const MemoryFileSystem& files) : files_(files) {}
    struct Shared {
        std::string path, text;
        Bytes image;
    };
    std::vector<Shared> shared;
    bool ShareImage(const std::string& imagePath, const std::string& text) override;

private:
    const MemoryFileSystem& files_;
};

// A clipboard that keeps what was put on it; `refuse` makes it fail as a device may. With `later` set it
// answers as a browser's does: that answer (Waiting until a test changes it) after each SetText.
class FakeClipboard : public IClipboard {
public:
    std::vector<std::string> copied;  // every text put on it, in order
    std::optional<std::string> text;  // what it holds now
    bool refuse = false;
    std::optional<ClipboardAnswer> later;
    bool readable = true;
    ClipboardAnswer CopyAnswer() const override { return later.value_or(ClipboardAnswer::Copied); }
    bool Readable() const override { return readable; }
    bool SetText(const std::string& t) override {
        if (refuse) return false;
        copied.push_back(t);
        text = t;
        return true;
    }
    std::optional<std::string> GetText() override { return text; }
};

// A web page the game plays in: it keeps what the game asked of it.
class FakePage : public IPage {
public:
    std::string linkCode;  // what the page's address carries, until taken
    int choosers = 0;      // file choosers opened
    int saves = 0;         // outfits saved
    bool persistent = false;  // whether the browser keeps the store
    std::string TakeLinkCode() override { return std::exchange(linkCode, ""); }
    std::string CodeLink(const std::string& code) const override { return "https://play.test/?code=" + code; }
    void ChoosePicture() override { ++choosers; }
    void OutfitSaved() override { ++saves; }
    bool StorePersistent() const override { return persistent; }
};

// Plays the game's plugin on an Android device once `present` is set: it answers the API-level
// question with `apiAnswer` (never, when unset) and records every call. Send queues a message as
// the device would raise it.
class FakeDevicePlugin : public IDevicePlugin {
public:
    struct SavedImage {
        std::string name;
        Bytes data;
    };
    struct Share {
        std::string path, text;
    };
    bool present = false;
    std::optional<std::string> apiAnswer = "30";
    bool created = false;
    int apiQuestions = 0;
    std::vector<SavedImage> savedImages;
    std::vector<Share> shares;
    std::vector<int> storageChecks;

    bool Create(Receiver receiver) override;
    void Release() override;
    void DeliverMessages() override;
    void CheckAndroidSDK() override;
    void SaveImageAndroid(const std::string& sFileName, const Bytes& bData) override;
    void SendShare(const std::string& sImagePath, const std::string& sText) override;
    void CheckWriteExternalStorage(int iFlag) override;
    void Send(const std::string& message, const std::string& argument);

private:
    Receiver receiver_;
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> queue_;
};

}  // namespace velnora
