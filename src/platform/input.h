#pragma once
#include <string>

#include "platform/types.h"

namespace velnora {

// What a backend feeds the engine each frame, in canvas units.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, TextInput, TextComposition, Pause, Resume, Quit };
    Kind kind = Kind::PointerMove;
    Vec2 position;      // pointer kinds
    std::string text;   // TextInput: committed text, or "\b" (delete back) or "\n" (submit) from the keys;
                        // TextComposition: the text being composed
    int cursor = 0;     // TextComposition: caret within the composed text
    int finger = 0;     // pointer kinds: 0 the pointer (the mouse, the first finger), 1 a second finger
};

// Lets the engine show or hide the device's text input (soft keyboard, IME).
class ITextInput {
public:
    virtual ~ITextInput() = default;
    virtual void StartTextInput(Rect area) = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace velnora
