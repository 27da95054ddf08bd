#pragma once
#include "engine/component.h"
#include "engine/resources.h"
#include "platform/types.h"

namespace velnora {

// Anything drawn that can also take pointer hits.
class Graphic : public Component {
public:
    Graphic() { AddKind(kGraphic); }
    Color color;
    // Takes pointer hits (and so blocks what is under it). Off = touches pass through.
    bool raycastTarget = true;
    // Takes hits only inside the ellipse its rectangle bounds (round buttons).
    bool roundHit = false;
    // Layout units the hit area reaches past the rectangle on every side: a small picture keeps a
    // finger-sized target.
    Vec2 hitMargin{};
    Rect HitRect(const Rect& drawn) const {
        return {drawn.cx, drawn.cy, drawn.w + 2 * hitMargin.x, drawn.h + 2 * hitMargin.y};
    }
};

enum class DrawMode { Simple, Tiled, Filled };
enum class FillOrigin { Left, Bottom };

// A picture (or a plain colour without one) filling the object's rectangle.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    DrawMode drawMode = DrawMode::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    // Size of one tile in layout units for the tiled mode; 0 = the sprite's natural size.
    float tileScale = 1;

    const std::string& SpriteName() const;
};

// Clips every descendant's drawing and hits to this object's rectangle.
class RectMask : public Component {};

}  // namespace velnora
