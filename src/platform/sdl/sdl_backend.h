#pragma once
#include <SDL2/SDL_video.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/desktop_file_system.h"
#include "platform/sdl/desktop_media.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/sdl/spoken_reader.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace velnora {

struct SdlOptions {
    std::string assetsDir;
    std::string dataDir;                    // empty: $XDG_DATA_HOME/velnora or ~/.local/share/velnora
    int windowWidth = 0, windowHeight = 0;  // 0: portrait, as tall as the display allows
    bool softwareRenderer = false;          // SDL's software renderer: the same pixels on every machine
    std::string systemLanguage;             // empty: the user's locale
    bool hiddenWindow = false;
    int density = 0;          // pixels per canvas unit, 1 or 2; 0: from the window's pixel size
    std::string videoDriver;  // empty: SDL's choice; "offscreen" or "dummy" need no display
    std::string audioDriver;  // empty: SDL's choice; "disk" writes the mix to a file
};

// The desktop backend: one window, SDL2 rendering, SDL2_ttf text, SDL2_mixer audio, plain files.
class SdlBackend {
  public:
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string* error);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Every service except the preference store, which is set with SetPreferences.
    Platform& GetPlatform() { return platform_; }
    void SetPreferences(IPreferences* preferences) { platform_.preferences = preferences; }
    sdl::SdlRenderer& Renderer() { return *renderer_; }

    // Appends the events that arrived since the last call; false once the window closed or Quit was asked.
    bool PumpEvents(std::vector<InputEvent>& out);
    // Sleeps until the next frame of a 60-per-second schedule or, when the game may stay idle for longer,
    // until input arrives or that long; returns the seconds since the last one.
    double WaitForNextFrame(double idleSeconds = 0) { return pacer_.Wait(idleSeconds); }
    // Whether the window was uncovered or resized since the last call: what it showed must be drawn again.
    bool TakeScreenLost() { return std::exchange(screenLost_, false); }
    // Gives the game the picture in a file, as a drop on the window does.
    void OpenPicture(const std::string& path);

  private:
    SdlBackend() = default;
    bool Open(const SdlOptions& options, std::string* error);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<sdl::DesktopFileSystem> files_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;
    std::unique_ptr<sdl::TtfTextRasterizer> text_;
    std::unique_ptr<sdl::SdlTextInput> textInput_;
    std::unique_ptr<sdl::SdlAudioDevice> audio_;
    std::unique_ptr<sdl::SdlSystem> system_;
    std::unique_ptr<sdl::DesktopGallery> gallery_;
    std::unique_ptr<sdl::DesktopShareSheet> share_;
    sdl::SdlClipboard clipboard_;
    sdl::SpokenReader reader_;
    sdl::SdlInput input_;
    sdl::FramePacer pacer_;
    OpenedPictureQueue opened_;
    Platform platform_;
    bool closed_ = false;
    bool screenLost_ = false;
};

}  // namespace velnora
