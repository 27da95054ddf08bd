#pragma once
#include <cstdint>
#include <span>

#include "platform/types.h"

namespace velnora {

using TextureId = std::uint32_t;
// Texture 0 always exists: one opaque white pixel, used for filled shapes.
inline constexpr TextureId kWhiteTexture = 0;

// One textured quad in canvas units. A negative width mirrors the picture horizontally; the quad is
// then turned about its centre by `turn` degrees, counter-clockwise. The clip rectangle stays upright.
struct DrawQuad {
    TextureId texture = kWhiteTexture;
    PixelRect source;  // in texture pixels; empty means the whole texture
    Rect dest;         // centre and size on the canvas
    float turn = 0;
    Color tint;
    bool clipped = false;
    Rect clip;  // canvas rectangle outside which nothing of this quad is drawn
    friend bool operator==(const DrawQuad&, const DrawQuad&) = default;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual TextureId CreateTexture(const ImageRgba& image) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // Pixels per canvas unit of the device; pictures are chosen at 1x or 2x from it.
    virtual float Density() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(std::span<const DrawQuad> quads) = 0;
    virtual void EndFrame() = 0;
    // The whole last drawn frame at canvas resolution (720 x 1280), 24-bit RGB.
    virtual ImageRgb ReadScreen() = 0;
};

}  // namespace velnora
