#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

class Engine;
class GameObject;

// One picture of a cut-out, in draw order: a rectangle of a texture file, or a picture made on the spot
// (a rendered text), placed on the canvas as it is on screen.
struct CutoutLayer {
    std::string file;   // the texture file ("tex/H@2x.png"); empty when the pixels are in `pixels`
    PixelRect source;   // in the file's pixels, or the whole of `pixels`
    ImageRgba pixels;   // a rendered text
    Rect dest;          // canvas units; a negative width mirrors
    float turn = 0;     // degrees counter-clockwise about the centre of dest
    Color tint;
    bool clipped = false;
    Rect clip;  // canvas rectangle outside which nothing of this layer is drawn
};

// What a part of the scene looks like now, ready to be drawn away from the scene.
struct CutoutPlan {
    float density = 2;  // output pixels per canvas unit
    std::vector<CutoutLayer> layers;
};

// The pictures of `root` and its active descendants (less the objects in `without` and theirs), in the
// order the screen draws them, with their tints, mirroring and clipping. Every texture is read from its
// 2x file when the density is 1.5 or more and such a file exists, whatever the screen uses; texts are
// rendered now at the density. Nothing is decoded here. Main thread only.
CutoutPlan PlanCutout(Engine& engine, const GameObject& root, const std::vector<const GameObject*>& without,
                      float density = 2);

// Where a drawn cut-out sits and what drawing it cost.
struct CutoutInfo {
    PixelRect box;               // the picture's place on the canvas, in pixels at the plan's density
    std::size_t peakBytes = 0;   // the most bytes held at once: pixels, decoded rectangles, a file read
    std::size_t largestFile = 0; // the largest compressed file read
};

// Draws a plan on a transparent ground: each layer's rectangle alone is decoded from its file (one read
// and one pass over the rows per file), then the layers are laid over one another in order. The result, in straight (not
// premultiplied) colours, is cut to the box of its non-transparent pixels plus `margin` transparent
// pixels on every side. Nothing when no pixel is drawn or a file cannot be read.
// Safe on any thread: it touches only the plan and the files (which must allow reading from several
// threads). With `workers` above 1 that many files are read and decoded at once, each on a thread of its
// own (where threads can be had).
std::optional<ImageRgba> DrawCutout(const CutoutPlan& plan, const IFileSystem& files, int margin,
                                    CutoutInfo* info = nullptr, int workers = 1);

}  // namespace velnora
