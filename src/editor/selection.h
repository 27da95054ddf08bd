#pragma once

namespace velnora {

class EventSystem;
class GameController;

// What the panels show as chosen: the worn item, the background and the colour of the tab in use.
void ShowSelection(GameController& gc);
// The index of the selected button ("Button_" + index), 0 for any other selection.
int SelectedButtonIndex(const EventSystem* events);
// A short pop of the button just tapped.
void PopSelectedButton(GameController& gc);

}  // namespace velnora
