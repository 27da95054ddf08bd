#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace velnora {

class Component;
class Engine;
class Scene;

// A node of the scene tree. Children are owned and ordered: a later sibling is drawn over an
// earlier one. The transform has a centred pivot: scale, then a turn about the pivot (degrees,
// counter-clockwise on the canvas, whose y goes up), then the place; a negative x scale mirrors.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& GetEngine() const { return *engine_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Tree.
    GameObject* Parent() const { return parent_; }
    GameObject* AddChild(std::string name);
    GameObject* AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* FindChild(const std::string& name) const;  // direct children only
    // Path below this object: "a/b/c".
    GameObject* FindPath(const std::string& path) const;
    GameObject* FindInDescendants(const std::string& name) const;
    int SiblingIndex() const;
    // Removes the object from its siblings, then inserts it at the index (clamped), so moving an
    // object down shifts the ones it passes up by one.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Scene* GetScene() const;
    void SetSceneRoot(Scene* scene) { sceneRoot_ = scene; }

    // Transform.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalPosition(float x, float y) { localPosition_ = {x, y, localPosition_.z}; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec2 WorldScale() const;
    // The turn the object is drawn with: its own and its parents' (a mirroring parent reverses it).
    float WorldRotation() const;
    // The object's rectangle on the canvas before its turn (size times the absolute world scale); it is
    // drawn turned by WorldRotation about its centre.
    Rect WorldRect() const;
    // The point lies inside the object's rectangle as it is drawn, turned.
    bool Covers(Vec2 p) const { return TurnedBoxContains(WorldRect(), WorldRotation(), p); }
    // Stretch anchoring: the object fills its parent's rectangle, less the given margins.
    void SetStretch(bool stretch) { stretch_ = stretch; }
    bool Stretch() const { return stretch_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Internal: used by the engine.
    void MarkDestroyed();
    void NotifyActiveChanged(bool wasActive);
    void AttachComponent(Component* component);

private:
    void InsertChild(std::unique_ptr<GameObject> child, int index);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool stretch_ = false;
    GameObject* parent_ = nullptr;
    Scene* sceneRoot_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    Vec2 size_{100, 100};
};

}  // namespace velnora

#include "engine/component.h"

namespace velnora {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    components_.push_back(std::move(component));
    AttachComponent(raw);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren(out);
}

}  // namespace velnora
