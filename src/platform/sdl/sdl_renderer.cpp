/*
 * Collects quads into vertex and index lists and sends them to SDL in batches, one texture per
 * batch, onto an off-screen canvas texture that is then scaled into the window. A frame runs
 * BeginFrame, Draw any number of times, then EndFrame; the lists and batchTexture_ carry over
 * between Draw calls, so quads may still be pending when one returns. Flush empties the lists, and
 * it has to run before the texture, the clip rectangle or the render target changes under pending
 * quads. ReadScreen can be called inside or outside a frame, because it puts the previous target
 * back.
 */
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/rgba_compositing.h"

namespace velnora::sdl {
namespace {

// Clamps before scaling, since a value outside 0 to 255 would not fit the byte; 0.5 gives 127.5,
// which rounds to 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The part of box inside clip, with its texture coordinates cut in proportion. The quad is upright
// (turned ones are clipped by the renderer), so cutting the rectangle is exact; it also keeps clipped quads in the same batch, and
// SDL's software renderer loses textured geometry under a clip rectangle.
bool ClipBox(PixelBox& box, SDL_FPoint& u, SDL_FPoint& v, const PixelBox& clip) {
    // Here u holds the texture coordinates of the left and right edges and v those of the top and
    // bottom, so neither is a point. With a box from 0 to 100, a clip starting at 25 and u of {0,
    // 1}, u becomes {0.25, 1}; a mirrored {1, 0} becomes {0.75, 0}.
    const PixelBox cut{std::max(box.left, clip.left), std::max(box.top, clip.top),
                       std::min(box.right, clip.right), std::min(box.bottom, clip.bottom)};
    // Boxes that only touch count as empty. A box without width or height also leaves here, which
    // keeps the divisions below from dividing by zero.
    if (cut.left >= cut.right || cut.top >= cut.bottom) return false;
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float width = box.right - box.left, height = box.bottom - box.top;
    u = {lerp(u.x, u.y, (cut.left - box.left) / width), lerp(u.x, u.y, (cut.right - box.left) / width)};
    v = {lerp(v.x, v.y, (cut.top - box.top) / height), lerp(v.x, v.y, (cut.bottom - box.top) / height)};
    box = cut;
    return true;
}

// Averages density x density blocks: the canvas at one pixel per unit.
ImageRgb Downscale(const std::vector<std::uint8_t>& rgb, int width, int height, int density) {
    // Integer division drops the columns and rows at the right and bottom that do not fill a whole
    // block.
    ImageRgb out{width / density, height / density, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    const int area = density * density;
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::uint8_t* target = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        // Start of the first block in this output row: each output row covers density source rows
        // of stride bytes.
        const std::uint8_t* block = rgb.data() + static_cast<std::size_t>(y) * density * stride;
        for (int x = 0; x < out.width; ++x, block += density * 3) {
            for (int c = 0; c < 3; ++c) {
                // Each colour channel is averaged on its own. Adding half the area rounds to
                // nearest instead of down: at density 2 a sum of 10 gives (10 + 2) / 4 = 3.
                int sum = 0;
                for (int v = 0; v < density; ++v) {
                    for (int u = 0; u < density; ++u) sum += block[v * stride + u * 3 + c];
                }
                *target++ = static_cast<std::uint8_t>((sum + area / 2) / area);
            }
        }
    }
    return out;
}

}  // namespace

// Returns null with *error filled in when no renderer or canvas can be made, so error must point
// to a string. On success the result owns the renderer and the canvas, but not the window.
std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool software, int density,
                                                 std::string* error) {
    const Uint32 flags =
        SDL_RENDERER_TARGETTEXTURE | (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // A machine without a usable accelerated driver still gets a picture through the software
    // renderer.
    if (!renderer && !software)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            static_cast<int>(kCanvasWidth) * density,
                                            static_cast<int>(kCanvasHeight) * density);
    if (!canvas) {
        *error = std::string("cannot create the canvas target: ") + SDL_GetError();
        // No SdlRenderer exists yet to own the renderer, so it is released by hand here.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(renderer, canvas, density));
    // One white pixel, uploaded before any other texture so that it takes the first id. Draw falls
    // back to kWhiteTexture for ids it cannot use and relies on this entry being there.
    result->CreateTexture(ImageRgba{1, 1, {255, 255, 255, 255}});
    return result;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Texture* canvas, int density)
    : renderer_(renderer), canvas_(canvas), density_(density) {}

SdlRenderer::~SdlRenderer() {
    // The textures belong to the renderer and must go before it, as destroying the renderer frees
    // whatever textures it still has.
    for (SDL_Texture* texture : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (half_) SDL_DestroyTexture(half_);
    SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderer::CreateTexture(const ImageRgba& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    // A failed upload yields the white texture's id, so the caller still holds something that can
    // be drawn.
    if (!texture) return kWhiteTexture;
    // Works on a copy because the caller's image is const and its pixels are changed before the
    // upload.
    ImageRgba bled = image;
    BleedIntoTransparent(bled);
    SDL_UpdateTexture(texture, nullptr, bled.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Takes the most recently freed id first, so textures_ grows only when no slot is free. An id
    // must therefore not be used after DestroyTexture: it may by then name another picture.
    if (!freeIds_.empty()) {
        const TextureId id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id] = texture;
        return id;
    }
    textures_.push_back(texture);
    return static_cast<TextureId>(textures_.size() - 1);
}

void SdlRenderer::DestroyTexture(TextureId id) {
    // Ignoring an id that is already destroyed also keeps it from entering freeIds_ twice, which
    // would hand one slot to two textures.
    if (id == kWhiteTexture || id >= textures_.size() || !textures_[id]) return;
    // Pending quads refer to this texture by id only, so they are drawn while it still exists.
    if (batchTexture_ == id) Flush();
    SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;
    freeIds_.push_back(id);
}

// Drops quads left over from before and makes the canvas the target, which later flushes draw
// into. The clear colour's alpha is ignored: the canvas starts opaque.
void SdlRenderer::BeginFrame(Color clear) {
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    SDL_SetRenderTarget(renderer_, canvas_);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(std::span<const DrawQuad> quads) {
    for (const DrawQuad& quad : quads) {
        // Unknown and destroyed ids are replaced before the comparison, so such quads share a
        // batch with plain white ones.
        const TextureId texture =
            quad.texture < textures_.size() && textures_[quad.texture] ? quad.texture : kWhiteTexture;
        // Quads keep their order and are not sorted by texture, so later ones cover earlier ones.
        // Upright quads with textures A, A, B, A need three batches. The flush comes before the
        // assignment because Flush draws with batchTexture_.
        if (texture != batchTexture_) {
            Flush();
            batchTexture_ = texture;
        }
        Append(quad);
    }
}

// Expects batchTexture_ to be the quad's texture already, as Draw arranges.
void SdlRenderer::Append(const DrawQuad& quad) {
    int width = 0, height = 0;
    SDL_QueryTexture(textures_[batchTexture_], nullptr, nullptr, &width, &height);
    // A source without a positive width and height stands for the whole texture.
    const PixelRect source =
        quad.source.w > 0 && quad.source.h > 0 ? quad.source : PixelRect{0, 0, width, height};
    // Texture coordinates are fractions of the texture: x 32 and width 16 in a 64-pixel-wide
    // texture give u from 0.5 to 0.75.
    SDL_FPoint u{static_cast<float>(source.x) / width, static_cast<float>(source.x + source.w) / width};
    SDL_FPoint v{static_cast<float>(source.y) / height, static_cast<float>(source.y + source.h) / height};
    // A negative width or height mirrors the picture by exchanging the two texture edges. This
    // comes before clipping, so ClipBox cuts the edges already exchanged.
    if (quad.dest.w < 0) std::swap(u.x, u.y);
    if (quad.dest.h < 0) std::swap(v.x, v.y);
    const float density = static_cast<float>(density_);
    PixelBox box = CanvasToTarget(quad.dest, density);
    if (quad.turn != 0) {
        AppendTurned(quad, box, u, v);
        return;
    }
    // A quad wholly outside its clip adds no vertices and leaves the batch open.
    if (quad.clipped && !ClipBox(box, u, v, CanvasToTarget(quad.clip, density))) return;
    const SDL_Color color = ToSdl(quad.tint);
    // Indices count from the start of the batch: the second quad starts at vertex 4 and adds 4, 5,
    // 6 and 4, 5... as the triangles 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back({{box.left, box.top}, color, {u.x, v.x}});
    vertices_.push_back({{box.right, box.top}, color, {u.y, v.x}});
    vertices_.push_back({{box.right, box.bottom}, color, {u.y, v.y}});
    vertices_.push_back({{box.left, box.bottom}, color, {u.x, v.y}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

// A turned quad cannot be cut as a rectangle: it is drawn alone, clipped by the renderer.
void SdlRenderer::AppendTurned(const DrawQuad& quad, const PixelBox& box, SDL_FPoint u, SDL_FPoint v) {
    // Only a clipped quad needs a call of its own; without a clip it joins the current batch like
    // an upright one.
    const bool clipped = quad.clipped;
    if (clipped) {
        // The clip rectangle applies to a whole geometry call, so earlier quads go out before it
        // is set, and this quad goes out below before it is lifted.
        Flush();
        const PixelBox c = CanvasToTarget(quad.clip, static_cast<float>(density_));
        const SDL_Rect rect{static_cast<int>(std::floor(c.left)), static_cast<int>(std::floor(c.top)),
                            static_cast<int>(std::ceil(c.right - c.left)), static_cast<int>(std::ceil(c.bottom - c.top))};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
    const Vec2 centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    // Target rows go down, so a counter-clockwise turn on the canvas is a clockwise one here.
    const auto corner = [&](float x, float y) {
        const Vec2 p = TurnAbout({x, y}, centre, -quad.turn);
        return SDL_FPoint{p.x, p.y};
    };
    const SDL_Color color = ToSdl(quad.tint);
    const int first = static_cast<int>(vertices_.size());
    // The texture coordinates stay with their corners, so the picture turns along with the quad.
    vertices_.push_back({corner(box.left, box.top), color, {u.x, v.x}});
    vertices_.push_back({corner(box.right, box.top), color, {u.y, v.x}});
    vertices_.push_back({corner(box.right, box.bottom), color, {u.y, v.y}});
    vertices_.push_back({corner(box.left, box.bottom), color, {u.x, v.y}});
    for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    if (clipped) {
        Flush();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderer::Flush() {
    // Nothing pending means no call and no count, so callers may flush freely.
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, textures_[batchTexture_], vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::EndFrame() {
    // The last batch is still pending and must reach the canvas before the target changes to the
    // window.
    Flush();
    drawCallsLastFrame_ = drawCalls_;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Paints the whole window black, which leaves the bars around the letterboxed canvas.
    SDL_RenderClear(renderer_);
    int width = 0, height = 0;
    // Asked for on each frame, so a resized window is fitted without further notice.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Letterbox box = FitCanvas(static_cast<float>(width), static_cast<float>(height));
    const SDL_FRect dest{box.x, box.y, box.w, box.h};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

// Returns the canvas at one pixel per unit whatever the density, without the window's bars.
ImageRgb SdlRenderer::ReadScreen() {
    // Null when the window is the target; restored before returning, so a frame in progress
    // carries on into the canvas.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, canvas_);
    Flush();  // a read in the middle of a frame sees what has been drawn so far
    const int width = static_cast<int>(kCanvasWidth) * density_,
              height = static_cast<int>(kCanvasHeight) * density_;
    if (density_ == 2) {
        // The graphics card halves the frame: linear sampling at exactly half the size averages each
        // 2 x 2 block, and only the canvas-sized picture is read back (a quarter of the bytes, and no
        // averaging on the main thread; recording a movie reads ten frames a second).
        if (!half_)
            half_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
        // The smaller texture is kept for later reads. If it cannot be created or drawn to, the
        // full-size read below takes over.
        if (half_ && SDL_SetRenderTarget(renderer_, half_) == 0) {
            SDL_BlendMode blend = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(canvas_, &blend);
            // Copies the pixels as they are; blending would mix in what the previous read left in
            // half_. The canvas's own mode is put back afterwards because EndFrame draws with it.
            SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
            SDL_SetTextureBlendMode(canvas_, blend);
            ImageRgb out{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), {}};
            out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
            const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.pixels.data(),
                                                   out.width * 3) == 0;
            SDL_SetRenderTarget(renderer_, previous);
            if (read) return out;
            // Reading takes the pixels of the current target, so the fallback needs the canvas
            // selected again.
            SDL_SetRenderTarget(renderer_, canvas_);
        } else {
            SDL_SetRenderTarget(renderer_, canvas_);
        }
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3);
    SDL_SetRenderTarget(renderer_, previous);
    // At density 1 the pixels are already one per unit and are moved out without averaging.
    if (density_ == 1) return ImageRgb{width, height, std::move(rgb)};
    return Downscale(rgb, width, height, density_);
}

}  // namespace velnora::sdl
