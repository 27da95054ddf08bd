#pragma once
#include "platform/input.h"
#include "platform/types.h"

namespace velnora {

class AccessibilityTree;
class Engine;
class GameObject;
struct DrawList;

// The keyboard's focus over the controls on screen: Tab and Shift+Tab, and the arrow keys, move it in
// the tree's order, round from the last to the first; Enter or Space presses what it is on; Left and
// Right move a slider. The focused control wears a ring drawn over everything. A touch ends the
// keyboard's turn: the ring goes until the next key.
class KeyboardFocus {
  public:
    KeyboardFocus(Engine& engine, AccessibilityTree& tree) : engine_(engine), tree_(tree) {}
    Color ringColor{0.85f, 0.33f, 0.52f, 1};
    static constexpr float kRingWidth = 6;

    GameObject* Focused() const { return focused_; }
    void OnKey(InputEvent::Key key, bool shift);
    // A screen reader's wish for the control at this index of the last tree shown.
    void OnControl(InputEvent::ControlAsk ask, int index);
    void Drop() { focused_ = nullptr; }
    // After the tree was gathered again: a focus whose control left the screen is dropped. True when
    // the focus changed.
    bool FollowTree();
    void AppendRing(DrawList& list) const;
    void Forget(const GameObject* object);

  private:
    void Move(int step);
    void Press();
    bool Adjust(int direction);

    Engine& engine_;
    AccessibilityTree& tree_;
    GameObject* focused_ = nullptr;
};

}  // namespace velnora
