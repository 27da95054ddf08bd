#pragma once
#include "engine/component.h"

namespace velnora {

class GameController;

// Wears the outfit code a web page's address carried (?code=...) once the editor is free for it,
// checked as a typed code: a refused one changes nothing and the player is told why.
class LinkCodeOpener : public Behaviour {
  public:
    explicit LinkCodeOpener(GameController& gc) : gc_(gc) {}
    void Update() override;

  private:
    GameController& gc_;
};

}  // namespace velnora
