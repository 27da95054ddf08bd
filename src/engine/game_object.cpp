/*
 * Keeps the object tree: each parent owns its children, and a child points back with a plain
 * pointer. Moving an object takes it out of one list and puts it into another, then reports any
 * change in its effective active state. World transforms are not cached but worked out by walking
 * up the parents on each call, so a change to a parent shows at once. Destruction is only marked
 * here; marked objects stay in the tree but are passed over by name lookups.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene.h"

namespace velnora {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first, so a component never outlives the components of its ancestors.
    children_.clear();
    // Clearing both lists in the body fixes the order whatever the order of the members, and the
    // rest of the object still exists meanwhile.
    components_.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the flag changes. Under an inactive parent both states are false, so the flag is
    // stored and no component is told.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    NotifyActiveChanged(was);
}

// Own components are told before the children in both directions. A child whose own flag is off
// was inactive and stays so, hence its whole subtree is skipped; the others shared this object's
// old state, so the same value is passed down.
void GameObject::NotifyActiveChanged(bool wasActive) {
    const bool now = ActiveInHierarchy();
    if (now == wasActive) return;
    // Children first on the way down, parents first on the way up, as a canvas would.
    for (auto& c : components_) c->OnActiveChanged(now);
    for (auto& child : children_)
        if (child->activeSelf_) child->NotifyActiveChanged(wasActive);
}

void GameObject::AttachComponent(Component* component) {
    component->Attach(this);
    component->OnAttached();
}

GameObject* GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(*engine_, std::move(name));
    GameObject* raw = child.get();
    InsertChild(std::move(child), -1);
    return raw;
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    // While detached, the child's state is its own flag alone, so an active tree adopted under an
    // inactive parent is told that it went inactive.
    const bool was = raw->ActiveInHierarchy();
    InsertChild(std::move(child), index);
    raw->NotifyActiveChanged(was);
    return raw;
}

// A negative or too large index appends: with 3 children, -1 and 7 both become 3. Components are
// not notified here; callers that move an existing object between parents do that.
void GameObject::InsertChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    const int count = static_cast<int>(children_.size());
    if (index < 0 || index > count) index = count;
    children_.insert(children_.begin() + index, std::move(child));
}

// Ownership passes to the caller, and dropping the result destroys the whole subtree. Anything but
// a direct child gives null and changes nothing.
std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    // A top-level object stays where it is, because no parent's list holds it.
    if (!parent_ || !newParent || newParent == parent_) return;
    const Vec3 world = WorldPosition();
    const bool was = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = parent_->ReleaseChild(this);
    newParent->InsertChild(std::move(self), -1);
    // Only the position is kept; world rotation and scale follow the new parent. This comes before
    // the notification, so components see the final place.
    if (keepWorldPosition) SetWorldPosition(world);
    NotifyActiveChanged(was);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index].get();
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyed_) return c.get();
    return nullptr;
}

// "Menu/Play" looks up "Menu", continues after the slash at 5 and looks up "Play" under it. A
// missing part ends the walk with null.
GameObject* GameObject::FindPath(const std::string& path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

// Depth first: a match deep under the first child wins over a second child with that name. A
// destroyed child hides everything under it.
GameObject* GameObject::FindInDescendants(const std::string& name) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindInDescendants(name)) return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    // Copied because ReleaseChild clears parent_.
    GameObject* parent = parent_;
    std::unique_ptr<GameObject> self = parent->ReleaseChild(this);
    // The index counts the siblings left after removal, which makes it the final place: B moved to
    // 2 in A, B, C, D gives A, C, B, D.
    parent->InsertChild(std::move(self), std::clamp(index, 0, parent->ChildCount()));
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

// Only the topmost object's scene pointer is read, so the answer follows the object when it moves
// to another tree.
Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->sceneRoot_;
}

Vec2 GameObject::WorldScale() const {
    Vec2 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

float GameObject::WorldRotation() const {
    float r = localRotation_;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        const Vec2 s = p->localScale_;
        // A parent mirrored on exactly one axis reverses the turn before its own is added: local
        // 30 under scale (-1, 1) and rotation 10 gives -20.
        if ((s.x < 0) != (s.y < 0)) r = -r;
        r += p->localRotation_;
    }
    return r;
}

// The local offset is scaled, then turned, then moved: with a parent at (100, 50), scale 2 and no
// rotation, (10, 5) lands at (120, 60). Depth is added unscaled.
Vec3 GameObject::WorldPosition() const {
    if (!parent_) return localPosition_;
    const Vec3 pp = parent_->WorldPosition();
    const Vec2 ps = parent_->WorldScale();
    const Vec2 at = TurnAbout({localPosition_.x * ps.x, localPosition_.y * ps.y}, {}, parent_->WorldRotation());
    return {pp.x + at.x, pp.y + at.y, pp.z + localPosition_.z};
}

void GameObject::SetWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    const Vec3 pp = parent_->WorldPosition();
    const Vec2 ps = parent_->WorldScale();
    const Vec2 d = TurnAbout({p.x - pp.x, p.y - pp.y}, {}, -parent_->WorldRotation());
    // Undoes WorldPosition in reverse order. An axis scaled to zero cannot be divided back, so its
    // local value becomes 0.
    localPosition_ = {ps.x != 0 ? d.x / ps.x : 0, ps.y != 0 ? d.y / ps.y : 0, p.z - pp.z};
}

// A stretched object takes its parent's rectangle, through several levels if they stretch too.
// Mirroring must not make a size negative, and rotation is left out, so hit tests turn the point
// instead.
Rect GameObject::WorldRect() const {
    if (stretch_ && parent_) return parent_->WorldRect();
    const Vec3 p = WorldPosition();
    const Vec2 s = WorldScale();
    return {p.x, p.y, size_.x * std::fabs(s.x), size_.y * std::fabs(s.y)};
}

// The whole subtree is flagged, so a pointer held to a descendant can be recognised as destroyed
// without looking at its parents.
void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : children_) c->MarkDestroyed();
}

}  // namespace velnora
