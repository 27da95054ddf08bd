#pragma once
#include <vector>

#include "engine/pointer.h"
#include "platform/types.h"

namespace velnora {

class Engine;
class GameObject;
class InputField;

// Turns pointer input into pointer events on scene objects.
// Hit test: the top-most drawn object with a hit-taking graphic under the pointer takes the touch;
// the event goes to the nearest object, from it up through its parents, that handles the kind.
// If none does, the touch is swallowed (that is how a popup's backdrop blocks the scene); a graphic
// that does not take hits lets touches pass through to what lies under it.
// The press captures the pointer: up, drag and click go to the objects chosen at the press.
class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    float dragThreshold = 10;  // canvas units the pointer must move before a drag begins

    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);

    // The object of the last press that a handler took (buttons read its name).
    GameObject* CurrentSelected() const { return selected_; }
    void SetSelected(GameObject* object) { selected_ = object; }
    bool PointerIsDown() const { return down_; }
    Vec2 PointerPosition() const { return data_.position; }
    // Every object with a hit-taking graphic under the point, top-most first.
    std::vector<GameObject*> RaycastAll(Vec2 position) const;

    // Presses and releases the object as a tap on it would, whatever lies over it (the keyboard's and
    // a screen reader's press).
    void Activate(GameObject* object);

    InputField* Focused() const { return focused_; }
    void SetFocused(InputField* field);
    // Drops references to an object that is going away.
    void Forget(const GameObject* object);

private:
    GameObject* FindHandler(GameObject* from, PointerEventKind kind) const;
    void Send(GameObject* target, PointerEventKind kind);

    Engine& engine_;
    PointerEventData data_;
    GameObject* pressTarget_ = nullptr;
    GameObject* clickTarget_ = nullptr;
    GameObject* dragTarget_ = nullptr;
    GameObject* selected_ = nullptr;
    InputField* focused_ = nullptr;
    bool down_ = false;
    bool eligibleForClick_ = false;
};

}  // namespace velnora
