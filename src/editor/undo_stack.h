#pragma once
#include <array>
#include <optional>

#include "editor/outfit_record.h"
#include "platform/types.h"

namespace velnora {

enum class UndoSide { Undo, Redo };

constexpr UndoSide Other(UndoSide side) { return side == UndoSide::Undo ? UndoSide::Redo : UndoSide::Undo; }

// What one undo (or redo) of the tab in use puts back: an item, the way it faced and, for the
// categories whose undo records it, where it was.
struct UndoRecord {
    // The list the item came from: the two bottoms lists share one object, so an index alone cannot
    // say which garment to put back.
    int list = 0;
    int index = 0;
    bool mirror = false;
    std::optional<Vec3> position;
};

// The editor's undo and redo: one record a side for the tab in use, or the whole-outfit step, which
// while it is held puts the whole outfit back at once.
class UndoStack {
public:
    // The tab's record on that side, or null.
    const UndoRecord* Record(UndoSide side) const;
    void Keep(UndoSide side, const UndoRecord& record) { records_[Index(side)] = record; }
    void Forget(UndoSide side) { records_[Index(side)].reset(); }
    // Forgets both records and the whole-outfit step.
    void Clear();

    bool HoldsOutfit(UndoSide side) const { return outfits_[Index(side)].has_value(); }
    bool HoldsOutfit() const { return HoldsOutfit(UndoSide::Undo) || HoldsOutfit(UndoSide::Redo); }
    // The whole-outfit step held on that side changed the stickers too.
    bool HoldsStickers(UndoSide side) const { return HoldsOutfit(side) && outfits_[Index(side)]->stickers; }
    // The outfit before a whole-outfit change becomes the only thing undo puts back.
    void PushOutfit(const OutfitRecord& before);
    // After any other edit, undo works per tab again: the whole-outfit step is forgotten.
    void DropOutfit();
    // The outfit held on that side, which it gives up; `now` is kept on the other side for the way back.
    OutfitRecord SwapOutfit(UndoSide side, const OutfitRecord& now);

    // That side's button has something to put back.
    bool Available(UndoSide side) const { return HoldsOutfit(side) || Record(side); }

private:
    static int Index(UndoSide side) { return side == UndoSide::Undo ? 0 : 1; }
    std::array<std::optional<UndoRecord>, 2> records_;
    std::array<std::optional<OutfitRecord>, 2> outfits_;
};

}  // namespace velnora
