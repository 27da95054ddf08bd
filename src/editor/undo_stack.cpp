/*
 * Stores one undo and one redo slot each for garment records and whole outfits; pushing an outfit
 * empties all the others.
 */
#include "editor/undo_stack.h"

namespace velnora {

const UndoRecord* UndoStack::Record(UndoSide side) const {
    const std::optional<UndoRecord>& record = records_[Index(side)];
    return record ? &*record : nullptr;
}

void UndoStack::Clear() {
    records_ = {};
    outfits_ = {};
}

void UndoStack::PushOutfit(const OutfitRecord& before) {
    Clear();
    outfits_[Index(UndoSide::Undo)] = before;
}

void UndoStack::DropOutfit() { outfits_ = {}; }

// The caller must check HoldsOutfit(side) first: the slot is read without a test.
OutfitRecord UndoStack::SwapOutfit(UndoSide side, const OutfitRecord& now) {
    const OutfitRecord held = *outfits_[Index(side)];
    outfits_[Index(Other(side))] = now;
    outfits_[Index(side)].reset();
    return held;
}

}  // namespace velnora
