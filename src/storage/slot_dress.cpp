/*
 * Keeps the one-piece as one encoded text per slot; a missing key and an undecodable text both
 * read back as nullopt, so callers cannot tell them apart.
 */
#include "storage/slot_dress.h"

#include "platform/preferences.h"

namespace velnora {

void StoreSlotDress(IPreferences& store, int iSlot, const std::optional<SlotDress>& dress) {
    if (dress)
        store.SetString(SlotDressKey(iSlot), EncodeSlotDress(*dress));
    else
        store.DeleteKey(SlotDressKey(iSlot));
}

std::optional<SlotDress> StoredSlotDress(const IPreferences& store, int iSlot) {
    if (!store.HasKey(SlotDressKey(iSlot))) return std::nullopt;
    return DecodeSlotDress(store.GetString(SlotDressKey(iSlot), ""));
}

}  // namespace velnora
