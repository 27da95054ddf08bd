/*
 * Starts SDL, builds the window and the desktop's services, and feeds SDL's events to the game.
 * Open works in order of need: hints, libraries, window, renderer, files, then the services that
 * use those files. It ends by putting raw pointers to them into platform_, which are good only
 * while the backend lives. PumpEvents drains the event queue and records in closed_ and
 * screenLost_ what must outlast the call. The destructor releases audio, text and renderer before
 * it shuts the libraries down.
 */
#include "platform/sdl/sdl_backend.h"

#include "platform/sdl/window_density.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/common/picture_file.h"

#include <algorithm>

namespace velnora {
namespace {

// Has to run before SDL_Init, which already picks the video driver.
void SetHints(const SdlOptions& options) {
    if (!options.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, "Velnora");
    // One finger, whatever the device: touches arrive as touches only, the mouse as a mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The software renderer's frame goes to the window as a plain surface, without loading OpenGL
    // to upload it: the same pixels everywhere, and no GPU driver in pixel tests.
    if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void DefaultWindowSize(int& width, int& height) {
    SDL_Rect usable{0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
    // The result is not checked: for a display that SDL does not know, the rectangle keeps the
    // canvas size it started with.
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 size = sdl::DefaultWindowFor({static_cast<float>(usable.w), static_cast<float>(usable.h)});
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
}

// The window's pixels, and the room its display gives it in pixels (points times the window's pixel scale).
int DensityFor(SDL_Window* window) {
    int width = 0, height = 0, points = 0, pointsHigh = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    SDL_GetWindowSize(window, &points, &pointsHigh);
    // A window of 800 points and 1600 pixels has the scale 2, so a usable area of 1900 by 1000
    // points counts as 3800 by 2000 pixels. A width of 0 would divide by zero, hence the 1.
    const float pixelScale = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1;
    SDL_Rect usable{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window);
    // When the display or its bounds cannot be found, the room is passed on as 0 by 0 instead of
    // failing the start.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, 0, 0};
    return sdl::DensityFor({static_cast<float>(width), static_cast<float>(height)},
                           {usable.w * pixelScale, usable.h * pixelScale});
}

// The window's pixels are not kept while it is covered, nor across a change of size.
bool LosesPicture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string* error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend);
    // A failed Open leaves a half-built backend that is destroyed here, so the destructor must
    // cope with null services and no window.
    if (!backend->Open(options, error)) return nullptr;
    return backend;
}

bool SdlBackend::Open(const SdlOptions& options, std::string* error) {
    SetHints(options);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    int width = options.windowWidth, height = options.windowHeight;
    // One side that is not positive is enough to replace both, so a lone width or height has no
    // effect.
    if (width <= 0 || height <= 0) DefaultWindowSize(width, height);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hiddenWindow ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ =
        SDL_CreateWindow("Velnora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    const int density = options.density > 0 ? options.density : DensityFor(window_);
    renderer_ = sdl::SdlRenderer::Create(window_, options.softwareRenderer, density, error);
    if (!renderer_) return false;
    files_ = std::make_unique<sdl::DesktopFileSystem>(
        options.assetsDir,
        options.dataDir.empty() ? sdl::DesktopFileSystem::DefaultDataDir() : options.dataDir);
    system_ = std::make_unique<sdl::SdlSystem>(options.systemLanguage);
    text_ = sdl::TtfTextRasterizer::Create(*files_, error);
    if (!text_) return false;
    // Needs system_, so the system service has to be made before this line.
    text_->SetFallbackLanguage(system_->SystemLanguage());
    audio_ = sdl::SdlAudioDevice::Create(*files_, options.audioDriver, error);
    if (!audio_) return false;
    textInput_ = std::make_unique<sdl::SdlTextInput>(window_);
    SDL_StopTextInput();  // SDL starts with text input on; the engine asks for it when a field has focus
    gallery_ = std::make_unique<sdl::DesktopGallery>(*files_);
    share_ = std::make_unique<sdl::DesktopShareSheet>(*files_);
    // A desktop has no device plugin: `device` stays null.
    platform_ = Platform{renderer_.get(), text_.get(),    textInput_.get(), audio_.get(), files_.get(),
                         nullptr,         system_.get(),  gallery_.get(),   share_.get(), nullptr};
    // These three are members held by value, so their addresses last as long as the backend, which
    // cannot be copied.
    platform_.clipboard = &clipboard_;
    platform_.openedPictures = &opened_;
    platform_.screenReader = &reader_;
    return true;
}

SdlBackend::~SdlBackend() {
    // Members are destroyed only after this body, when SDL and SDL_ttf are already shut down, so
    // these three are released by hand. The renderer goes before the window it was created for.
    audio_.reset();
    text_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

void SdlBackend::OpenPicture(const std::string& path) {
    opened_.Give(OpenPictureFile(path));
}

bool SdlBackend::PumpEvents(std::vector<InputEvent>& out) {
    int width = 0, height = 0;
    // Read once per call and in points, the unit of SDL's mouse positions. Events in the same
    // batch as a resize are still mapped with the size read here; the next call picks up any later
    // change.
    SDL_GetWindowSize(window_, &width, &height);
    const Vec2 windowSize{static_cast<float>(width), static_cast<float>(height)};
    const Letterbox canvas = FitCanvas(windowSize.x, windowSize.y);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Only ever sets the flag, so an uncovering stays noted through later events and calls
        // until TakeScreenLost clears it.
        screenLost_ = screenLost_ || LosesPicture(event);
        if (event.type == SDL_DROPFILE) {
            OpenPicture(event.drop.file);
            // SDL leaves the path of a drop event to the receiver to free, and OpenPicture must
            // have finished with it first.
            SDL_free(event.drop.file);
            continue;
        }
        // Marks where this event's output starts, so that entries already in the caller's vector
        // are not searched for a Quit.
        const std::size_t before = out.size();
        input_.Translate(event, canvas, windowSize, out);
        closed_ =
            closed_ || std::any_of(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                                   [](const InputEvent& e) { return e.kind == InputEvent::Kind::Quit; });
    }
    // Nothing sets closed_ back, so once the window has closed every later call returns false as
    // well.
    return !closed_ && !system_->QuitRequested();
}

}  // namespace velnora
