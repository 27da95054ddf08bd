/*
 * Maps a text field's canvas area to window coordinates and gives it to SDL before text input
 * starts.
 */
#include "platform/sdl/sdl_text_input.h"

#include <SDL2/SDL_keyboard.h>

#include <cmath>

#include "platform/common/canvas_mapping.h"

namespace velnora::sdl {

void SdlTextInput::StartTextInput(Rect area) {
    // The window size is read at each start, so the area follows resizes made since the last one.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Letterbox box =
        CanvasToOutput(FitCanvas(static_cast<float>(width), static_cast<float>(height)), area);
    SDL_Rect rect{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                  static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInput::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace velnora::sdl
