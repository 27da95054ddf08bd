#pragma once
#include "editor/outfit_record.h"

namespace velnora {

class GameController;

// The outfit the editor's doll wears now, without stickers: what a whole-outfit undo step keeps.
OutfitRecord TakeOutfit(const GameController& gc);
// Puts a whole outfit on the doll through the editor's load operations: each single category's item at
// its exact place (or none), the mirror flags, the colours, the layer switches and the background.
void WearOutfit(GameController& gc, const OutfitRecord& outfit);

}  // namespace velnora
