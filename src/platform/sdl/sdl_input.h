#pragma once
#include <SDL2/SDL_events.h>

#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/common/canvas_mapping.h"

namespace velnora::sdl {

// Turns SDL events into the engine's input events in canvas units. The mouse's left button and the
// first finger on a touch screen are the same single finger (the pointer); a second finger while it is
// down is reported beside it (finger 1) for pinches and twists, and further fingers are ignored.
class SdlInput {
  public:
    // canvas: where the canvas sits in the window, in window coordinates (those of mouse events).
    // Frees the text of an SDL_TEXTEDITING_EXT event, which SDL leaves to the application.
    void Translate(const SDL_Event& event, const Letterbox& canvas, Vec2 windowSize,
                   std::vector<InputEvent>& out);

  private:
    void Key(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
    void Compose(const char* text, int cursor, std::vector<InputEvent>& out);
    void Mouse(const SDL_Event& event, const Letterbox& canvas, std::vector<InputEvent>& out);
    void Finger(const SDL_Event& event, const Letterbox& canvas, Vec2 windowSize,
                std::vector<InputEvent>& out);
    void Window(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
    void SetPaused(bool paused, std::vector<InputEvent>& out);
    void Quit(std::vector<InputEvent>& out);

    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
    std::optional<SDL_FingerID> second_;  // a second finger while the first is down
    bool paused_ = false;
    bool quit_ = false;
    bool composing_ = false;  // the IME holds uncommitted text
};

}  // namespace velnora::sdl
