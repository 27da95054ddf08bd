#pragma once

namespace velnora {

class GameController;
class GameObject;

// An item held by the finger: it is brought to the front of its siblings while the trash area takes the
// tab strip's place, and put back into its stacking place when let go, taken off (a garment) or
// destroyed (a sticker) if it was over the trash, or opened for typing (a bubble tapped without moving).
class ItemDrag {
public:
    explicit ItemDrag(GameController& gc) : gc_(gc) {}

    void DragBegin(GameObject* GO_Icon);
    void DragEnd(GameObject* GO_Icon, bool bSpeechBubbleEdit);
    // The held item is over the trash (or no longer).
    void DeleteIcon(bool bFlag) { bDelete = bFlag; }
    bool OverTrash() const { return bDelete; }

private:
    GameController& gc_;
    bool bDelete = false;
    int iItemLayout = -1;  // the held item's place among its siblings
};

}  // namespace velnora
