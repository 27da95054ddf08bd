#pragma once
#include <SDL2/SDL_video.h>

#include "platform/input.h"

namespace velnora::sdl {

// Starts and stops SDL's text input; the area tells the IME where to put its candidate window.
class SdlTextInput final : public ITextInput {
  public:
    explicit SdlTextInput(SDL_Window* window) : window_(window) {}
    void StartTextInput(Rect area) override;
    void StopTextInput() override;

  private:
    SDL_Window* window_;
};

}  // namespace velnora::sdl
