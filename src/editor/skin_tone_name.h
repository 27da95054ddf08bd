#pragma once
#include <string>

namespace velnora {

class GameController;

// The name the skin panel shows for skin colour `index`, in the player's language: the tone's name and
// its undertone ("Honey · Warm"); empty past the named tones.
std::string SkinToneLabel(int index);

// Shows the chosen skin colour's name over the colour window while the skin panel is up, hidden otherwise.
void ShowSkinToneName(GameController& gc);

}  // namespace velnora
