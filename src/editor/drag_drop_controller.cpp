/*
 * Turns pointer events into picking, moving and dropping an item, and tells a tap from a drag. A
 * press picks the item, each drag event moves it and informs the trash, and the release lets the
 * trash decide before DragEnd acts on the result. The flag bSpeechBubbleMove, set when a drag
 * begins, covers every item and not only speech bubbles.
 */
#include "editor/drag_drop_controller.h"

#include <algorithm>

#include "shell/singleton.h"
#include "editor/game_controller.h"
#include "editor/piece_tools.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/ui_builder.h"

namespace velnora {

void DragDropController::Start() { S_Singleton = Singleton::instance; }

void DragDropController::OnDestroy() {
    S_Singleton = nullptr;
    GC_Controller = nullptr;
    T_Trash = nullptr;
    PT_Tools = nullptr;
    icon = nullptr;
    R_Hit.clear();
}

Vec2 DragDropController::getScreenPosition() const { return GetEngine().Events().PointerPosition(); }

bool DragDropController::Refused() const {
    // The static instance stands in until Start has set the member.
    const Singleton* s = S_Singleton ? S_Singleton : Singleton::instance;
    if (s && s->Popups().AnyOpen()) return true;
    return GC_Controller && GC_Controller->bSaveLoad;
}

void DragDropController::OnPointerDown() {
    if (Refused() || !GC_Controller) return;
    const Vec2 p = getScreenPosition();
    resPos = {p.x, p.y, 0};
    R_Hit = GetEngine().Physics().OverlapPointAll(p);
    if (R_Hit.empty()) return;
    // Of all the touch boxes under the finger, the last in the list is taken.
    icon = GetEngine().Find(R_Hit.back()->Owner()->Name());
    if (!icon) return;
    if (T_Trash) T_Trash->Follow(std::nullopt);
    GC_Controller->GetDrag().DragBegin(icon);
}

void DragDropController::OnDragBegin() {
    bSpeechBubbleMove = true;
    prevDragPos = getScreenPosition();
}

namespace {

// A finger's width in canvas units: this much of a dragged item's touch box stays on the canvas, so
// an item pushed off the edge can still be caught again.
constexpr float kFingerUnits = 88;

// The centre's range depends on the box. On a canvas 640 wide, a centred box of 100 gives -282 to
// 282: at -282 it spans -332 to -232, so 88 units stay visible. A box narrower than 88 stays
// wholly on the canvas.
float KeepOnCanvas(float centre, float boxOffset, float boxSize, float canvasSize) {
    const float keep = std::min(kFingerUnits, boxSize);
    const float low = -canvasSize / 2 + keep - boxSize / 2 - boxOffset;
    const float high = canvasSize / 2 - keep + boxSize / 2 - boxOffset;
    return std::clamp(centre, low, high);
}

}  // namespace

void DragDropController::OnDrag() {
    if (!icon || icon->IsDestroyed()) return;
    const Vec2 c = getScreenPosition();
    const Vec3 at = icon->WorldPosition();
    // The item moves by the finger's step since the last event, so it does not jump to centre
    // itself under the finger.
    resPos = {at.x + c.x - prevDragPos.x, at.y + c.y - prevDragPos.y, at.z};
    const auto* collider = icon->GetComponent<BoxCollider2D>();
    const Rect box = collider ? collider->WorldBox() : icon->WorldRect();
    resPos.x = KeepOnCanvas(resPos.x, box.cx - at.x, box.w, kCanvasWidth);
    resPos.y = KeepOnCanvas(resPos.y, box.cy - at.y, box.h, kCanvasHeight);
    icon->SetWorldPosition(resPos);
    // Steps are measured from the finger even while the item is held at the edge, so it moves back
    // as soon as the finger turns.
    prevDragPos = c;
    if (T_Trash) T_Trash->Follow(c);
}

void DragDropController::OnPointerUp() {
    if (Refused()) return;
    // Where the finger is let go decides, not where it was last moved to; a tap deletes nothing.
    if (T_Trash) T_Trash->Follow(bSpeechBubbleMove ? std::optional<Vec2>(getScreenPosition()) : std::nullopt);
    if (icon && GC_Controller && !icon->IsDestroyed()) {
        const bool edit = !bSpeechBubbleMove && icon->Name().find("Image_SpeechBubble") != std::string::npos;
        // Kept aside for the tool strip, which is told only after DragEnd has restored the item's
        // stacking place.
        GameObject* tapped = bSpeechBubbleMove ? nullptr : icon;
        GC_Controller->GetDrag().DragEnd(icon, edit);
        if (tapped && PT_Tools && !tapped->IsDestroyed() && tapped->ActiveSelf()) PT_Tools->Pick(tapped);
    }
    icon = nullptr;
    if (T_Trash) T_Trash->Follow(std::nullopt);
    bSpeechBubbleMove = false;
}

namespace {
void SetAreaColour(Trash& trash, const char* html) {
    ui::ParseHtmlColor(html, &trash.C_Area);
    if (auto* image = trash.Owner()->GetComponent<Image>()) image->color = trash.C_Area;
}
}  // namespace

void Trash::Follow(std::optional<Vec2> pointer) {
    // A hidden trash never counts as being under the finger.
    const bool over = pointer && Owner()->ActiveInHierarchy() && Owner()->WorldRect().Contains(*pointer);
    // The colour, the animation and the deletion mark change only when the finger enters or
    // leaves, not on every move.
    if (over == over_) return;
    over_ = over;
    if (auto* animator = Owner()->GetComponentInChildren<Animator>()) animator->SetEnabled(!over);
    SetAreaColour(*this, over ? "#DC3232C8" : "#781919C8");
    if (GC_Controller) GC_Controller->GetDrag().DeleteIcon(over);
}

void SpeechBubbleDisable::DisableSpeechBubble() {
    if (IF_SpeechBubble) IF_SpeechBubble->interactable = false;
}

}  // namespace velnora
