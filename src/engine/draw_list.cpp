/*
 * Turns the live object trees into a flat list of quads, parents before children, so that later
 * quads cover earlier ones. BuildDrawList empties the list, lets one Builder walk each root in
 * turn and then calls DecodeWaiting once. During the walk, images and texts become quads with
 * their tint, fill, tiling, rotation and clip already worked out. Cropped textures that are still
 * undecoded are only noted, with the index of their quad, and their ids are filled in after the
 * walk, so the list is not ready to draw before DecodeWaiting has run.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"

namespace velnora {

namespace {

struct Clip {
    bool on = false;
    Rect rect;
};

// Looks only at the object's own components, so a pressed button tints images on the same object
// and not those of its children.
const Button* PressedButton(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (!c->Is(Component::kPointerHandler)) continue;
        if (auto* b = dynamic_cast<const Button*>(c.get()); b && b->Pressed()) return b;
    }
    return nullptr;
}

class Builder {
public:
    Builder(DrawList& out, Resources& resources) : out_(out), resources_(resources) {}

    void Walk(const GameObject& object, Clip clip) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        for (const auto& c : object.Components()) {
            if (!c->Enabled() || !c->Is(Component::kGraphic)) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get())) EmitImage(object, *image, clip);
            else if (auto* text = dynamic_cast<Text*>(c.get())) EmitText(object, *text, clip);
        }
        // Comes after the object's own graphics, so a mask clips the descendants and not the
        // object itself. Nested masks intersect, so an inner one can only shrink the area; `clip`
        // is a copy, so siblings keep theirs.
        if (object.GetComponent<RectMask>()) {
            const Rect r = object.WorldRect();
            clip = {true, clip.on ? clip.rect.Intersect(r) : r};
        }
        for (const auto& child : object.Children()) Walk(*child, clip);
    }

    // Pictures alone met undecoded during the walk are decoded together, a page's in one pass, and
    // their quads then get the textures.
    void DecodeWaiting() {
        if (waiting_.empty()) return;
        std::vector<const Texture*> textures;
        for (const auto& [quad, texture] : waiting_) textures.push_back(texture);
        resources_.DecodeAlone(textures);
        for (const auto& [quad, texture] : waiting_) {
            out_.quads[quad].texture = texture->id;
            // The quad is shrunk to nothing rather than erased: erasing would shift the indices in
            // waiting_ and the pairing with owners.
            if (!texture->decoded) out_.quads[quad].dest.w = out_.quads[quad].dest.h = 0;  // its file is on its way
        }
    }

private:
    void Push(const GameObject& owner, DrawQuad q, const Clip& clip) {
        q.clipped = clip.on;
        q.clip = clip.rect;
        // An index, not a pointer, because `quads` may reallocate as it grows. A tiled image adds
        // one entry per tile, all with the same texture.
        if (waitingTexture_) waiting_.emplace_back(out_.quads.size(), waitingTexture_);
        out_.quads.push_back(q);
        out_.owners.push_back(&owner);
    }

    void EmitImage(const GameObject& object, const Image& image, const Clip& clip) {
        if (image.color.a <= 0) return;
        const Rect r = object.WorldRect();
        const bool mirrored = object.WorldScale().x < 0;
        DrawQuad q;
        q.tint = image.color;
        if (const Button* button = PressedButton(object)) {
            // Only the colour is multiplied; the image keeps its own alpha while pressed.
            q.tint = {q.tint.r * button->pressedTint.r, q.tint.g * button->pressedTint.g,
                      q.tint.b * button->pressedTint.b, q.tint.a};
        }
        q.dest = r;
        if (image.sprite && image.sprite->texture) {
            const Texture& texture = *image.sprite->texture;
            if (!texture.decoded && texture.cropped) waitingTexture_ = &texture;
            else if (!texture.decoded) resources_.Decode(texture);
            resources_.MarkDrawn(texture);
            q.texture = texture.id;
            q.source = image.sprite->rect;
            if (!texture.decoded && !texture.cropped) return;  // its file is on its way
        }
        // Push reads waitingTexture_, so it must be null again whichever way the emission ends;
        // otherwise the quads of a later image or text would be given this texture.
        struct Done {
            const Texture*& waiting;
            ~Done() { waiting = nullptr; }
        } done{waitingTexture_};
        if (image.drawMode == DrawMode::Tiled && image.sprite && image.sprite->width > 0) {
            EmitTiles(object, image, q, clip);
            return;
        }
        if (image.drawMode == DrawMode::Filled) ApplyFill(image, q);
        if (mirrored) q.dest.w = -q.dest.w;
        Turn(object, q);
        Push(object, q, clip);
    }

    // The quad turns with its object about the object's centre (a tile or a filled part goes round it).
    static void Turn(const GameObject& object, DrawQuad& q) {
        q.turn = object.WorldRotation();
        if (q.turn == 0) return;
        const Rect r = object.WorldRect();
        const Vec2 c = TurnAbout({q.dest.cx, q.dest.cy}, {r.cx, r.cy}, q.turn);
        q.dest.cx = c.x;
        q.dest.cy = c.y;
    }

    // Shortens the quad and its source together, so the picture is cut and not squeezed. From the
    // left with f = 0.25, a quad 200 wide centred at 100 becomes 50 wide centred at 100 - 100 + 25
    // = 25: its left edge stays at 0.
    void ApplyFill(const Image& image, DrawQuad& q) {
        const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (image.fillOrigin == FillOrigin::Left) {
            const float w = q.dest.w * f;
            q.dest.cx = q.dest.cx - q.dest.w / 2 + w / 2;
            q.dest.w = w;
            q.source.w = static_cast<int>(std::lround(q.source.w * f));
        } else {
            const float h = q.dest.h * f;
            q.dest.cy = q.dest.cy - q.dest.h / 2 + h / 2;
            q.dest.h = h;
            const int sh = static_cast<int>(std::lround(q.source.h * f));
            // Canvas y grows upwards but source y grows downwards, so keeping the bottom of the
            // quad means skipping the top rows of the source.
            q.source.y += q.source.h - sh;
            q.source.h = sh;
        }
    }

    void EmitTiles(const GameObject& object, const Image& image, DrawQuad base, const Clip& clip) {
        const Rect r = base.dest;
        const Vec2 scale = object.WorldScale();
        const float tw = image.sprite->width * std::fabs(scale.x) * image.tileScale;
        const float th = image.sprite->height * std::fabs(scale.y) * image.tileScale;
        // Very small tiles would make a huge number of quads, and a step of zero would never end
        // the loops below.
        if (tw <= 0.5f || th <= 0.5f) return;
        const float left = r.cx - r.w / 2, top = r.cy + r.h / 2;
        const PixelRect src = image.sprite->rect;
        for (float y = 0; y < r.h; y += th) {
            const float h = std::min(th, r.h - y);
            for (float x = 0; x < r.w; x += tw) {
                // The last column and row are cut to what is left. With r.w = 250 and tw = 100 the
                // columns are 100, 100 and 50 wide, and the last one takes half of the source
                // width.
                const float w = std::min(tw, r.w - x);
                DrawQuad q = base;
                q.dest = {left + x + w / 2, top - y - h / 2, w, h};
                q.source = {src.x, src.y, static_cast<int>(std::lround(src.w * w / tw)),
                            static_cast<int>(std::lround(src.h * h / th))};
                Turn(object, q);
                Push(object, q, clip);
            }
        }
    }

    void EmitText(const GameObject& object, Text& text, const Clip& clip) {
        if (text.color.a <= 0) return;
        const Texture* t = text.Rendered();
        if (!t || t->width == 0) return;
        DrawQuad q;
        q.texture = t->id;
        q.source = {0, 0, t->width, t->height};
        const Rect r = object.WorldRect();
        q.dest = r;  // the picture is rendered at the box's size
        // A text rendered in colour already carries its colours in the picture, so only the alpha
        // is applied to it.
        q.tint = text.RenderedInColour() ? Color{1, 1, 1, text.color.a} : text.color;
        Turn(object, q);
        Push(object, q, clip);
    }

    DrawList& out_;
    Resources& resources_;
    const Texture* waitingTexture_ = nullptr;  // of the image being emitted
    std::vector<std::pair<std::size_t, const Texture*>> waiting_;
};

}  // namespace

void BuildDrawList(Engine& engine, DrawList& out) {
    out.quads.clear();
    out.owners.clear();
    Builder builder(out, engine.GetResources());
    engine.ForEachRoot([&](const GameObject& root) { builder.Walk(root, {}); });
    builder.DecodeWaiting();
}

}  // namespace velnora
