/*
 * Moves one focus pointer through the nodes of the accessibility tree and turns keys or screen
 * reader requests into presses and slider changes. The tree gives the order and decides whether
 * the focus still counts, so FollowTree has to run after it is gathered again. AppendRing then
 * adds the ring around the focused object to the draw list. The pointer does not own its object,
 * which is why Forget exists.
 */
#include "engine/keyboard_focus.h"

#include <algorithm>

#include "engine/access_tree.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/slider.h"

namespace velnora {

namespace {

constexpr float kSliderStep = 0.1f;  // of the slider's range, a key press

}  // namespace

void KeyboardFocus::OnKey(InputEvent::Key key, bool shift) {
    using Key = InputEvent::Key;
    switch (key) {
        case Key::Tab:
            Move(shift ? -1 : 1);
            break;
        case Key::Left:
            // Adjust reports whether a slider took the key; only if none did does the focus move.
            if (!Adjust(-1)) Move(-1);
            break;
        case Key::Right:
            if (!Adjust(1)) Move(1);
            break;
        case Key::Up:
            Move(-1);
            break;
        case Key::Down:
            Move(1);
            break;
        case Key::Enter:
        case Key::Space:
            Press();
            break;
    }
}

// An index outside the current nodes is ignored. A request other than Press only moves the focus.
void KeyboardFocus::OnControl(InputEvent::ControlAsk ask, int index) {
    const auto& nodes = tree_.Nodes();
    if (index < 0 || index >= static_cast<int>(nodes.size())) return;
    focused_ = nodes[index].object;
    if (ask == InputEvent::ControlAsk::Press) Press();
}

void KeyboardFocus::Move(int step) {
    const auto& nodes = tree_.Nodes();
    if (nodes.empty()) return;
    const int n = static_cast<int>(nodes.size());
    const int at = tree_.IndexOf(focused_);
    // Without a current place, a forward step starts at the first node and a backward one at the
    // last. Adding n before the second remainder keeps the index from going negative: with 4
    // nodes, 0 - 1 gives (-1 + 4) % 4 = 3, and 3 + 1 gives 0.
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    focused_ = nodes[next].object;
}

void KeyboardFocus::Press() {
    // The focus may have left the tree since it was set, so it is looked up again before it is
    // activated.
    if (focused_ && tree_.IndexOf(focused_) >= 0) engine_.Events().Activate(focused_);
}

// Returns true even when the slider is already at its end, so the key does not then move the
// focus. On a range of 0 to 50 a step is 5, and 48 goes to 50. A slider that is not interactable
// lets the key through.
bool KeyboardFocus::Adjust(int direction) {
    if (!focused_) return false;
    auto* slider = focused_->GetComponent<Slider>();
    if (!slider || !slider->interactable) return false;
    const float span = slider->maxValue - slider->minValue;
    slider->SetValue(
        std::clamp(slider->Value() + direction * kSliderStep * span, slider->minValue, slider->maxValue));
    return true;
}

bool KeyboardFocus::FollowTree() {
    if (!focused_ || tree_.IndexOf(focused_) >= 0) return false;
    focused_ = nullptr;
    return true;
}

void KeyboardFocus::AppendRing(DrawList& list) const {
    // The object can be destroyed or hidden between two gatherings of the tree.
    if (!focused_ || focused_->IsDestroyed() || !focused_->ActiveInHierarchy()) return;
    const Rect r = focused_->WorldRect();
    const float w = kRingWidth, half = kRingWidth / 2;
    const float outerW = r.w + 2 * w, outerH = r.h + 2 * w;
    // Four bars just outside the control, and a thin white line inside them so the ring shows on any
    // ground.
    auto bars = [&](float inset, float thickness, Color tint) {
        // The inset is taken off both ends. With a ring of 6 around a control of 100 x 40 the
        // outer size is 112 x 52, and the white pass, inset by 4.5, measures 103 x 43.
        const float ow = outerW - 2 * inset, oh = outerH - 2 * inset;
        const Rect sides[] = {{r.cx, r.cy + oh / 2 - thickness / 2, ow, thickness},
                              {r.cx, r.cy - oh / 2 + thickness / 2, ow, thickness},
                              {r.cx - ow / 2 + thickness / 2, r.cy, thickness, oh},
                              {r.cx + ow / 2 - thickness / 2, r.cy, thickness, oh}};
        for (const Rect& side : sides) {
            DrawQuad q;
            q.dest = side;
            q.tint = tint;
            list.quads.push_back(q);
            // quads and owners run in parallel: each quad needs its owner at the same index.
            list.owners.push_back(focused_);
        }
    };
    bars(0, w, ringColor);
    // The white line is 1.5 thick and fills the innermost quarter of the ring, up to the control's
    // edge. It is appended after the coloured bars because it lies on top of them.
    bars(w - half / 2, half / 2, Color{1, 1, 1, 1});
}

void KeyboardFocus::Forget(const GameObject* object) {
    if (focused_ == object) focused_ = nullptr;
}

}  // namespace velnora
