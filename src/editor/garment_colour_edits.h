#pragma once
#include <array>

#include "catalogue/colour_zones.h"

namespace velnora {

class GameController;
class SurpriseRandom;
class GarmentColours;

// The colours category c's zones show: its own; for eyebrows without their own, the front hair's colour,
// the line tone of its pair (untinted hair leaves them as drawn).
ZoneColours ShownGarmentColours(GameController& gc, int c);

// Shows category c's zone colours on the item it wears now (nothing for a category without zones); the
// front hair's colour shows on the eyebrows that follow it.
void ShowGarmentColours(GameController& gc, int c);

// Gives zone `zone` of category c a colour, or its drawn colour back (none), and shows it at once. A new
// step first records the whole outfit as one undo step; the moves of one drag of the picker after its first
// are no new step.
void SetGarmentColour(GameController& gc, int c, int zone, ZoneColour colour, bool newStep);

// Every zone of category c back to its drawn colour, as one undo step.
void ResetGarmentColours(GameController& gc, int c);

// The surprise's colours: one scheme for the whole outfit (the drawn colours, one hue in several
// lightnesses, neighbouring hues, or a hue with its opposite as the accent), every category with zones
// coloured from it unless `locked` keeps its colours.
void PickSurpriseColours(SurpriseRandom& random, GarmentColours& colours,
                         const std::array<bool, kSingleCount>& locked);

}  // namespace velnora
