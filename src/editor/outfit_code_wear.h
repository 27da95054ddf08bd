#pragma once
#include <string>

#include "popups/outfit_code_controller.h"

namespace velnora {

class GameController;

// Wears a typed or pasted code like a loaded outfit, stickers kept: garments at their catalogue places
// (mirrored ones at the negated x), their mirror flags, the colours, the layer switches, the background.
// It is one undo step: Undo puts back the whole outfit it replaced. A refused code changes nothing.
WearAnswer WearOutfitCode(GameController& gc, const std::string& sText);

}  // namespace velnora
