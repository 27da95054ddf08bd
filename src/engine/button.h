#pragma once
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/pointer.h"
#include "platform/types.h"

namespace velnora {

class Image;

// Calls its click handlers when pressed and released over it. While pressed, the image on the
// same object is darkened (the pressed look).
class Button : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    void AddOnClick(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    void Click();
    bool Pressed() const { return pressed_; }
    bool Handles(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

private:
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};

}  // namespace velnora
