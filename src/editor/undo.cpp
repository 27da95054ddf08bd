#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "editor/ui_sprites.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
bool RecordsPosition(int c) { return IsSingle(c) && Category(c).undoRecordsPosition; }
bool RestoresPosition(int c) { return IsSingle(c) && Category(c).undoRestoresPosition; }
bool AlwaysRecorded(int c) { return IsSingle(c) && Category(c).alwaysWorn; }
}  // namespace

void GameController::ResetUndoRedo() {
    bUndo = false;
    iUndo = 0;
    bRedo = false;
    iRedo = 0;
    SetUiSprite(GO_ButtonUndo, ui_sprite::kUndoUnavailable);
    SetUiSprite(GO_ButtonRedo, ui_sprite::kRedoUnavailable);
}

void GameController::ClearRedo() {
    bRedo = false;
    iRedo = 0;
    SetUiSprite(GO_ButtonRedo, ui_sprite::kRedoUnavailable);
}

void GameController::UndoAvailable(GameObject* object) {
    if (!object) return;
    bUndo = true;
    SetUiSprite(GO_ButtonUndo, ui_sprite::kUndoAvailable);
    iUndo = NuvelDataCode(object);
    iUndoCategory = iCurrentCategory;
    if (const auto [list, index] = WornEntry(object, iCurrentCategory); index >= 0) {
        iUndoCategory = list;
        iUndo = index;
    }
    bUndoMirror = NuvelDataMirror(object);
    if (RecordsPosition(iCurrentCategory)) V_Undo = object->LocalPosition();
}

void GameController::RedoAvailable(GameObject* object) {
    if (!object) return;
    bRedo = true;
    SetUiSprite(GO_ButtonRedo, ui_sprite::kRedoAvailable);
    iRedo = NuvelDataCode(object);
    iRedoCategory = iCurrentCategory;
    if (const auto [list, index] = WornEntry(object, iCurrentCategory); index >= 0) {
        iRedoCategory = list;
        iRedo = index;
    }
    bRedoMirror = NuvelDataMirror(object);
    if (RecordsPosition(iCurrentCategory)) V_Redo = object->LocalPosition();
}

void GameController::OnClickUndo() { Restore(true); }
void GameController::OnClickRedo() { Restore(false); }

// Undo (or redo): the recorded item is worn again with its mirror state and, for draggable garments,
// its position; what it replaces goes into the other record.
void GameController::Restore(bool undo) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    if (!(undo ? bUndo : bRedo) || !IsSingle(c)) return;
    bMirrorToggle = undo ? bUndoMirror : bRedoMirror;
    SetUiSprite(GO_ButtonMirror, ui_sprite::Mirror(bMirrorToggle));
    bMirror[c] = bMirrorToggle;
    GameObject* object = CategoryObject(c);
    if (AlwaysRecorded(c) || (object && object->ActiveSelf())) undo ? RedoAvailable(object) : UndoAvailable(object);
    // The recorded garment may come from the other bottoms list: it is worn from the list it came from.
    const int list = undo ? iUndoCategory : iRedoCategory;
    const int index = undo ? iUndo : iRedo;
    iCurrentCategory = (list == 8 || list == 9) && (c == 8 || c == 9) ? list : c;
    ApplyClothes(object, index);
    iCurrentCategory = c;
    if (object && RestoresPosition(c)) object->SetLocalPosition(undo ? V_Undo : V_Redo);
    if (undo) {
        bUndo = false;
        iUndo = 0;
        SetUiSprite(GO_ButtonUndo, ui_sprite::kUndoUnavailable);
    } else {
        ClearRedo();
    }
}

}  // namespace velnora
