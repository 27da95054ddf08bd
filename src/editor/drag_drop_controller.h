#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/types.h"

namespace velnora {

class BoxCollider2D;
class GameController;
class GameObject;
class PieceTools;
class Singleton;
class Trash;

// Picks the item under the finger by a point query, moves it with the finger and drops it back into
// its stacking position, or into the trash.
class DragDropController : public Behaviour {
public:
    Singleton* S_Singleton = nullptr;
    GameController* GC_Controller = nullptr;
    Vec2 prevDragPos;
    GameObject* icon = nullptr;
    Vec3 resPos;
    std::vector<BoxCollider2D*> R_Hit;
    Trash* T_Trash = nullptr;
    bool bSpeechBubbleMove = false;
    PieceTools* PT_Tools = nullptr;  // a tap picks the item for the tool strip

    void Start() override;
    void OnDestroy() override;
    void OnPointerDown();
    void OnDragBegin();
    void OnDrag();
    void OnPointerUp();
    Vec2 getScreenPosition() const;

private:
    bool Refused() const;
};

// The trash area: turns red while the finger dragging an item is over it, and marks the item for
// deletion only then. An item that merely reaches into the area from above is kept, so only a release
// over the trash throws anything away.
class Trash : public Behaviour {
public:
    GameController* GC_Controller = nullptr;
    Color C_Area;

    // The finger's place while dragging; pass nothing to forget it (the area goes back to its colour).
    void Follow(std::optional<Vec2> pointer);
    void OnDestroy() override { GC_Controller = nullptr; }

private:
    bool over_ = false;
};

// Disables a speech bubble's text field again after typing, so the bubble can be dragged.
class SpeechBubbleDisable : public Component {
public:
    class InputField* IF_SpeechBubble = nullptr;
    void DisableSpeechBubble();
};

}  // namespace velnora
