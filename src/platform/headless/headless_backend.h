#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/fake_adverts.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/software_renderer.h"
#include "platform/platform.h"

namespace velnora {

// Every device service without a device: CPU renderer, block text, recorded audio, in-memory data
// folder and preference store (unless one is given), scripted language, a recording gallery, clipboard, share
// sheet and device plugin (absent until PlayAndroid). The clock is the caller's:
// each step is 1/60 s.
class HeadlessBackend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(std::string assetsDir, std::unique_ptr<IPreferences> preferences = nullptr);
    const Platform& GetPlatform() const { return platform_; }
    SoftwareRenderer renderer;
    BlockTextRasterizer text;
    FakeTextInput textInput;
    RecordingAudio audio;
    MemoryFileSystem files;
    FakeSystem system;
    FakeGallery gallery{files};
    FakeShareSheet share{files};
    OpenedPictureQueue opened;  // what a test or `--open` gives the game
    FakeClipboard clipboard;
    FakeDevicePlugin device;
    FakeAdverts adverts;
    FakePage page;  // the game's page once PlayInPage is called
    IPreferences* Preferences() const { return preferences_.get(); }
    // Plays an Android device: its platform name, a data folder under the external storage's
    // "/Android" folder, and the game's plugin, answering the API-level question with `apiAnswer`.
    void PlayAndroid(std::optional<std::string> apiAnswer);
    // Plays the game in a web page (before an engine is made on this backend): the browser's platform
    // name and `page`.
    void PlayInPage();
    // Another advertising network instead of the fake (before an engine is made on this backend).
    void UseAdverts(IAdverts* other) { platform_.adverts = other; }

private:
    std::unique_ptr<IPreferences> preferences_;
    Platform platform_;
};

}  // namespace velnora
