/*
 * Gathers the enabled colliders of the active objects afresh for each query or step and tests them
 * as boxes. Step compares the pairs that overlap now with those kept in touching_ from the step
 * before, and tells the behaviours on both objects about the differences. touching_ holds plain
 * pointers between steps, so a collider has to be passed to Forget before it is freed.
 */
#include "engine/physics.h"

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

namespace {

// An inactive or destroyed object hides its whole subtree. Parents come before children and
// siblings keep their order, which gives OverlapPointAll its draw order.
void Collect(const GameObject& object, std::vector<BoxCollider2D*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& c : object.Components())
        if (c->Is(Component::kCollider) && c->Enabled()) out.push_back(static_cast<BoxCollider2D*>(c.get()));
    for (const auto& child : object.Children()) Collect(*child, out);
}

bool Overlap(const Rect& a, const Rect& b) {
    // Compares doubled centre distances with the summed sizes, so boxes that just touch count:
    // widths 10 and 20 with centres 15 apart give 30 <= 30.
    return std::abs(a.cx - b.cx) * 2 <= a.w + b.w && std::abs(a.cy - b.cy) * 2 <= a.h + b.h;
}

void Notify(BoxCollider2D& self, BoxCollider2D& other, bool enter) {
    // Copy: a handler may add components.
    std::vector<Behaviour*> behaviours;
    for (const auto& c : self.Owner()->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled()) behaviours.push_back(b);
    for (Behaviour* b : behaviours) enter ? b->OnTriggerEnter2D(other) : b->OnTriggerExit2D(other);
}

}  // namespace

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point) const {
    std::vector<BoxCollider2D*> all, hits;
    engine_.ForEachRoot([&](const GameObject& root) { Collect(root, all); });
    for (BoxCollider2D* c : all)
        if (c->Contains(point)) hits.push_back(c);
    return hits;
}

void Physics2D::Step() {
    std::vector<BoxCollider2D*> all;
    engine_.ForEachRoot([&](const GameObject& root) { Collect(root, all); });
    std::set<std::pair<BoxCollider2D*, BoxCollider2D*>> now;
    for (BoxCollider2D* a : all) {
        // The first of a pair always has a body, so two colliders without one never form a pair.
        if (!a->body) continue;
        const Rect box = a->WorldBounds();
        for (BoxCollider2D* b : all) {
            if (a == b || !(a->isTrigger || b->isTrigger)) continue;
            if (b->body && b < a) continue;  // a pair of two bodies counts once
            if (Overlap(box, b->WorldBounds())) now.insert({a, b});
        }
    }
    // Both loops below run over local sets, so a handler that leads to a change of touching_ does
    // not disturb them. Leave events go out before enter events.
    const auto before = touching_;
    touching_ = now;
    for (const auto& [a, b] : before) {
        // A collider on a destroyed object just drops out: it gets no more events.
        if (a->Owner()->IsDestroyed() || b->Owner()->IsDestroyed()) continue;
        // A pair also ends when one of its colliders was not gathered this time, for instance
        // because it was disabled.
        if (!now.count({a, b})) {
            Notify(*a, *b, false);
            Notify(*b, *a, false);
        }
    }
    for (const auto& [a, b] : now) {
        if (!before.count({a, b})) {
            Notify(*a, *b, true);
            Notify(*b, *a, true);
        }
    }
}

void Physics2D::Forget(const BoxCollider2D* collider) {
    std::erase_if(touching_, [&](const auto& p) { return p.first == collider || p.second == collider; });
}

}  // namespace velnora
