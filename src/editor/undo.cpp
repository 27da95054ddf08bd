#include <algorithm>
#include <limits>

#include "shell/sounds_controller.h"
#include "capture/capture.h"
#include "editor/game_controller.h"
#include "editor/scene_undo.h"
#include "editor/ui_sprites.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
bool RecordsPosition(int c) { return IsSingle(c) && Category(c).undoRecordsPosition; }
bool RestoresPosition(int c) { return IsSingle(c) && Category(c).undoRestoresPosition; }
bool AlwaysRecorded(int c) { return IsSingle(c) && Category(c).alwaysWorn; }
// A recorded place as a whole number within the int range: a mirrored garment at the lowest place lies
// just past it, and is put at its exact place right after.
int WholePlace(float v) {
    return static_cast<int>(
        std::clamp<double>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void GameController::ShowUndoState() {
    SetUiSprite(toolbar_.Button(ToolbarButton::Undo),
                undo_.Available(UndoSide::Undo) ? ui_sprite::kUndoAvailable : ui_sprite::kUndoUnavailable);
    SetUiSprite(toolbar_.Button(ToolbarButton::Redo),
                undo_.Available(UndoSide::Redo) ? ui_sprite::kRedoAvailable : ui_sprite::kRedoUnavailable);
}

void GameController::ResetUndoRedo() {
    undo_.Clear();
    ShowUndoState();
}

void GameController::ClearRedo() {
    undo_.Forget(UndoSide::Redo);
    ShowUndoState();
}

// What the tab's object shows now becomes that side's record.
void GameController::Remember(UndoSide side, GameObject* object) {
    if (!object) return;
    const int c = iCurrentCategory;
    UndoRecord record{c, NuvelDataCode(object), NuvelDataMirror(object), std::nullopt};
    if (const auto [list, index] = WornEntry(object, c); index >= 0) {
        record.list = list;
        record.index = index;
    }
    if (RecordsPosition(c)) record.position = object->LocalPosition();
    undo_.Keep(side, record);
    ShowUndoState();
}

void GameController::OnClickUndo() { Restore(UndoSide::Undo); }
void GameController::OnClickRedo() { Restore(UndoSide::Redo); }

// Undo (or redo): the recorded item is worn again with its mirror state and, for draggable garments,
// its position; what it replaces goes into the other side's record.
void GameController::Restore(UndoSide side) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (undo_.HoldsOutfit(side)) {
        RestoreOutfit(side);
        return;
    }
    const int c = iCurrentCategory;
    const UndoRecord* held = undo_.Record(side);
    if (!held || !IsSingle(c)) return;
    const UndoRecord record = *held;
    bMirrorToggle = record.mirror;
    SetUiSprite(toolbar_.Button(ToolbarButton::Mirror), ui_sprite::Mirror(bMirrorToggle));
    doll_.SetMirror(c, bMirrorToggle);
    GameObject* object = doll_.Worn(c);
    if (AlwaysRecorded(c) || (object && object->ActiveSelf())) Remember(Other(side), object);
    // The recorded garment may come from the other bottoms list: it is worn from the list it came from.
    const auto bottoms = [](int k) { return k == kBottoms || k == kTrousers; };
    iCurrentCategory = bottoms(record.list) && bottoms(c) ? record.list : c;
    ApplyClothes(object, record.index);
    iCurrentCategory = c;
    if (object && RestoresPosition(c) && record.position) object->SetLocalPosition(*record.position);
    undo_.Forget(side);
    ShowUndoState();
}

void GameController::PushOutfitUndo(bool withStickers) {
    OutfitRecord before = TakeOutfit();
    if (withStickers) before.stickers = SceneStickers(*this);
    undo_.PushOutfit(before);
    ShowUndoState();
    ShowUndoButtons();
}

void GameController::DropOutfitUndo() {
    if (!undo_.HoldsOutfit()) return;
    undo_.DropOutfit();
    ShowUndoState();
    ShowUndoButtons();
}

// The undo and redo buttons belong to the garment tabs; a whole-outfit step shows them on every tab.
void GameController::ShowUndoButtons() {
    if ((CP_Capture && CP_Capture->GetFullScreen()) || bSaveLoad) return;
    const bool shown = IsSingle(iCurrentCategory) || undo_.HoldsOutfit();
    toolbar_.Show({ToolbarButton::Undo, ToolbarButton::Redo}, shown);
}

// The whole outfit as the wear operations put it back: undo of a whole-outfit change.
void GameController::RestoreOutfit(UndoSide side) {
    OutfitRecord now = TakeOutfit();
    if (undo_.HoldsStickers(side)) now.stickers = SceneStickers(*this);
    WearOutfit(undo_.SwapOutfit(side, now));
    ShowUndoState();
}

OutfitRecord GameController::TakeOutfit() const {
    OutfitRecord outfit;
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers) continue;  // worn on the bottoms' object, recorded with the bottoms
        GameObject* object = doll_.Worn(c);
        OutfitRecord::Worn& worn = outfit.worn[c];
        if (!object) continue;
        worn.shown = Category(c).alwaysWorn || object->ActiveSelf();
        const auto [list, index] = WornEntry(object, c);
        worn.list = list;
        worn.index = index < 0 ? 0 : index;
        worn.position = object->LocalPosition();
    }
    outfit.mirror.resize(kSingleCount);
    for (int c = 0; c < kSingleCount; ++c) outfit.mirror[c] = doll_.Mirror(c);
    for (int slot = 0; slot < kColourSlotCount; ++slot) outfit.colours[slot] = doll_.Colour(slot);
    outfit.garmentColours = doll_.Garments().All();
    outfit.layerShirt = doll_.Layer(LayerSwitch::Shirt);
    outfit.layerShoes = doll_.Layer(LayerSwitch::Shoes);
    outfit.layerNecklace = doll_.Layer(LayerSwitch::Necklace);
    outfit.background = iBackgroundIndex;
    return outfit;
}

void GameController::WearOutfit(const OutfitRecord& outfit) {
    if (outfit.mirror.size() == kSingleCount)
        for (int c = 0; c < kSingleCount; ++c) doll_.SetMirror(c, outfit.mirror[c]);
    for (int slot = 0; slot < kColourSlotCount; ++slot) doll_.SetColour(slot, outfit.colours[slot]);
    doll_.Garments().SetAll(outfit.garmentColours);
    tinting_.ApplyColorSkin();
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers) continue;
        GameObject* object = doll_.Worn(c);
        const OutfitRecord::Worn& worn = outfit.worn[c];
        if (!object) continue;
        if (!worn.shown) {
            object->SetActive(false);
            continue;
        }
        LoadClothes(object, worn.list, worn.index, WholePlace(worn.position.x), WholePlace(worn.position.y));
        object->SetLocalPosition(worn.position);
    }
    doll_.SetLayer(LayerSwitch::Shirt, outfit.layerShirt);
    doll_.SetLayer(LayerSwitch::Shoes, outfit.layerShoes);
    doll_.SetLayer(LayerSwitch::Necklace, outfit.layerNecklace);
    AdjustLayer();
    if (const LayerSwitch layer = TabLayer(iCurrentCategory); layer != LayerSwitch::None)
        SetUiSprite(toolbar_.Button(ToolbarButton::Layer), ui_sprite::Layer(doll_.Layer(layer)));
    ApplyBackground(outfit.background);
    if (outfit.stickers) WearSceneStickers(*this, *outfit.stickers);
}

}  // namespace velnora
