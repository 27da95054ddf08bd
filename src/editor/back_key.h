#pragma once

namespace velnora {

class GameController;

// The editor's own share of the back key, which closes the top-most thing only: typing, a popup,
// the full-screen view and the save/load window each take the key first where they are open (their
// own handlers), and so does the item colour panel; otherwise the side menu closes, or else the tool
// strip of a picked item, or else the colour strip.
void CloseEditorPanel(GameController& gc);

}  // namespace velnora
