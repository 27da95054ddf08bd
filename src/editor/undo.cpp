#include "app/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
bool RecordsPosition(int c) { return (c >= 6 && c <= 12) || (c >= 15 && c <= 17); }
bool RestoresPosition(int c) { return (c >= 7 && c <= 12) || (c >= 15 && c <= 17); }
bool AlwaysRecorded(int c) { return c == 0 || c == 1 || c == 2 || c == 4; }
}  // namespace

void GameController::ResetUndoRedo() {
    bUndo = false;
    iUndo = 0;
    bRedo = false;
    iRedo = 0;
    SetUiSprite(GO_ButtonUndo, 94);
    SetUiSprite(GO_ButtonRedo, 96);
}

void GameController::ClearRedo() {
    bRedo = false;
    iRedo = 0;
    SetUiSprite(GO_ButtonRedo, 96);
}

void GameController::UndoAvailable(GameObject* object) {
    if (!object) return;
    bUndo = true;
    SetUiSprite(GO_ButtonUndo, 95);
    iUndo = NuvelDataCode(object);
    bUndoMirror = NuvelDataMirror(object);
    if (RecordsPosition(iCurrentCategory)) V_Undo = object->LocalPosition();
}

void GameController::RedoAvailable(GameObject* object) {
    if (!object) return;
    bRedo = true;
    SetUiSprite(GO_ButtonRedo, 97);
    iRedo = NuvelDataCode(object);
    bRedoMirror = NuvelDataMirror(object);
    if (RecordsPosition(iCurrentCategory)) V_Redo = object->LocalPosition();
}

void GameController::OnClickUndo() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    if (!bUndo || c >= kSingleCount) return;
    bMirrorToggle = bUndoMirror;
    SetUiSprite(GO_ButtonMirror, bMirrorToggle ? 90 : 91);
    bMirror[c] = bMirrorToggle;
    GameObject* object = CategoryObject(c);
    if (AlwaysRecorded(c) || (object && object->ActiveSelf())) RedoAvailable(object);
    ApplyClothes(object, iUndo);
    if (object && RestoresPosition(c)) object->SetLocalPosition(V_Undo);
    bUndo = false;
    iUndo = 0;
    SetUiSprite(GO_ButtonUndo, 94);
}

void GameController::OnClickRedo() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    if (!bRedo || c >= kSingleCount) return;
    bMirrorToggle = bRedoMirror;
    SetUiSprite(GO_ButtonMirror, bMirrorToggle ? 90 : 91);
    bMirror[c] = bMirrorToggle;
    GameObject* object = CategoryObject(c);
    if (AlwaysRecorded(c) || (object && object->ActiveSelf())) UndoAvailable(object);
    ApplyClothes(object, iRedo);
    if (object && RestoresPosition(c)) object->SetLocalPosition(V_Redo);
    ClearRedo();
}

}  // namespace velnora
