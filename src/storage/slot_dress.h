#pragma once
#include <optional>

#include "codec/slot_dress_text.h"

namespace velnora {

class IPreferences;
class OutfitEditor;

// The slot's one-piece written beside its record (the key removed when none is worn), for the flush that
// writes the record; and read back: none for a slot without the key or with a damaged entry.
void StoreSlotDress(IPreferences& store, int iSlot, const std::optional<SlotDress>& dress);
std::optional<SlotDress> StoredSlotDress(const IPreferences& store, int iSlot);

// The one-piece the editor's doll wears, as a save writes it beside the record; none when she wears none.
std::optional<SlotDress> GatherDress(const OutfitEditor& editor);

}  // namespace velnora
