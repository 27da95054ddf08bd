#pragma once
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/input.h"
#include "platform/memory/buffered_preferences.h"
#include "platform/share.h"
#include "platform/system.h"
#include "platform/text.h"

namespace velnora::web {

// Assets are the files served beside the page (fetched ahead by the page, or when first asked for:
// until then they are arriving). The data folder lives in memory: what must survive a reload is kept in
// the preference store.
class WebFileSystem final : public IFileSystem {
  public:
    std::optional<Bytes> ReadAsset(const std::string& relativePath) const override;
    bool AssetExists(const std::string& relativePath) const override;
    bool AssetArriving(const std::string& relativePath) const override;
    std::vector<std::string> ListAssets(const std::string& relativeFolder) const override;
    std::string DataDir() const override { return "/data"; }
    std::optional<Bytes> ReadFile(const std::string& path) const override;
    bool WriteFileAtomic(const std::string& path, const Bytes& data) override;
    bool Exists(const std::string& path) const override;
    bool MakeDirs(const std::string& path) override;

  private:
    std::string Absolute(const std::string& path) const;
    std::map<std::string, Bytes> files_;
    std::map<std::string, bool> folders_;
};

// The browser's gallery is the player's downloads: a saved picture or movie is kept in the data folder
// and offered as a download. No permission is asked, and no media index hears of files, so ScanFile
// has nothing to announce to and returns false.
class WebGallery final : public IMediaGallery {
  public:
    explicit WebGallery(WebFileSystem& files) : files_(files) {}
    MediaPermission CheckPermission(bool) override { return MediaPermission::Granted; }
    void RequestPermission(bool) override {}
    bool Save(const Bytes& data, const std::string& folder, const std::string& fileName, const std::string& extension,
              MediaKind kind) override;
    bool ScanFile(const std::string&) override { return false; }

  private:
    WebFileSystem& files_;
};

// The phone's share sheet through the Web Share API with files, where the browser has it; elsewhere
// the picture is downloaded and the text copied to the clipboard.
class WebShareSheet final : public IShareSheet {
  public:
    explicit WebShareSheet(const WebFileSystem& files) : files_(files) {}
    bool ShareImage(const std::string& imagePath, const std::string& text) override;

  private:
    const WebFileSystem& files_;
};

// Text drawn by the browser's Canvas 2D in the bundled Noto fonts (loaded as web fonts).
class WebTextRasterizer final : public ITextRasterizer {
  public:
    TextImage Render(const TextRequest& request, float density) override;
    unsigned Revision() const override;
};

class WebAudioDevice final : public IAudioDevice {
  public:
    ClipId LoadClip(const std::string& file) override;
    VoiceId Play(ClipId clip, float volume, bool loop, bool ignoreListener) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override { return listener_; }

  private:
    float listener_ = 1;
};

// A hidden input element takes the phone keyboard's and the input method's text.
class WebTextInput final : public ITextInput {
  public:
    void StartTextInput(Rect area) override;
    void StopTextInput() override;
};

class WebSystem final : public ISystem {
  public:
    std::string SystemLanguage() const override;
    PlatformKind Kind() const override { return PlatformKind::Browser; }
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool QuitRequested() const override { return quit_; }
    bool PrefersReducedMotion() const override;
    std::string languageOverride;

  private:
    bool quit_ = false;
};

// Preferences in the browser's IndexedDB. The page reads the whole store before the game starts;
// each flush is one IndexedDB transaction holding every change. Records that cannot be read are kept
// aside under another name and the others are read as they were, the player told once. A second tab
// of the game reads the store and writes nothing (OtherCopy); a write the storage has no room for is
// refused at once (Full) and stays pending, tried again at the next flush.
class WebPreferences final : public BufferedPreferences {
  public:
    std::string TakeStartupNotice() override;
    WriteBlock Blocked() const override;

  protected:
    std::optional<PreferenceValue> ReadStored(const std::string& key) const override;
    std::vector<std::string> StoredKeysWithPrefix(const std::string& prefix) const override;
    bool WriteStored(const Changes& changes) override;
};

// Whether an address may be handed to the browser: http, https or mailto, no spaces or controls.
bool IsOpenableUrl(const std::string& url);

}  // namespace velnora::web
