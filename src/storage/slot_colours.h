#pragma once
#include "catalogue/colour_zones.h"
#include "codec/slot_colours_text.h"

namespace velnora {

class IPreferences;

// The slot's colours written beside its record (the key removed for drawn colours), for the flush that
// writes the record; and read back, drawn for a slot without them or with a damaged entry.
void StoreSlotColours(IPreferences& store, int iSlot, const OutfitColours& colours);
OutfitColours StoredSlotColours(const IPreferences& store, int iSlot);

}  // namespace velnora
