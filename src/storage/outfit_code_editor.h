#pragma once
#include <optional>
#include <string>

#include "popups/outfit_code_controller.h"
#include "codec/save_data.h"

namespace velnora {

class GameController;

// The code of the outfit on the editor's doll; nothing when the doll wears what no code holds.
std::optional<std::string> OutfitCodeOf(const GameController& gc);

// Wears a typed or pasted code like a loaded outfit, stickers kept: garments at their catalogue places
// (mirrored ones at the negated x), their mirror flags, the colours, the layer switches, the background.
// It is one undo step: Undo puts back the whole outfit it replaced. A refused code changes nothing.
WearAnswer WearOutfitCode(GameController& gc, const std::string& sText);

}  // namespace velnora
