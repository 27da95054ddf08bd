#pragma once
#include <set>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace velnora {

class BoxCollider2D;
class Engine;
class GameObject;

// Point queries and trigger events over the active scene's box colliders.
class Physics2D {
public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}
    // Every active collider containing the point, in draw order: the last is the top-most drawn.
    std::vector<BoxCollider2D*> OverlapPointAll(Vec2 point) const;
    // Sends enter and leave events for pairs (a body's collider, any other collider) where either
    // is a trigger, comparing with the pairs of the last step.
    void Step();
    void Forget(const BoxCollider2D* collider);

private:
    Engine& engine_;
    std::set<std::pair<BoxCollider2D*, BoxCollider2D*>> touching_;
};

}  // namespace velnora
