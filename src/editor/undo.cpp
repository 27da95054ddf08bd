#include "shell/sounds_controller.h"
#include "capture/capture.h"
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
    outfitUndo.reset();
    outfitRedo.reset();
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
    if (undo ? outfitUndo : outfitRedo) {
        RestoreOutfit(undo);
        return;
    }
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

void GameController::PushOutfitUndo() {
    outfitUndo = TakeOutfit();
    outfitRedo.reset();
    bUndo = bRedo = false;
    iUndo = iRedo = 0;
    SetUiSprite(GO_ButtonUndo, ui_sprite::kUndoAvailable);
    SetUiSprite(GO_ButtonRedo, ui_sprite::kRedoUnavailable);
    ShowUndoButtons();
}

void GameController::DropOutfitUndo() {
    if (!outfitUndo && !outfitRedo) return;
    const bool undoLeft = bUndo, redoLeft = bRedo;
    outfitUndo.reset();
    outfitRedo.reset();
    SetUiSprite(GO_ButtonUndo, undoLeft ? ui_sprite::kUndoAvailable : ui_sprite::kUndoUnavailable);
    SetUiSprite(GO_ButtonRedo, redoLeft ? ui_sprite::kRedoAvailable : ui_sprite::kRedoUnavailable);
    ShowUndoButtons();
}

// The undo and redo buttons belong to the garment tabs; a whole-outfit step shows them on every tab.
void GameController::ShowUndoButtons() {
    if ((CP_Capture && CP_Capture->GetFullScreen()) || bSaveLoad) return;
    const bool shown = IsSingle(iCurrentCategory) || outfitUndo || outfitRedo;
    if (GO_ButtonUndo) GO_ButtonUndo->SetActive(shown);
    if (GO_ButtonRedo) GO_ButtonRedo->SetActive(shown);
}

// The whole outfit as the wear operations put it back: undo of a whole-outfit change.
void GameController::RestoreOutfit(bool undo) {
    std::optional<OutfitRecord>& from = undo ? outfitUndo : outfitRedo;
    std::optional<OutfitRecord>& to = undo ? outfitRedo : outfitUndo;
    const OutfitRecord target = *from;
    to = TakeOutfit();
    from.reset();
    WearOutfit(target);
    SetUiSprite(GO_ButtonUndo, outfitUndo ? ui_sprite::kUndoAvailable : ui_sprite::kUndoUnavailable);
    SetUiSprite(GO_ButtonRedo, outfitRedo ? ui_sprite::kRedoAvailable : ui_sprite::kRedoUnavailable);
}

GameController::OutfitRecord GameController::TakeOutfit() const {
    OutfitRecord outfit;
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers) continue;  // worn on the bottoms' object, recorded with category 8
        GameObject* object = CategoryObject(c);
        OutfitRecord::Worn& worn = outfit.worn[c];
        if (!object) continue;
        worn.shown = Category(c).alwaysWorn || object->ActiveSelf();
        const auto [list, index] = WornEntry(object, c);
        worn.list = list;
        worn.index = index < 0 ? 0 : index;
        worn.position = object->LocalPosition();
    }
    outfit.mirror = bMirror;
    for (int slot = 0; slot < 4; ++slot) outfit.colours[slot] = GetColorIndex(slot);
    outfit.layerShirt = iLayerShirt;
    outfit.layerShoes = iLayerShoes;
    outfit.layerNecklace = iLayerNecklace;
    outfit.background = iBackgroundIndex;
    return outfit;
}

void GameController::WearOutfit(const OutfitRecord& outfit) {
    if (outfit.mirror.size() == bMirror.size()) bMirror = outfit.mirror;
    for (int slot = 0; slot < 4; ++slot) SetColorCode(slot, outfit.colours[slot]);
    ApplyColorSkin();
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers) continue;
        GameObject* object = CategoryObject(c);
        const OutfitRecord::Worn& worn = outfit.worn[c];
        if (!object) continue;
        if (!worn.shown) {
            object->SetActive(false);
            continue;
        }
        LoadClothes(object, worn.list, worn.index, static_cast<int>(worn.position.x), static_cast<int>(worn.position.y));
        object->SetLocalPosition(worn.position);
    }
    iLayerShirt = outfit.layerShirt;
    iLayerShoes = outfit.layerShoes;
    iLayerNecklace = outfit.layerNecklace;
    AdjustLayer();
    if (const int* value = LayerValue(iCurrentCategory)) SetUiSprite(GO_ButtonLayer, ui_sprite::Layer(*value));
    ApplyBackground(outfit.background);
}

}  // namespace velnora
