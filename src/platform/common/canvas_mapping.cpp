/*
 * Converts between canvas units, with a centre origin and y up, and output or render-target units,
 * with a top-left origin and y down. FitCanvas makes the letterbox that OutputToCanvas and
 * CanvasToOutput work with, while CanvasToTarget needs only a density.
 */
#include "platform/common/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace velnora {

Letterbox FitCanvas(float outputWidth, float outputHeight) {
    // The smaller ratio makes the canvas fit both ways: a 720 by 1280 canvas in a 1440 by 1280
    // output gets scale 1 and starts at x 360.
    const float scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
    const float w = kCanvasWidth * scale, h = kCanvasHeight * scale;
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

// The box must have a width and height other than zero. Points in the side bars give values beyond
// the canvas edges.
Vec2 OutputToCanvas(const Letterbox& box, float x, float y) {
    return {(x - box.x) / box.w * kCanvasWidth - kCanvasWidth / 2,
            kCanvasHeight / 2 - (y - box.y) / box.h * kCanvasHeight};
}

Letterbox CanvasToOutput(const Letterbox& box, const Rect& rect) {
    // One scale serves both axes because FitCanvas keeps the canvas proportions.
    const float scale = box.w / kCanvasWidth;
    return {box.x + (rect.cx - rect.w / 2 + kCanvasWidth / 2) * scale,
            box.y + (kCanvasHeight / 2 - rect.cy - rect.h / 2) * scale, rect.w * scale, rect.h * scale};
}

PixelBox CanvasToTarget(const Rect& rect, float density) {
    // Absolute sizes keep left below right and top below bottom when a rectangle has a negative
    // width or height.
    const float halfW = std::abs(rect.w) / 2, halfH = std::abs(rect.h) / 2;
    return {(rect.cx - halfW + kCanvasWidth / 2) * density, (kCanvasHeight / 2 - rect.cy - halfH) * density,
            (rect.cx + halfW + kCanvasWidth / 2) * density, (kCanvasHeight / 2 - rect.cy + halfH) * density};
}

}  // namespace velnora
