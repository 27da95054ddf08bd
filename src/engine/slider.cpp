/*
 * Keeps a value within its limits and shows it as a fill amount and a handle position. A pointer
 * event becomes a fraction of the slider's width, then a value for SetValue(), which clamps it,
 * updates the display and reports a change.
 */
#include "engine/slider.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/image.h"

namespace velnora {

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, minValue, maxValue);
    Show();
}

void Slider::SetValue(float value) {
    const float old = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (value_ != old && onValueChanged) onValueChanged(value_);
}

bool Slider::Handles(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Drag || kind == PointerEventKind::BeginDrag;
}

void Slider::OnPointerEvent(PointerEventKind, PointerEventData& data) {
    if (!interactable || !IsActiveAndEnabled()) return;
    const Rect r = Owner()->WorldRect();
    if (r.w <= 0) return;
    // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25; limits 0 and 8
    // then give 2.
    const float t = std::clamp((data.position.x - (r.cx - r.w / 2)) / r.w, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Show() {
    const float range = maxValue - minValue;
    // Equal limits show as empty instead of dividing by zero.
    const float t = range > 0 ? (value_ - minValue) / range : 0;
    if (fill) fill->fillAmount = t;
    if (handle) {
        const float w = Owner()->Size().x;
        handle->SetLocalPosition(-w / 2 + t * w, handle->LocalPosition().y);
    }
}

}  // namespace velnora
