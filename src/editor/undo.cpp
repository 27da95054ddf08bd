/*
 * Records what an edit is about to replace and puts it back when undo or redo is tapped. A garment
 * edit keeps one record for the tab in use; Restore wears it and stores what it replaces on the
 * other side, so the two buttons swap one step back and forth. A held whole-outfit step takes
 * precedence and swaps complete outfits the same way. Each change of the stack here ends by
 * repainting both buttons.
 */
#include "editor/undo.h"

#include "shell/sounds_controller.h"
#include "capture/capture.h"
#include "editor/game_controller.h"
#include "editor/scene_undo.h"
#include "editor/ui_sprites.h"
#include "editor/whole_outfit.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
bool RecordsPosition(int c) { return IsSingle(c) && Category(c).undoRecordsPosition; }
bool RestoresPosition(int c) { return IsSingle(c) && Category(c).undoRestoresPosition; }
bool AlwaysRecorded(int c) { return IsSingle(c) && Category(c).alwaysWorn; }
}  // namespace

void UndoControl::ShowState() {
    Toolbar& toolbar = gc_.GetToolbar();
    gc_.Ui().Show(toolbar.Button(ToolbarButton::Undo),
                    stack_.Available(UndoSide::Undo) ? ui_sprite::kUndoAvailable : ui_sprite::kUndoUnavailable);
    gc_.Ui().Show(toolbar.Button(ToolbarButton::Redo),
                    stack_.Available(UndoSide::Redo) ? ui_sprite::kRedoAvailable : ui_sprite::kRedoUnavailable);
}

void UndoControl::Clear() {
    stack_.Clear();
    ShowState();
}

void UndoControl::ClearRedo() {
    stack_.Forget(UndoSide::Redo);
    ShowState();
}

void UndoControl::Remember(UndoSide side, GameObject* object) {
    if (!object) return;
    const int c = gc_.iCurrentCategory;
    const Wardrobe& wardrobe = gc_.GetWardrobe();
    UndoRecord record{c, wardrobe.NuvelDataCode(object), wardrobe.NuvelDataMirror(object), std::nullopt};
    // When neither list holds the picture, the record keeps the tab's own category and the index
    // from NuvelDataCode, which is 0 for an unknown picture.
    if (const auto [list, index] = wardrobe.WornEntry(object, c); index >= 0) {
        record.list = list;
        record.index = index;
    }
    if (RecordsPosition(c)) record.position = object->LocalPosition();
    stack_.Keep(side, record);
    ShowState();
}

void UndoControl::Restore(UndoSide side) {
    if (gc_.SC_Sounds) gc_.SC_Sounds->PlayClick();
    if (stack_.HoldsOutfit(side)) {
        RestoreOutfit(side);
        return;
    }
    const int c = gc_.iCurrentCategory;
    const UndoRecord* held = stack_.Record(side);
    if (!held || !IsSingle(c)) return;
    // A copy, so the steps below don't depend on the stack's slot, which is emptied at the end.
    const UndoRecord record = *held;
    // Set before the garment is worn, because ApplyClothes takes the facing from this toggle.
    gc_.bMirrorToggle = record.mirror;
    gc_.Ui().Show(gc_.GetToolbar().Button(ToolbarButton::Mirror), ui_sprite::Mirror(gc_.bMirrorToggle));
    Doll& doll = gc_.GetDoll();
    doll.SetMirror(c, gc_.bMirrorToggle);
    GameObject* object = doll.Worn(c);
    // Must run before ApplyClothes, while the object still shows the old item. Its facing is read
    // from the object's scale, so the toggle changed above doesn't reach this record.
    if (AlwaysRecorded(c) || (object && object->ActiveSelf())) Remember(Other(side), object);
    // The recorded garment may come from the other bottoms list: it is worn from the list it came from.
    const auto bottoms = [](int k) { return k == kBottoms || k == kTrousers; };
    // ApplyClothes looks the index up in the current category's list, so the category is switched
    // for that one call and put back right after.
    gc_.iCurrentCategory = bottoms(record.list) && bottoms(c) ? record.list : c;
    gc_.GetWardrobe().ApplyClothes(object, record.index);
    gc_.iCurrentCategory = c;
    // ApplyClothes has just moved the garment to its catalogue place, so the recorded place has to
    // be written after it.
    if (object && RestoresPosition(c) && record.position) object->SetLocalPosition(*record.position);
    stack_.Forget(side);
    ShowState();
}

void GameController::OnClickUndo() { undo_.Restore(UndoSide::Undo); }
void GameController::OnClickRedo() { undo_.Restore(UndoSide::Redo); }

void UndoControl::PushOutfit(bool withStickers) {
    OutfitRecord before = TakeOutfit(gc_);
    if (withStickers) {
        before.stickers = SceneStickers(gc_);
        before.poses = ScenePoses(gc_);
    }
    stack_.PushOutfit(before);
    ShowState();
    ShowButtons();
}

void UndoControl::DropOutfit() {
    if (!stack_.HoldsOutfit()) return;
    stack_.DropOutfit();
    ShowState();
    ShowButtons();
}

void UndoControl::ShowButtons() {
    if ((gc_.CP_Capture && gc_.CP_Capture->GetFullScreen()) || gc_.bSaveLoad) return;
    const bool shown = IsSingle(gc_.iCurrentCategory) || stack_.HoldsOutfit();
    gc_.GetToolbar().Show({ToolbarButton::Undo, ToolbarButton::Redo}, shown);
}

// The whole outfit as the wear operations put it back: undo of a whole-outfit change.
void UndoControl::RestoreOutfit(UndoSide side) {
    OutfitRecord now = TakeOutfit(gc_);
    // Stickers are taken along only when the held step has them, so the way back covers the same
    // things as the way there.
    if (stack_.HoldsStickers(side)) {
        now.stickers = SceneStickers(gc_);
        now.poses = ScenePoses(gc_);
    }
    WearOutfit(gc_, stack_.SwapOutfit(side, now));
    ShowState();
}

}  // namespace velnora
