#pragma once
#include "engine/component.h"
#include "platform/types.h"

namespace velnora {

// A 2D box for point queries and trigger events. Trigger events are computed between a collider
// on an object with a body (body = true) and every other collider, so a scene with many items and
// one moving sensor costs one pass.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() { AddKind(kCollider); }
    Vec2 size{100, 100};
    Vec2 offset;
    bool isTrigger = false;
    bool body = false;
    // The box on the canvas before its owner's turn (the offset is turned with the owner).
    Rect WorldBox() const;
    // The box as it is turned with its owner contains the point.
    bool Contains(Vec2 p) const;
    // The upright rectangle around the turned box.
    Rect WorldBounds() const;
};

}  // namespace velnora
