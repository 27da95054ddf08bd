#pragma once
#include "platform/types.h"

namespace velnora {

// Where the canvas sits in a window or drawable: the largest 720:1280 rectangle, centred.
struct Letterbox {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, in the output's units
};

Letterbox FitCanvas(float outputWidth, float outputHeight);
// A point of the output (top-left origin, y down) in canvas units (centre origin, y up).
Vec2 OutputToCanvas(const Letterbox& box, float x, float y);
// A canvas rectangle in output units of the letterbox.
Letterbox CanvasToOutput(const Letterbox& box, const Rect& rect);

// A canvas rectangle in pixels of the canvas-sized render target at the given density.
struct PixelBox {
    float left = 0, top = 0, right = 0, bottom = 0;
};
PixelBox CanvasToTarget(const Rect& rect, float density);

}  // namespace velnora
