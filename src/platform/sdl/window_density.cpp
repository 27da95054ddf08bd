/*
 * Derives the default window size and the canvas density from how far the canvas can be scaled
 * into an area.
 */
#include "platform/sdl/window_density.h"

#include <algorithm>

namespace velnora::sdl {
namespace {

constexpr float kDisplayShare = 0.9f;  // of the usable display height, for the default window
constexpr float kDenseScale = 1.5f;

// The tighter side decides, so the whole canvas fits.
float CanvasScale(Vec2 area) { return std::min(area.x / kCanvasWidth, area.y / kCanvasHeight); }

}  // namespace

Vec2 DefaultWindowFor(Vec2 usableArea) {
    const float scale = CanvasScale({usableArea.x, usableArea.y * kDisplayShare});
    // An empty area falls back to the unscaled canvas size.
    if (scale <= 0) return {kCanvasWidth, kCanvasHeight};
    return {std::max(1.f, kCanvasWidth * scale), std::max(1.f, kCanvasHeight * scale)};
}

int DensityFor(Vec2 windowPixels, Vec2 displayPixels) {
    const float scale = std::max(CanvasScale(windowPixels), CanvasScale(displayPixels));
    return scale >= kDenseScale ? 2 : 1;
}

}  // namespace velnora::sdl
