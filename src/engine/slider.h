#pragma once
#include <functional>

#include "engine/component.h"
#include "engine/pointer.h"

namespace velnora {

class GameObject;
class Image;

// A horizontal value control: pressing or dragging along its rectangle sets the value; the fill
// image shows the value and the handle sits at its end.
class Slider : public Component, public IPointerHandler {
public:
    float minValue = 0, maxValue = 1;
    bool interactable = true;
    Image* fill = nullptr;          // filled-mode image spanning the track
    GameObject* handle = nullptr;   // moved along the track
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);                  // calls onValueChanged when it changes
    void SetValueWithoutNotify(float value);
    bool Handles(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

private:
    void Show();
    float value_ = 0;
};

}  // namespace velnora
