/*
 * Slides the content within its owner's rectangle by dragging, by gliding after release, or to a
 * given position. Drag events move it at once and record a velocity, which LateUpdate() spends
 * after the drag ends. Both go through MoveBy(), which keeps the position within bounds.
 */
#include "engine/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

bool ScrollRect::Handles(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag ||
           kind == PointerEventKind::Down;
}

void ScrollRect::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    if (!content) return;
    switch (kind) {
        // A press stops a running glide, even if no drag follows.
        case PointerEventKind::Down: velocity_ = {}; break;
        case PointerEventKind::BeginDrag: dragging_ = true; break;
        case PointerEventKind::Drag: {
            MoveBy(data.delta);
            // Unscaled time lets the velocity be measured while the game is frozen. A step of zero
            // length keeps the previous velocity instead of dividing by zero.
            const double dt = GetEngine().GetTime().unscaledDeltaTime;
            if (dt > 0) velocity_ = {static_cast<float>(data.delta.x / dt), static_cast<float>(data.delta.y / dt)};
            break;
        }
        case PointerEventKind::EndDrag:
            dragging_ = false;
            if (!inertia) velocity_ = {};
            break;
        default: break;
    }
}

void ScrollRect::MoveBy(Vec2 delta) {
    const Vec2 view = Owner()->Size(), size = content->Size();
    Vec3 p = content->LocalPosition();
    // The content's edges may not come inside the viewport's (a smaller content stays at the start).
    if (horizontal) {
        // Half the overhang, as position 0 is centred: content 300 wide in a view of 200 may move
        // from -50 to 50. Content that fits gets 0 and is held at position 0.
        const float slack = std::max(0.0f, size.x - view.x) / 2;
        p.x = std::clamp(p.x + delta.x, -slack, slack);
    }
    if (vertical) {
        const float slack = std::max(0.0f, size.y - view.y) / 2;
        p.y = std::clamp(p.y + delta.y, -slack, slack);
    }
    content->SetLocalPosition(p);
}

void ScrollRect::SetNormalizedPosition(float t) {
    if (!content) return;
    const Vec2 view = Owner()->Size(), size = content->Size();
    const float u = std::clamp(t, 0.0f, 1.0f);
    Vec3 p = content->LocalPosition();
    // At 0 the content's left (or top) edge lies on the viewport's; at 1 its right (or bottom) edge.
    if (horizontal) {
        const float slack = std::max(0.0f, size.x - view.x) / 2;
        p.x = slack - 2 * slack * u;
    }
    if (vertical) {
        const float slack = std::max(0.0f, size.y - view.y) / 2;
        // The sign is opposite to the horizontal case because y grows upwards. With a slack of 50,
        // t = 0 gives -50, t = 0.25 gives -25 and t = 1 gives 50.
        p.y = -slack + 2 * slack * u;
    }
    velocity_ = {};
    content->SetLocalPosition(p);
}

void ScrollRect::LateUpdate() {
    if (!content || dragging_ || !inertia) return;
    // Decay alone never reaches zero, so a glide ends once both axes are below one unit a second.
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) {
        velocity_ = {};
        return;
    }
    const float dt = static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps keep
    // about 0.367 each, together 0.135.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    MoveBy(velocity_ * dt);
}

}  // namespace velnora
