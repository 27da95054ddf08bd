/*
 * Keeps the quads of a frame as a list and draws them on the CPU when the screen is read.
 * BeginFrame empties the list and Draw adds to it; ReadScreen fills a picture with the clear
 * colour and rasterises the quads over it in the order they came. Textures are looked up at that
 * point, so one destroyed between Draw and ReadScreen is not drawn. Upright and turned quads take
 * separate paths that end in the same blend.
 */
#include "platform/headless/software_renderer.h"

#include <algorithm>
#include <cmath>

namespace velnora {

namespace {

// Mixes one RGBA texel into an RGB pixel by the texel's alpha times the tint's. White at alpha
// 0.25 over 100 gives 255 * 0.25 + 100 * 0.75 = 138.75, stored as 139.
void Blend(Color tint, const std::uint8_t* p, std::uint8_t* d) {
    const float a = p[3] / 255.0f * tint.a;
    if (a <= 0) return;
    const float c[3] = {p[0] * tint.r, p[1] * tint.g, p[2] * tint.b};
    for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(std::lround(c[k] * a + d[k] * (1 - a)));
}

}  // namespace

// A single white pixel, so that a quad using it comes out in its plain tint.
SoftwareRenderer::SoftwareRenderer() { textures_[kWhiteTexture] = ImageRgba{1, 1, {255, 255, 255, 255}}; }

TextureId SoftwareRenderer::CreateTexture(const ImageRgba& image) {
    // Ids count up and a destroyed one is not given out again here.
    const TextureId id = next_++;
    textures_[id] = image;
    return id;
}

std::size_t SoftwareRenderer::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, image] : textures_) bytes += image.pixels.size();
    return bytes;
}

void SoftwareRenderer::DestroyTexture(TextureId id) {
    if (id != kWhiteTexture) textures_.erase(id);
}

void SoftwareRenderer::BeginFrame(Color clear) {
    clear_ = clear;
    frame_.clear();
}

// The quads are copied, so the caller's span need not outlive the call.
void SoftwareRenderer::Draw(std::span<const DrawQuad> quads) { frame_.insert(frame_.end(), quads.begin(), quads.end()); }

ImageRgb SoftwareRenderer::ReadScreen() {
    const int w = static_cast<int>(kCanvasWidth), h = static_cast<int>(kCanvasHeight);
    ImageRgb out{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 3)};
    for (int i = 0; i < w * h; ++i) {
        // Cuts off the fraction where Blend rounds: 0.5 becomes 127.
        out.pixels[i * 3 + 0] = static_cast<std::uint8_t>(clear_.r * 255);
        out.pixels[i * 3 + 1] = static_cast<std::uint8_t>(clear_.g * 255);
        out.pixels[i * 3 + 2] = static_cast<std::uint8_t>(clear_.b * 255);
    }
    // The list is left as it is, so reading twice gives the same picture.
    for (const DrawQuad& q : frame_) Rasterise(q, out);
    return out;
}

void SoftwareRenderer::Rasterise(const DrawQuad& q, ImageRgb& target) const {
    auto it = textures_.find(q.texture);
    if (it == textures_.end()) return;
    const ImageRgba& tex = it->second;
    // A texture without pixels (no size, or fewer pixels than its size) has nothing to draw.
    if (tex.width <= 0 || tex.height <= 0 ||
        tex.pixels.size() < static_cast<std::size_t>(tex.width) * static_cast<std::size_t>(tex.height) * 4)
        return;
    // A source without a size means the whole texture.
    const PixelRect src = q.source.w > 0 && q.source.h > 0 ? q.source : PixelRect{0, 0, tex.width, tex.height};
    // A negative width asks for a mirrored quad, so its size is taken here and its sign later; a
    // height of zero or less draws nothing.
    const float w = std::fabs(q.dest.w), h = q.dest.h;
    if (w <= 0 || h <= 0) return;
    if (q.turn != 0) {
        RasteriseTurned(q, tex, src, target);
        return;
    }
    // Canvas (centre origin, y up) to pixel rows (top-left origin).
    float left = q.dest.cx - w / 2 + kCanvasWidth / 2, top = kCanvasHeight / 2 - (q.dest.cy + h / 2);
    float right = left + w, bottom = top + h;
    // The clip narrows only these limits. Left and top stay the quad's own, so a quad clipped to
    // its right half still shows the right half of its texture, not a squeezed whole.
    float cl = left, cr = right, ct = top, cb = bottom;
    if (q.clipped) {
        cl = std::max(cl, q.clip.cx - q.clip.w / 2 + kCanvasWidth / 2);
        cr = std::min(cr, q.clip.cx + q.clip.w / 2 + kCanvasWidth / 2);
        ct = std::max(ct, kCanvasHeight / 2 - (q.clip.cy + q.clip.h / 2));
        cb = std::min(cb, kCanvasHeight / 2 - (q.clip.cy - q.clip.h / 2));
    }
    // Rounds outwards, and the centre tests below drop what lies outside the quad: from 10.6 to
    // 14.6 the loop visits 10 to 14, and 10 is skipped because its centre, 10.5, is left of the
    // edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(cl))), x1 = std::min(target.width, static_cast<int>(std::ceil(cr)));
    const int y0 = std::max(0, static_cast<int>(std::floor(ct))), y1 = std::min(target.height, static_cast<int>(std::ceil(cb)));
    const bool mirror = q.dest.w < 0;
    for (int y = y0; y < y1; ++y) {
        const float v = (y + 0.5f - top) / h;
        if (v < 0 || v >= 1) continue;
        // The clamp keeps a source that reaches past the texture inside it: y 2, height 4 and v
        // 0.6 give row 4, which becomes 3 in a texture of 4 rows.
        const int sy = std::clamp(src.y + static_cast<int>(v * src.h), 0, tex.height - 1);
        for (int x = x0; x < x1; ++x) {
            float u = (x + 0.5f - left) / w;
            if (u < 0 || u >= 1) continue;
            if (mirror) u = 1 - u;
            const int sx = std::clamp(src.x + static_cast<int>(u * src.w), 0, tex.width - 1);
            Blend(q.tint, &tex.pixels[(static_cast<size_t>(sy) * tex.width + sx) * 4],
                  &target.pixels[(static_cast<size_t>(y) * target.width + x) * 3]);
        }
    }
}

// Each target pixel inside the turned quad's upright bounds is turned back into the quad's own frame.
void SoftwareRenderer::RasteriseTurned(const DrawQuad& q, const ImageRgba& tex, PixelRect src, ImageRgb& target) const {
    const float w = std::fabs(q.dest.w), h = q.dest.h;
    const float r = q.turn * 3.14159265358979f / 180;
    // The upright box around the turned quad: 4 by 2 turned by 90 degrees needs 2 by 4.
    const float bw = w * std::fabs(std::cos(r)) + h * std::fabs(std::sin(r));
    const float bh = w * std::fabs(std::sin(r)) + h * std::fabs(std::cos(r));
    Rect bounds{q.dest.cx, q.dest.cy, bw, bh};
    if (q.clipped) bounds = bounds.Intersect(q.clip);
    const float half = kCanvasWidth / 2, up = kCanvasHeight / 2;
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.cx - bounds.w / 2 + half)));
    const int x1 = std::min(target.width, static_cast<int>(std::ceil(bounds.cx + bounds.w / 2 + half)));
    const int y0 = std::max(0, static_cast<int>(std::floor(up - (bounds.cy + bounds.h / 2))));
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(up - (bounds.cy - bounds.h / 2))));
    const Vec2 centre{q.dest.cx, q.dest.cy};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The pixel's centre in canvas coordinates, with y up again, as the clip and the quad
            // are given.
            const Vec2 at{x + 0.5f - half, up - (y + 0.5f)};
            if (q.clipped && !q.clip.Contains(at)) continue;
            // Undoing the turn lets the plain upright test below decide; it rejects the corners of
            // the bounds that the quad does not cover.
            const Vec2 p = TurnAbout(at, centre, -q.turn);
            float u = (p.x - (centre.x - w / 2)) / w;
            const float v = ((centre.y + h / 2) - p.y) / h;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (q.dest.w < 0) u = 1 - u;
            const int sx = std::clamp(src.x + static_cast<int>(u * src.w), 0, tex.width - 1);
            const int sy = std::clamp(src.y + static_cast<int>(v * src.h), 0, tex.height - 1);
            Blend(q.tint, &tex.pixels[(static_cast<size_t>(sy) * tex.width + sx) * 4],
                  &target.pixels[(static_cast<size_t>(y) * target.width + x) * 3]);
        }
    }
}

}  // namespace velnora
