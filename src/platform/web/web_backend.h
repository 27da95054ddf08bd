#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/common/no_adverts.h"
#include "platform/web/web_page.h"
#include "platform/web/web_renderer.h"
#include "platform/web/web_services.h"

namespace velnora {

// The browser backend: WebGL 2, Canvas 2D text, Web Audio, pointer and key events of the page,
// IndexedDB preferences. The page's requestAnimationFrame drives the frames; events arrive from the
// page's handlers between frames and wait in a queue.
class WebBackend {
  public:
    // density 0: 2 when the page's canvas shows the game at 1.5 device pixels per unit or more, else 1.
    static std::unique_ptr<WebBackend> Create(int density, std::string* error);
    static WebBackend* Instance();
    ~WebBackend();

    Platform& GetPlatform() { return platform_; }
    web::WebPreferences& Preferences() { return preferences_; }
    web::WebSystem& System() { return system_; }

    void Push(InputEvent event) { events_.push_back(std::move(event)); }
    // Hands over the events that arrived since the last call.
    std::vector<InputEvent> TakeEvents() { return std::exchange(events_, {}); }
    bool HasEvents() const { return !events_.empty(); }
    // A picture the player opened in the page (the file chooser, a share to the installed app).
    void Open(OpenedPicture picture) {
        opened_.Give(std::move(picture));
        Wake();
    }
    // Something the game reads between events came (a picture, the clipboard's answer): the next frame
    // steps even while idle.
    void Wake() { woken_ = true; }
    bool TakeWoken() { return std::exchange(woken_, false); }
    // Whether the page's canvas changed size since the last call, which clears its picture.
    bool TakeCanvasResized();

  private:
    WebBackend() = default;
    std::unique_ptr<web::WebRenderer> renderer_;
    web::WebTextRasterizer text_;
    web::WebTextInput textInput_;
    web::WebAudioDevice audio_;
    web::WebFileSystem files_;
    web::WebGallery gallery_{files_};
    web::WebShareSheet share_{files_};
    web::WebPreferences preferences_;
    web::WebSystem system_;
    NoAdverts adverts_;
    web::WebPage page_;
    web::WebClipboard clipboard_;
    OpenedPictureQueue opened_;
    Platform platform_;
    std::vector<InputEvent> events_;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    bool woken_ = false;
};

}  // namespace velnora
