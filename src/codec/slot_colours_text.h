#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/colour_zones.h"

namespace velnora {

// A slot's garment colours live beside its record, under a key of their own, so that the record stays
// as every version of the game writes and reads it. A slot without the key wears its drawn colours.
std::string SlotColoursKey(int iSlot);

// The stored text: "1|" and, for each category with a coloured zone, its letter, ':' and its zones'
// colours as six hex digits or '-' for the drawn one, separated by ','; categories separated by ';'.
// A category kept beside the record keeps its colours in its own entry, so any game reads this one.
std::string EncodeSlotColours(const OutfitColours& colours);
// Nothing for a text that is not exactly that shape: a damaged entry loses only the colours.
std::optional<OutfitColours> DecodeSlotColours(std::string_view text);

// One category's zones as the stored text writes them ("2a5d8f,-"), and read back.
std::string EncodeZoneColours(const ZoneColours& zones);
std::optional<ZoneColours> DecodeZoneColours(std::string_view text);

}  // namespace velnora
