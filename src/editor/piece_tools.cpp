/*
 * Lets the player move, restack, resize, turn and remove one picked piece with a strip of buttons,
 * a drag handle and a two-finger pinch. Picking a piece opens the strip, and a press runs the tool
 * once; the arrow tools then repeat from the update for as long as they are held. The handle and
 * the pinch both work from a pose recorded at their start. An undo step is pushed before the
 * change it covers, so a hold, a handle drag or a pinch is undone as a whole.
 */
#include "editor/piece_tools.h"

#include <algorithm>
#include <cmath>

#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/menus.h"
#include "editor/ui_sprites.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "shell/sounds_controller.h"
#include "storage/slot_sticker_poses.h"

namespace velnora {

namespace {

constexpr float kDegrees = 180 / 3.14159265358979f;
// A moved piece keeps its centre this far inside the canvas, so a finger can still reach it.
constexpr float kEdgeKeep = 44;

// Only the arrows repeat while held; the other tools act once per press.
bool Repeats(PieceTool tool) {
    return tool == PieceTool::Left || tool == PieceTool::Right || tool == PieceTool::Up || tool == PieceTool::Down;
}

// The collider's box is preferred, and an object without one falls back to its own rectangle.
Rect BoxOf(const GameObject& o) {
    const auto* box = o.GetComponent<BoxCollider2D>();
    return box ? box->WorldBox() : o.WorldRect();
}

}  // namespace

void PieceTools::Pick(GameObject* item) {
    if (!gc || !item || item->IsDestroyed()) return;
    // The piece is stored before it is checked because PickedCategory looks at picked_. A piece
    // that belongs to no category that can be picked is dropped again, and this also ends any
    // earlier pick.
    picked_ = item;
    if (PickedCategory() < 0) {
        picked_ = nullptr;
        return;
    }
    held_.reset();
    if (widgets.strip) widgets.strip->SetActive(true);
    ShowButtons();
    FollowWithHandle();
}

void PieceTools::Close() {
    picked_ = nullptr;
    held_.reset();
    if (widgets.strip) widgets.strip->SetActive(false);
    if (widgets.handle) widgets.handle->SetActive(false);
}

void PieceTools::OnDestroy() {
    picked_ = nullptr;
    pinch_.reset();
    gc = nullptr;
}

bool PieceTools::PickedSticker() const { return IsSticker(PickedCategory()); }

// The category is looked up afresh on each call, so a piece that has left its sticker layer or is
// no longer the one worn gives -1. Stickers are searched first; a garment counts only when its
// category has a touch box.
int PieceTools::PickedCategory() const {
    if (!gc || !picked_) return -1;
    for (int c : kStickers)
        if (const StickerLayer* layer = gc->Stickers(c)) {
            const auto& objects = layer->Objects();
            if (std::find(objects.begin(), objects.end(), picked_) != objects.end()) return c;
        }
    for (int c : kSingles)
        if (gc->GetDoll().Worn(c) == picked_ && Category(c).touchBox) return c;
    return -1;
}

void PieceTools::ShowButtons() {
    const int c = PickedCategory();
    const bool sticker = IsSticker(c);
    // Stickers can be reordered among themselves, while a garment can be restacked only when its
    // category has a layer switch.
    const bool restacks = sticker || TabLayer(c) != LayerSwitch::None;
    for (int t = 0; t < kPieceToolCount; ++t) {
        GameObject* button = widgets.buttons[t];
        if (!button) continue;
        const auto tool = static_cast<PieceTool>(t);
        bool shown = true;
        if (tool == PieceTool::Forward || tool == PieceTool::Backward) shown = restacks;
        if (tool == PieceTool::Bigger || tool == PieceTool::Smaller || tool == PieceTool::TurnLeft ||
            tool == PieceTool::TurnRight)
            shown = sticker;
        button->SetActive(shown);
    }
    if (widgets.handle) widgets.handle->SetActive(sticker);
}

void PieceTools::Press(PieceTool tool) {
    if (!IsOpen() || !gc) return;
    if (Repeats(tool)) {
        held_ = tool;
        heldFor_ = 0;
        nextRepeat_ = kRepeatDelay;
        // Repeats go straight to Do, which pushes nothing for a move, so this is the one place
        // where a move is made undoable. The other tools push their own step, and only when they
        // change something.
        gc->GetUndo().PushOutfit(PickedSticker());  // the whole hold is one step
    }
    Do(tool);
}

void PieceTools::Do(PieceTool tool) {
    switch (tool) {
        case PieceTool::Left: Move({-kStep, 0}); break;
        case PieceTool::Right: Move({kStep, 0}); break;
        case PieceTool::Up: Move({0, kStep}); break;
        case PieceTool::Down: Move({0, -kStep}); break;
        case PieceTool::Forward: Restack(true); break;
        case PieceTool::Backward: Restack(false); break;
        case PieceTool::Bigger: Resize(kSizeStep, 0); break;
        // The inverse factor makes Smaller undo Bigger, apart from rounding and the limits on the
        // pose.
        case PieceTool::Smaller: Resize(1 / kSizeStep, 0); break;
        case PieceTool::TurnLeft: Resize(1, kTurnStep); break;
        case PieceTool::TurnRight: Resize(1, -kTurnStep); break;
        case PieceTool::Trash: Trash(); break;
        case PieceTool::Close: Close(); break;
    }
}

void PieceTools::Move(Vec2 by) {
    Vec3 at = picked_->WorldPosition();
    // If the canvas edge were at 500, the centre would stop at 456, so a further press in that
    // direction leaves the piece where it is.
    at.x = std::clamp(at.x + by.x, -kCanvasWidth / 2 + kEdgeKeep, kCanvasWidth / 2 - kEdgeKeep);
    at.y = std::clamp(at.y + by.y, -kCanvasHeight / 2 + kEdgeKeep, kCanvasHeight / 2 - kEdgeKeep);
    picked_->SetWorldPosition(at);
}

void PieceTools::Restack(bool forward) {
    const int c = PickedCategory();
    if (StickerLayer* layer = gc->Stickers(c)) {
        const auto& objects = layer->Objects();
        // The place in the layer's list is the stacking order, so one step forward is a swap with
        // the next entry. At either end there is no neighbour, and the method returns before an
        // undo step is made.
        const int n = static_cast<int>(std::find(objects.begin(), objects.end(), picked_) - objects.begin());
        const int other = forward ? n + 1 : n - 1;
        if (other < 0 || other >= layer->Count()) return;
        gc->GetUndo().PushOutfit(true);
        // The neighbour's sibling index has to be read before Swap, because objects refers to the
        // layer's live list and would then give the picked piece itself.
        picked_->SetSiblingIndex(objects[other]->SiblingIndex());
        layer->Swap(n, other);
        gc->GetWardrobe().LoadChangeItemsName(c);
        return;
    }
    const LayerSwitch layer = TabLayer(c);
    Doll& doll = gc->GetDoll();
    // A garment has just two positions, 1 for forward and 0 for backward; asking for the one it
    // already has makes no undo step.
    if (layer == LayerSwitch::None || doll.Layer(layer) == (forward ? 1 : 0)) return;
    gc->GetUndo().PushOutfit();
    doll.SetLayer(layer, forward ? 1 : 0);
    // The toolbar's layer button shows the switch of the open category, so its picture changes
    // only when that is the switch just set.
    if (TabLayer(gc->iCurrentCategory) == layer)
        gc->Ui().Show(gc->GetToolbar().Button(ToolbarButton::Layer), ui_sprite::Layer(doll.Layer(layer)));
    gc->GetWardrobe().AdjustLayer();
}

void PieceTools::Resize(float factor, float turn) {
    if (!PickedSticker()) return;
    const StickerPose before = PoseOf(*picked_);
    const StickerPose after = Limited({before.scale * factor, before.angle + turn});
    if (after == before) return;  // at a limit: nothing changes, and no step is made
    gc->GetUndo().PushOutfit(true);
    SetPose(*picked_, after);
}

void PieceTools::Trash() {
    const int c = PickedCategory();
    if (gc->SC_Sounds) gc->SC_Sounds->PlayDelete();
    gc->GetUndo().PushOutfit(IsSticker(c));
    if (StickerLayer* layer = gc->Stickers(c)) {
        // The layer's entry is removed by name while the object still exists to give it; only then
        // is the object destroyed. A garment is merely hidden, as the doll keeps its object.
        layer->Remove(picked_->Name());
        GetEngine().Destroy(picked_);
        gc->GetWardrobe().LoadChangeItemsName(c);
    } else {
        picked_->SetActive(false);
    }
    Close();
}

// Records where the finger is relative to the sticker's centre, along with the pose at that
// moment; DragHandle measures against both until the next grab.
void PieceTools::BeginHandle(Vec2 finger) {
    if (!PickedSticker()) return;
    const Vec3 centre = picked_->WorldPosition();
    handleFrom_ = {finger.x - centre.x, finger.y - centre.y};
    const StickerPose pose = PoseOf(*picked_);
    scaleFrom_ = pose.scale;
    angleFrom_ = pose.angle;
    gc->GetUndo().PushOutfit(true);
}

void PieceTools::DragHandle(Vec2 finger) {
    if (!PickedSticker()) return;
    const float from = std::hypot(handleFrom_.x, handleFrom_.y);
    // A grab almost on the centre gives no usable direction, and dividing by its length would blow
    // the scale up.
    if (from < 1) return;
    const Vec3 centre = picked_->WorldPosition();
    const Vec2 to{finger.x - centre.x, finger.y - centre.y};
    // With a grab at (100, 0) from the centre and the finger now at (0, 200), the sticker gets
    // twice its starting scale and turns by 90 degrees. Measuring from the grab and not from the
    // last frame keeps rounding from adding up.
    const float turned = (std::atan2(to.y, to.x) - std::atan2(handleFrom_.y, handleFrom_.x)) * kDegrees;
    SetPose(*picked_, {scaleFrom_ * std::hypot(to.x, to.y) / from, angleFrom_ + turned});
}

// Pinches the sticker being dragged, which need not be the picked one. The pinch ends when the
// second finger lifts, the drag stops or moves to another object, or the sticker is destroyed.
void PieceTools::FollowFingers() {
    const std::optional<Vec2> second = GetEngine().SecondFinger();
    GameObject* held = gc && gc->DD ? gc->DD->icon : nullptr;
    bool sticker = false;
    for (int c : kStickers)
        if (const StickerLayer* layer = held && gc ? gc->Stickers(c) : nullptr)
            sticker = sticker || std::find(layer->Objects().begin(), layer->Objects().end(), held) != layer->Objects().end();
    if (!second || !sticker || held->IsDestroyed() || (pinch_ && pinch_->sticker != held)) {
        pinch_.reset();
        return;
    }
    const Vec2 first = GetEngine().Events().PointerPosition();
    // The first frame with two fingers only records the line between them and the pose, and pushes
    // the undo step; the sticker starts to follow on the next frame.
    if (!pinch_) {
        pinch_ = Pinch{held, *second - first, PoseOf(*held)};
        gc->GetUndo().PushOutfit(true);
        return;
    }
    const Vec2 a = pinch_->from, b = *second - first;
    const float from = std::hypot(a.x, a.y);
    if (from < 1) return;
    const float turned = (std::atan2(b.y, b.x) - std::atan2(a.y, a.x)) * kDegrees;
    SetPose(*held, {pinch_->pose.scale * std::hypot(b.x, b.y) / from, pinch_->pose.angle + turned});
}

void PieceTools::Update() {
    // Runs before the open check, because a pinch works without a picked piece.
    FollowFingers();
    if (!IsOpen()) return;
    // The piece can vanish or be hidden by something else, such as an undo, so the strip closes
    // itself once its piece can no longer be worked on.
    if (!gc || picked_->IsDestroyed() || !picked_->ActiveInHierarchy() || !gc->GetSurprise().ToolbarFree() ||
        PickedCategory() < 0) {
        Close();
        return;
    }
    if (!held_) return;
    heldFor_ += static_cast<float>(GetEngine().GetTime().deltaTime);
    // A slow frame catches up on missed repeats. With a delay of 0.4 s and a repeat every 0.1 s, a
    // hold that has reached 0.65 s has run three, at 0.4, 0.5 and 0.6.
    while (held_ && heldFor_ >= nextRepeat_) {
        Do(*held_);
        nextRepeat_ += kRepeatEvery;
    }
}

void PieceTools::LateUpdate() {
    if (IsOpen()) FollowWithHandle();
}

// The handle sits on the sticker's turned top right corner, kept on the canvas.
void PieceTools::FollowWithHandle() {
    if (!widgets.handle || !PickedSticker()) return;
    const Rect box = BoxOf(*picked_);
    const Vec2 corner = TurnAbout({box.cx + box.w / 2, box.cy + box.h / 2}, {box.cx, box.cy}, picked_->WorldRotation());
    // Half the handle's size is kept free at the canvas edge, so the whole handle stays visible
    // and not just its centre.
    const Vec2 half = widgets.handle->Size() * 0.5f;
    widgets.handle->SetWorldPosition({std::clamp(corner.x, -kCanvasWidth / 2 + half.x, kCanvasWidth / 2 - half.x),
                                      std::clamp(corner.y, -kCanvasHeight / 2 + half.y, kCanvasHeight / 2 - half.y), 0});
}

}  // namespace velnora
