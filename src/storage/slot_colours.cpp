/*
 * Keeps at most one encoded text per slot in the preferences and flushes nothing itself, so
 * SaveData and DeleteData store first and call FlushPreferences afterwards.
 */
#include "storage/slot_colours.h"

#include "platform/preferences.h"

namespace velnora {

void StoreSlotColours(IPreferences& store, int iSlot, const OutfitColours& colours) {
    if (colours.Drawn())
        store.DeleteKey(SlotColoursKey(iSlot));
    else
        store.SetString(SlotColoursKey(iSlot), EncodeSlotColours(colours));
}

OutfitColours StoredSlotColours(const IPreferences& store, int iSlot) {
    if (!store.HasKey(SlotColoursKey(iSlot))) return {};
    return DecodeSlotColours(store.GetString(SlotColoursKey(iSlot), "")).value_or(OutfitColours{});
}

}  // namespace velnora
