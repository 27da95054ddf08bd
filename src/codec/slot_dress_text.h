#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/colour_zones.h"

namespace velnora {

// The one-piece a slot's outfit wears, kept beside its record under a key of its own (as the garment
// colours are), so that the record stays as every version of the game writes and reads it. A slot
// without the key wears no one-piece.
struct SlotDress {
    std::string code;  // the item's code, as the record stores a garment's ("10050")
    int x = 0, y = 0;  // its place, as the record stores a garment's
    bool mirror = false;
    ZoneColours colours{};  // its zones' colours, kept here so the garment colours' entry stays as it was
    bool operator==(const SlotDress&) const = default;
};

std::string SlotDressKey(int iSlot);

// The stored text: "1|" then the code, x, y, the mirror flag (0 or 1) and the zones' colours as the garment
// colours write them ("2a5d8f,-"), separated by '|'.
std::string EncodeSlotDress(const SlotDress& dress);
// Nothing for a text that is not exactly that shape, or a code not of the one-piece's letter: a damaged
// entry loses only the one-piece.
std::optional<SlotDress> DecodeSlotDress(std::string_view text);

}  // namespace velnora
