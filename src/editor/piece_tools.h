#pragma once
#include <array>
#include <optional>

#include "codec/sticker_poses_text.h"
#include "engine/component.h"
#include "platform/types.h"

namespace velnora {

class GameController;
class GameObject;

// What the tool strip's buttons do, in the strip's order.
enum class PieceTool { Left, Right, Up, Down, Forward, Backward, Bigger, Smaller, TurnLeft, TurnRight, Trash, Close };
inline constexpr int kPieceToolCount = 12;

// Everything a finger's drag does, without one: a tap on a garment on the doll or on a sticker picks it,
// and the tool strip (PieceTools) moves it a step at a time (a held arrow repeats), brings it forward or
// sends it back where the layer rules allow (stickers among their own kind, the garments with a layer
// switch), sizes and turns a sticker, and throws it away as a drop on the trash does. Each press is one
// undo step. A picked sticker shows a handle at its corner: dragging it sizes and turns the sticker about
// its centre, one undo step a drag. The strip sits low, clear of the doll's head; the back key closes it.
class PieceTools : public Behaviour {
  public:
    static constexpr float kStep = 8;           // canvas units an arrow moves the piece
    static constexpr float kSizeStep = 1.1f;    // bigger multiplies the size by this, smaller divides
    static constexpr float kTurnStep = 15;      // degrees a turn button turns
    static constexpr float kRepeatDelay = 0.4f; // a held arrow starts repeating after this long
    static constexpr float kRepeatEvery = 0.08f;

    struct Widgets {
        GameObject* strip = nullptr;
        GameObject* handle = nullptr;
        std::array<GameObject*, kPieceToolCount> buttons{};
    };
    GameController* gc = nullptr;
    Widgets widgets;

    // Picks an item on the doll or a sticker and opens the strip for it.
    void Pick(GameObject* item);
    void Close();
    bool IsOpen() const { return picked_ != nullptr; }
    GameObject* Picked() const { return picked_; }

    // A finger down on a tool button (the press itself), and up again (a held arrow stops).
    void Press(PieceTool tool);
    void Release() { held_.reset(); }

    // The handle: a drag from it sizes the sticker by the finger's distance from its centre and turns it
    // by the finger's angle about it.
    void BeginHandle(Vec2 finger);
    void DragHandle(Vec2 finger);
    // Two fingers on a sticker, the first holding it: their distance sizes it and their angle turns it,
    // one undo step a gesture.
    void FollowFingers();

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    bool PickedSticker() const;
    int PickedCategory() const;
    void Do(PieceTool tool);
    void Move(Vec2 by);
    void Restack(bool forward);
    void Resize(float factor, float turn);
    void Trash();
    void ShowButtons();
    void FollowWithHandle();

    GameObject* picked_ = nullptr;
    std::optional<PieceTool> held_;
    float heldFor_ = 0, nextRepeat_ = 0;
    Vec2 handleFrom_;  // the finger's offset from the sticker's centre when the handle was caught
    float scaleFrom_ = 1, angleFrom_ = 0;
    struct Pinch {
        GameObject* sticker;
        Vec2 from;  // the second finger's offset from the first when it came down
        StickerPose pose;
    };
    std::optional<Pinch> pinch_;
};

}  // namespace velnora
