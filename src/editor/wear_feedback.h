#pragma once

namespace velnora {

class GameController;
class GameObject;

// What the player sees when an item goes on: the doll gives a small bounce and a little sparkle flashes
// over the item, on game time (a popup's frozen time holds them). Nothing moves under reduced motion.
void PlayWearFeedback(GameController& gc, const GameObject& worn);

}  // namespace velnora
