#pragma once
#include <SDL2/SDL_surface.h>

#include "platform/types.h"

namespace velnora::sdl {

// Copies a 32-bit surface (any 32-bit RGBA-family format) into straight RGBA bytes.
ImageRgba ImageFromSurface(SDL_Surface* surface);
// Resamples by averaging each target pixel's footprint, weighted by alpha so edges keep their colour.
ImageRgba ResizeByArea(const ImageRgba& source, int width, int height);
// Draws source over target with its top-left corner at (x, y); straight alpha on both sides.
void CompositeOver(const ImageRgba& source, ImageRgba& target, int x, int y);

// Gives fully transparent pixels next to visible ones the colour of their visible neighbours, so
// linear filtering of straight-alpha pictures does not pull dark fringes in from invisible pixels.
void BleedIntoTransparent(ImageRgba& image);

}  // namespace velnora::sdl
