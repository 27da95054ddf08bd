#pragma once
#include "editor/undo_stack.h"

namespace velnora {

class GameController;
class GameObject;

// The undo and redo buttons over the editor's UndoStack: what an edit records, what a tap on either
// button puts back, and how the buttons show it. It reaches the doll and the wear operations through the
// controller that owns it.
class UndoControl {
public:
    explicit UndoControl(GameController& gc) : gc_(gc) {}

    const UndoStack& Stack() const { return stack_; }
    // Forgets both records and the whole-outfit step (a tab change, a reset, the save/load window's
    // closing).
    void Clear();
    // An edit of the tab in use: nothing is left to redo.
    void ClearRedo();
    // What the tab's object shows now becomes that side's record.
    void Remember(UndoSide side, GameObject* object);
    // Undo (or redo): the recorded item is worn again with its mirror state and, for draggable garments,
    // its position; what it replaces goes into the other side's record. A whole-outfit step puts the
    // whole outfit back instead.
    void Restore(UndoSide side);
    // Records the outfit as it is now as one undo step, before a change of the whole outfit (a surprise,
    // a worn outfit code): the next undo puts all of it back, and redo the change. With the stickers,
    // undo puts them back too (a picture's scene).
    void PushOutfit(bool withStickers = false);
    // Forgets the whole-outfit step: after any other edit, undo works per category again.
    void DropOutfit();
    // The undo and redo buttons belong to the garment tabs; a whole-outfit step shows them on every tab.
    void ShowButtons();

private:
    // The undo and redo buttons show whether their side has something to put back.
    void ShowState();
    void RestoreOutfit(UndoSide side);

    GameController& gc_;
    UndoStack stack_;
};

}  // namespace velnora
