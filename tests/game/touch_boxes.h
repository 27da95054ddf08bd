#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/scroll_rect.h"
#include "engine/slider.h"

namespace velnora::testing {

// The least a finger target may measure across either way: 48 dp. The canvas's 720 units fill the width
// of a phone 411 dp across (1080 pixels at 2.625 pixels to the dp; about 6.5 cm at 160 dp to the inch),
// so a dp is 1.75 units and 48 dp 84 units.
inline constexpr float kUnitsPerDp = 1.75f;
inline constexpr float kLeastTouchUnits = 48 * kUnitsPerDp;

// Everything a finger can press or drag on screen now (buttons, sliders, fields, lists, scroll views,
// fields that follow a drag),
// with the box that takes its touches: its rectangle cut down by the clipping masks above it.
struct TouchBox {
    const GameObject* object;
    float left, right, bottom, top;
};

inline std::string PathOf(const GameObject* o) {
    std::string path = o->Name();
    for (const GameObject* p = o->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

inline std::vector<TouchBox> TouchBoxes(const Engine& engine) {
    std::vector<TouchBox> out;
    auto visit = [&](auto& self, const GameObject& o) -> void {
        if (!o.ActiveSelf() || o.IsDestroyed()) return;
        const bool control = o.GetComponent<Button>() || o.GetComponent<Slider>() || o.GetComponent<InputField>() ||
                             o.GetComponent<Dropdown>() || o.GetComponent<ScrollRect>() || o.GetComponent<EventTrigger>();
        const auto* graphic = o.GetComponent<Graphic>();
        if (control && graphic && graphic->raycastTarget) {
            const Rect r = graphic->HitRect(o.WorldRect());
            TouchBox box{&o, r.cx - r.w / 2, r.cx + r.w / 2, r.cy - r.h / 2, r.cy + r.h / 2};
            for (const GameObject* p = o.Parent(); p; p = p->Parent()) {
                if (!p->GetComponent<RectMask>()) continue;
                const Rect m = p->WorldRect();
                box.left = std::max(box.left, m.cx - m.w / 2);
                box.right = std::min(box.right, m.cx + m.w / 2);
                box.bottom = std::max(box.bottom, m.cy - m.h / 2);
                box.top = std::min(box.top, m.cy + m.h / 2);
            }
            if (box.right > box.left && box.top > box.bottom) out.push_back(box);
        }
        for (const auto& child : o.Children()) self(self, *child);
    };
    engine.ForEachRoot([&](const GameObject& root) { visit(visit, root); });
    return out;
}

inline bool Encloses(const GameObject* outer, const GameObject* inner) {
    for (const GameObject* p = inner->Parent(); p; p = p->Parent())
        if (p == outer) return true;
    return false;
}

// Every pair of controls whose touch boxes share more than a sliver, as "A over B" lines. A control
// inside another (a button in a scroll view) is not a clash.
inline std::vector<std::string> OverlappingControls(const Engine& engine) {
    const auto boxes = TouchBoxes(engine);
    std::vector<std::string> clashes;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const TouchBox &a = boxes[i], &b = boxes[j];
            if (Encloses(a.object, b.object) || Encloses(b.object, a.object)) continue;
            const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
            const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            if (w > 0.5f && h > 0.5f) clashes.push_back(PathOf(b.object) + " over " + PathOf(a.object));
        }
    return clashes;
}

}  // namespace velnora::testing
