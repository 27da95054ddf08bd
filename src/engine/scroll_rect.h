#pragma once
#include "engine/component.h"
#include "engine/pointer.h"
#include "platform/types.h"

namespace velnora {

class GameObject;

// Moves its content with the finger inside a clipping viewport (this object, with a RectMask).
// With inertia on, the content keeps gliding after release and slows down; the content never
// leaves the viewport's bounds.
class ScrollRect : public Behaviour, public IPointerHandler {
public:
    ScrollRect() { AddKind(kPointerHandler); }
    GameObject* content = nullptr;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    Vec2 Velocity() const { return velocity_; }
    // 0 at the top (or left) to 1 at the bottom (or right), on each axis the view scrolls along; stops gliding.
    void SetNormalizedPosition(float t);
    bool Handles(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
    void LateUpdate() override;

private:
    void MoveBy(Vec2 delta);
    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace velnora
