#pragma once
#include <string>

#include "platform/types.h"

namespace velnora {

// What a backend feeds the engine each frame, in canvas units.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, TextInput, TextComposition, Pause, Resume, Quit, Key, Control };
    // Key: the keys that move the focus and press what it is on.
    enum class Key { Tab, Up, Down, Left, Right, Enter, Space };
    // Control: what a screen reader of the device asks of the control at `cursor` in the last tree shown.
    enum class ControlAsk { Focus, Press };
    Kind kind = Kind::PointerMove;
    Vec2 position;      // pointer kinds
    std::string text;   // TextInput: committed text, or "\b" (delete back) or "\n" (submit) from the keys;
                        // TextComposition: the text being composed
    int cursor = 0;     // TextComposition: caret within the composed text; Control: the control's index
    int finger = 0;     // pointer kinds: 0 the pointer (the mouse, the first finger), 1 a second finger
    Key key = Key::Tab;
    bool shift = false;  // Key: held with Shift
    ControlAsk ask = ControlAsk::Focus;
};

// Lets the engine show or hide the device's text input (soft keyboard, IME).
class ITextInput {
public:
    virtual ~ITextInput() = default;
    virtual void StartTextInput(Rect area) = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace velnora
