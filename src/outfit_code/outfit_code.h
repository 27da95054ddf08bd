#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "catalogue/colour_zones.h"
#include "codec/save_data.h"
#include "codec/slot_dress_text.h"

namespace velnora {

// An outfit code: the outfit of a record without its stickers and positions, as letters and digits a
// player can copy, send and type: 54 of them for an outfit in its drawn colours (version 1), more for one
// with garment colours (version 2), or with colours of the eyebrows, irises or lips too (version 3), or
// with a dress or one-piece (version 4). Layout, alphabet and check: docs/outfit_codes.md.
inline constexpr int kOutfitCodeVersion = 4;
inline constexpr std::size_t kOutfitCodeLength = 54;
// The longest code: version 4 with every zone a free colour.
inline constexpr std::size_t kLongestOutfitCodeLength = 187;

// The code of a record's outfit: every garment's item (or none), its mirror flag, the four colour
// indices, the three layer switches and the background. Refused, with the reason, when the record holds
// something a code cannot: a garment code that is not an item code of its category, an always-worn
// garment stored as "none", a layer switch other than 0 or 1, a colour or background index out of range.
// With garment colours the code is of version 2, which carries them after the fields of version 1; with
// face colours it is of version 3, which carries the face parts' zones after the garments'; with a
// one-piece (its place is not carried) of version 4, which carries it and, after those, its zones.
Result<std::string> EncodeOutfitCode(const SaveData& data, const OutfitColours& colours = {},
                                     const std::optional<SlotDress>& dress = std::nullopt);

// Why a text was not read as a code.
enum class OutfitCodeProblem {
    None,
    NotACode,  // not a code at all, or one with a mistyped, missing or swapped character
    Newer,     // an intact code of a layout this version does not know
};

struct OutfitCodeRead {
    // The outfit as a record: the garment codes ("none" for an empty category; hair by its first five
    // characters, which name the item whatever its colour), mirror flags, colours, layers, background.
    // Positions are 0 and there are no sticker arrays.
    SaveData outfit;
    OutfitColours colours;  // the drawn colours for a code of version 1
    std::optional<SlotDress> dress;  // the one-piece of a code of version 4, at place 0, 0
    OutfitCodeProblem problem = OutfitCodeProblem::None;
    std::string reason;  // for a person (a tool's message, a log line)
    bool Ok() const { return problem == OutfitCodeProblem::None; }
};

// Reads a typed or pasted code. Letter case does not matter and spaces, dashes and line breaks between
// the characters are skipped (so are their full-width forms and full-width letters and digits); every
// other character, a wrong length, a failed check or an impossible field refuses the whole code.
OutfitCodeRead DecodeOutfitCode(std::string_view text);

// The code in groups of six, for showing; reading skips the spaces again.
std::string GroupedOutfitCode(std::string_view code);

}  // namespace velnora
