#pragma once
#include "platform/types.h"

namespace velnora {

class GameObject;

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    Vec2 position;       // canvas units = world units
    Vec2 pressPosition;
    Vec2 delta;          // movement since the last event
    bool dragging = false;
    GameObject* pressed = nullptr;  // the object that took the press
};

// Implemented by components that take pointer events. Handles() says which kinds it takes, so that
// an event goes to the nearest object (from the hit one up through its parents) that takes it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool Handles(PointerEventKind kind) const = 0;
    virtual void OnPointerEvent(PointerEventKind kind, PointerEventData& data) = 0;
};

}  // namespace velnora
