/*
 * Routes a press, its moves and its release to the objects under the pointer. A press does one hit
 * test and stores up to three targets as raw pointers; moves reuse them without a new test, and a
 * release tests again only to decide on the click. One event record is shared by all of these
 * sends and stays readable between them. Because the stored pointers are dereferenced later,
 * Forget has to run before an object is freed.
 */
#include "engine/event_system.h"

#include <cmath>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"

namespace velnora {

namespace {

// The walk starts at the parent, so a mask clips what lies under it but not the graphics on its
// own object.
bool InsideMasks(const GameObject& object, Vec2 p) {
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        if (o->GetComponent<RectMask>() && !o->WorldRect().Contains(p)) return false;
    return true;
}

// The first enabled component that handles the kind wins, and later ones on the same object are
// not asked. The cast has to be dynamic because the handler interface is a separate base beside
// Component.
IPointerHandler* HandlerOn(const GameObject& object, PointerEventKind kind) {
    for (const auto& c : object.Components()) {
        if (!c->Is(Component::kPointerHandler) || !c->Enabled()) continue;
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        if (h && h->Handles(kind)) return h;
    }
    return nullptr;
}

bool InsideShape(const Graphic& g, const GameObject& object, Vec2 p) {
    const Rect r = g.HitRect(object.WorldRect());
    // Turning the point back by the object's rotation lets the test run against an upright
    // rectangle.
    p = TurnAbout(p, {r.cx, r.cy}, -object.WorldRotation());
    if (!r.Contains(p)) return false;
    // An empty rectangle leaves here, before its half size would be a divisor.
    if (!g.roundHit || r.w <= 0 || r.h <= 0) return true;
    const float dx = (p.x - r.cx) / (r.w / 2), dy = (p.y - r.cy) / (r.h / 2);
    // Ellipse test in half-size units: on a 200 by 100 shape, a point 80 right and 40 up of the
    // centre gives 0.8 and 0.8, so 1.28, a miss although the rectangle contains it.
    return dx * dx + dy * dy <= 1;
}

// Parents are added before their children and siblings in order, so what is drawn later comes
// later. Children are tested even when the parent is missed, since they may reach outside it.
void CollectHits(const GameObject& object, Vec2 p, std::vector<GameObject*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& c : object.Components()) {
        if (!c->Is(Component::kGraphic)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (g->Enabled() && g->raycastTarget && InsideShape(*g, object, p) && InsideMasks(object, p)) {
            out.push_back(const_cast<GameObject*>(&object));
            // One hit is enough: an object with several graphics is listed once.
            break;
        }
    }
    for (const auto& child : object.Children()) CollectHits(*child, p, out);
}

}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 position) const {
    std::vector<GameObject*> hits;
    engine_.ForEachRoot([&](const GameObject& root) { CollectHits(root, position, hits); });
    // Reversing the tree order puts the top-most first; persistent objects come before those of
    // the scene because their root is visited last.
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::FindHandler(GameObject* from, PointerEventKind kind) const {
    for (GameObject* o = from; o; o = o->Parent())
        if (HandlerOn(*o, kind)) return o;
    return nullptr;
}

// The handler is looked up again at each send, so one disabled since the press gets nothing, and
// the event does not climb to a parent instead.
void EventSystem::Send(GameObject* target, PointerEventKind kind) {
    if (!target || target->IsDestroyed()) return;
    if (auto* h = HandlerOn(*target, kind)) h->OnPointerEvent(kind, data_);
}

void EventSystem::PointerDown(Vec2 position) {
    data_ = {};
    data_.position = data_.pressPosition = position;
    down_ = true;
    const auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    // Each kind climbs on its own, so a button inside a scroll view can take the press and click
    // while the view takes the drag.
    pressTarget_ = FindHandler(hit, PointerEventKind::Down);
    clickTarget_ = FindHandler(hit, PointerEventKind::Click);
    dragTarget_ = FindHandler(hit, PointerEventKind::Drag);
    if (!dragTarget_) dragTarget_ = FindHandler(hit, PointerEventKind::BeginDrag);
    eligibleForClick_ = clickTarget_ != nullptr;
    GameObject* taken = pressTarget_ ? pressTarget_ : clickTarget_;
    data_.pressed = taken;
    if (taken) selected_ = taken;
    // Focus survives only a press taken by the field's own object, and it is dropped before Down
    // is sent.
    if (focused_ && (!taken || taken != focused_->Owner())) SetFocused(nullptr);
    Send(pressTarget_, PointerEventKind::Down);
}

void EventSystem::PointerMove(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    if (!down_ || !dragTarget_) return;
    if (!data_.dragging) {
        const Vec2 d = position - data_.pressPosition;
        // Measured from the press, so slow moves add up: with a threshold of 10, an offset of (6,
        // 7) is still a tap and (6, 8) starts the drag.
        if (std::hypot(d.x, d.y) < dragThreshold) return;
        data_.dragging = true;
        // A drag taken by another object (a scroll view around a button) cancels the press.
        if (dragTarget_ != pressTarget_ && dragTarget_ != clickTarget_) {
            Send(pressTarget_, PointerEventKind::Up);
            pressTarget_ = nullptr;
            eligibleForClick_ = false;
        }
        // The move that crosses the threshold sends BeginDrag and then Drag as well.
        Send(dragTarget_, PointerEventKind::BeginDrag);
    }
    Send(dragTarget_, PointerEventKind::Drag);
}

void EventSystem::PointerUp(Vec2 position) {
    if (!down_) return;
    data_.delta = position - data_.position;
    data_.position = position;
    down_ = false;
    Send(pressTarget_, PointerEventKind::Up);
    // The target is checked beside the flag because Forget, during the Up handler, can clear the
    // target and leave the flag set.
    if (eligibleForClick_ && clickTarget_) {
        const auto hits = RaycastAll(position);
        GameObject* under = hits.empty() ? nullptr : FindHandler(hits.front(), PointerEventKind::Click);
        // Releasing over another child of the same button still clicks, as the search climbs to
        // the same handler.
        if (under == clickTarget_) Send(clickTarget_, PointerEventKind::Click);
    }
    if (data_.dragging) Send(dragTarget_, PointerEventKind::EndDrag);
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    data_.dragging = false;
}

void EventSystem::Activate(GameObject* object) {
    // Refused during a real press, whose event data would be overwritten.
    if (!object || object->IsDestroyed() || down_) return;
    const Rect r = object->WorldRect();
    data_ = {};
    data_.position = data_.pressPosition = {r.cx, r.cy};
    GameObject* press = FindHandler(object, PointerEventKind::Down);
    GameObject* click = FindHandler(object, PointerEventKind::Click);
    GameObject* taken = press ? press : click;
    data_.pressed = taken;
    if (taken) selected_ = taken;
    if (focused_ && (!taken || taken != focused_->Owner())) SetFocused(nullptr);
    Send(press, PointerEventKind::Down);
    Send(press, PointerEventKind::Up);
    Send(click, PointerEventKind::Click);
}

void EventSystem::SetFocused(InputField* field) {
    if (focused_ == field) return;
    InputField* old = focused_;
    // Stored before the callbacks, so they already see the new field, and a nested call with the
    // same field returns at once.
    focused_ = field;
    if (old) old->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
}

void EventSystem::Forget(const GameObject* object) {
    if (pressTarget_ == object) pressTarget_ = nullptr;
    if (clickTarget_ == object) clickTarget_ = nullptr;
    if (dragTarget_ == object) dragTarget_ = nullptr;
    if (selected_ == object) selected_ = nullptr;
    if (data_.pressed == object) data_.pressed = nullptr;
    // Focus is cleared without a callback, as the field's owner is going away.
    if (focused_ && focused_->Owner() == object) focused_ = nullptr;
}

}  // namespace velnora
