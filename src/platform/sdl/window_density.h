#pragma once
#include "platform/types.h"

namespace velnora::sdl {

// The window the desktop opens when none is asked for: the canvas's shape at the largest size that fits
// the display's usable area across and 90% of it down, so a tall or dense display gets a window as sharp
// as it can show. Sizes in the display's points.
Vec2 DefaultWindowFor(Vec2 usableArea);

// Pixels per canvas unit: 2 once the window shows the canvas at 1.5 times or more, or could after the
// player enlarges it to the display's usable area (so that enlarging stays sharp), else 1. Both sizes in
// pixels.
int DensityFor(Vec2 windowPixels, Vec2 displayPixels);

}  // namespace velnora::sdl
