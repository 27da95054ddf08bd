#pragma once
#include "engine/component.h"

namespace velnora {

class GameController;

// In a page whose store the browser may clear, reminds the player every five days without a backup to
// back up all outfits or install the game, once the editor is free for it.
class BackupReminder : public Behaviour {
  public:
    explicit BackupReminder(GameController& gc) : gc_(gc) {}
    void Update() override;

  private:
    GameController& gc_;
};

}  // namespace velnora
