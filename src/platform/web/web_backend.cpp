#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>

#include "platform/web/web_bridge.h"

namespace velnora {
namespace {
WebBackend* instance = nullptr;
}

std::unique_ptr<WebBackend> WebBackend::Create(int density, std::string* error) {
    if (density <= 0) {
        int width = 0, height = 0;
        velnora_web_canvas_size(&width, &height);
        // Taken upright whichever way the phone is held, so that turning it changes nothing.
        const int shorter = std::min(width, height), longer = std::max(width, height);
        const float scale = std::min(shorter / kCanvasWidth, longer / kCanvasHeight);
        density = scale >= 1.5f ? 2 : 1;
    }
    std::unique_ptr<WebBackend> backend(new WebBackend());
    backend->renderer_ = web::WebRenderer::Create(density, error);
    if (!backend->renderer_) return nullptr;
    Platform& p = backend->platform_;
    p.renderer = backend->renderer_.get();
    p.text = &backend->text_;
    p.textInput = &backend->textInput_;
    p.audio = &backend->audio_;
    p.files = &backend->files_;
    p.preferences = &backend->preferences_;
    p.system = &backend->system_;
    p.adverts = &backend->adverts_;
    p.gallery = &backend->gallery_;
    p.share = &backend->share_;
    p.screenReader = &backend->reader_;
    p.page = &backend->page_;
    p.clipboard = &backend->clipboard_;
    p.openedPictures = &backend->opened_;
    instance = backend.get();
    return backend;
}

WebBackend* WebBackend::Instance() { return instance; }

bool WebBackend::TakeCanvasResized() {
    int width = 0, height = 0;
    velnora_web_canvas_size(&width, &height);
    const bool resized = width != canvasWidth_ || height != canvasHeight_;
    canvasWidth_ = width;
    canvasHeight_ = height;
    return resized;
}

WebBackend::~WebBackend() {
    // A newer backend may have taken the pointer; only its holder clears it.
    if (instance == this) instance = nullptr;
}

}  // namespace velnora

// Called by the page's event handlers. x and y are canvas units (centre origin, y up).
extern "C" EMSCRIPTEN_KEEPALIVE void velnora_web_event(int kind, float x, float y, const char* text, int cursor) {
    velnora::WebBackend* backend = velnora::WebBackend::Instance();
    if (!backend || kind < 0 || kind > static_cast<int>(velnora::InputEvent::Kind::Quit)) return;
    velnora::InputEvent event;
    event.kind = static_cast<velnora::InputEvent::Kind>(kind);
    event.position = {x, y};
    if (text) event.text = text;
    event.cursor = cursor;
    // For the pointer kinds the last number says which finger: 0 the pointer, 1 a second finger.
    if (event.kind == velnora::InputEvent::Kind::PointerDown || event.kind == velnora::InputEvent::Kind::PointerMove ||
        event.kind == velnora::InputEvent::Kind::PointerUp)
        event.finger = cursor == 1 ? 1 : 0;
    backend->Push(std::move(event));
}

// Called by the page's parallel controls: one took the focus (ask 0) or was pressed (ask 1).
extern "C" EMSCRIPTEN_KEEPALIVE void velnora_web_control(int ask, int index) {
    velnora::WebBackend* backend = velnora::WebBackend::Instance();
    if (!backend || ask < 0 || ask > static_cast<int>(velnora::InputEvent::ControlAsk::Press)) return;
    velnora::InputEvent event;
    event.kind = velnora::InputEvent::Kind::Control;
    event.ask = static_cast<velnora::InputEvent::ControlAsk>(ask);
    event.cursor = index;
    backend->Push(std::move(event));
}

// A key of the keyboard's focus the page's controls do not take themselves (the arrows on a slider).
extern "C" EMSCRIPTEN_KEEPALIVE void velnora_web_key(int key, int shift) {
    velnora::WebBackend* backend = velnora::WebBackend::Instance();
    if (!backend || key < 0 || key > static_cast<int>(velnora::InputEvent::Key::Space)) return;
    velnora::InputEvent event;
    event.kind = velnora::InputEvent::Kind::Key;
    event.key = static_cast<velnora::InputEvent::Key>(key);
    event.shift = shift != 0;
    backend->Push(std::move(event));
}

// Called by the page with a picture the player opened: its bytes, and the text of the QR code the
// browser's detector found in it (null for none), or unreadable when the browser has no detector.
extern "C" EMSCRIPTEN_KEEPALIVE void velnora_web_open_picture(const char* name, const std::uint8_t* data, int size,
                                                              const char* qrText, int unreadable) {
    velnora::WebBackend* backend = velnora::WebBackend::Instance();
    if (!backend || size < 0 || static_cast<std::size_t>(size) > velnora::kMaxOpenedPictureBytes) return;
    velnora::OpenedPicture picture;
    picture.name = name ? name : "";
    picture.bytes.assign(data, data + size);
    if (qrText) picture.qrText = std::string(qrText);
    picture.qrUnreadable = unreadable != 0;
    backend->Open(std::move(picture));
}

// Called by the page when something the game reads between events came.
extern "C" EMSCRIPTEN_KEEPALIVE void velnora_web_wake() {
    if (velnora::WebBackend* backend = velnora::WebBackend::Instance()) backend->Wake();
}
