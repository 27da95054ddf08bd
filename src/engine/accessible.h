#pragma once
#include <functional>
#include <string>

#include "engine/component.h"

namespace velnora {

enum class AccessRole { Button, Tab, Item, Slider, Switch, TextField, List };

// What a control's state is as it is read out.
struct AccessState {
    bool selected = false;
    int checked = -1;  // a switch: 0 off, 1 on; -1 for everything else
};

// How a control is read out: its role, its name and its state. Buttons, sliders, text fields and
// lists are controls without one (named by the first text on them); this gives a name to a control
// without a text (a picture button), a role other than its widget's, a place among its kind ("8 of
// 24") and a state, or leaves a control out (a backdrop that closes what it lies under).
class Accessible : public Component {
  public:
    AccessRole role = AccessRole::Button;
    // The English text whose translation names the control (a row of the game's texts).
    std::string name;
    // A name made when the controls are gathered, already in the player's language (an item of a
    // category); wins over `name`.
    std::function<std::string()> nameOf;
    std::function<AccessState()> stateOf;
    int position = 0, count = 0;  // 1-based place among its kind, and how many there are; 0: not told
    bool hidden = false;
};

}  // namespace velnora
