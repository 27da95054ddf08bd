/*
 * Turns SDL events into the game's input events, following the left mouse button or up to two
 * fingers. Translate sorts each event by type, and its handler appends one event to out or none.
 * The handlers share state: mouseDown_ and finger_ exclude each other so that the main pointer has
 * one source, composing_ holds editing keys back from the text field, and paused_ and quit_ drop
 * repeats. One SdlInput must therefore see all events in the order they arrive.
 */
#include "platform/sdl/sdl_input.h"

namespace velnora::sdl {
namespace {

// Finger 0 is the main pointer, be it the mouse or the first finger, and 1 is the second finger.
InputEvent Pointer(InputEvent::Kind kind, Vec2 position, int finger = 0) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.finger = finger;
    return event;
}

InputEvent Simple(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

InputEvent Text(InputEvent::Kind kind, const char* text, int cursor) {
    InputEvent event;
    event.kind = kind;
    // A string cannot be built from a null pointer, so null becomes the empty text.
    event.text = text ? text : "";
    event.cursor = cursor;
    return event;
}

bool IsBackKey(const SDL_KeyboardEvent& key) {
    // Repeats are dropped, so holding the key down goes back only once.
    return !key.repeat &&
           (key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK);
}

}  // namespace

void SdlInput::Translate(const SDL_Event& event, const Letterbox& canvas, Vec2 windowSize,
                         std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            Mouse(event, canvas, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Finger(event, canvas, windowSize, out);
            break;
        case SDL_KEYDOWN:
            Key(event.key, out);
            break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so Backspace and Return belong to the field
            // again without waiting for an empty edit event.
            composing_ = false;
            out.push_back(Text(InputEvent::Kind::TextInput, event.text.text, 0));
            break;
        case SDL_TEXTEDITING:
            Compose(event.edit.text, event.edit.start, out);
            break;
        case SDL_TEXTEDITING_EXT:
            Compose(event.editExt.text, event.editExt.start, out);
            // The extended event carries a string that the receiver has to free, and only after
            // Compose has read it.
            SDL_free(event.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            Window(event.window, out);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, out);
            break;
        case SDL_QUIT:
            Quit(out);
            break;
        default:
            break;
    }
}

// Backspace and Return reach a text field as the characters "\b" and "\n"; while the IME is composing
// they are the IME's, not the field's.
void SdlInput::Key(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
    const SDL_Scancode code = key.keysym.scancode;
    // Tested before composing_ matters, so Escape gives Back even in the middle of a composition.
    if (IsBackKey(key)) {
        out.push_back(Simple(InputEvent::Kind::Back));
    } else if (code == SDL_SCANCODE_BACKSPACE && !composing_) {
        // Repeats pass here, so a held Backspace goes on deleting, while a held Return gives a
        // single "\n".
        out.push_back(Text(InputEvent::Kind::TextInput, "\b", 0));
    } else if ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && !key.repeat && !composing_) {
        out.push_back(Text(InputEvent::Kind::TextInput, "\n", 0));
    }
}

void SdlInput::Compose(const char* text, int cursor, std::vector<InputEvent>& out) {
    // SDL reports a finished or cancelled composition with an empty text. It clears the flag but
    // is still sent on, so the field can remove what it was showing.
    composing_ = text && *text;
    out.push_back(Text(InputEvent::Kind::TextComposition, text, cursor));
}

void SdlInput::Mouse(const SDL_Event& event, const Letterbox& canvas, std::vector<InputEvent>& out) {
    // SDL also reports touches as mouse events; those arrive as fingers already.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    // No release is lost by ignoring the mouse while a finger is down, since Finger accepts no
    // first finger while the button is held.
    if (fromTouch || finger_) return;
    if (event.type == SDL_MOUSEMOTION) {
        // Movement without the button held is dropped: the game gets drags, not hovering.
        if (mouseDown_) {
            out.push_back(Pointer(InputEvent::Kind::PointerMove,
                                  OutputToCanvas(canvas, static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y))));
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Lets only changes through. If a press was ignored because a finger was down, its later
    // release finds mouseDown_ still false and sends no stray PointerUp.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    out.push_back(Pointer(
        down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
        OutputToCanvas(canvas, static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
}

void SdlInput::Finger(const SDL_Event& event, const Letterbox& canvas, Vec2 windowSize,
                      std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide becomes
    // 400, the unit that the letterbox was fitted in.
    const Vec2 position = OutputToCanvas(canvas, touch.x * windowSize.x, touch.y * windowSize.y);
    if (event.type == SDL_FINGERDOWN) {
        // A second finger is taken only while the first is down and must have another id, so a
        // repeated press of the first is not mistaken for it.
        if (finger_ && !second_ && touch.fingerId != *finger_) {
            second_ = touch.fingerId;  // a pinch or a twist: reported beside the pointer
            out.push_back(Pointer(InputEvent::Kind::PointerDown, position, 1));
            return;
        }
        if (finger_ || mouseDown_) return;  // further fingers are not followed
        finger_ = touch.fingerId;
        out.push_back(Pointer(InputEvent::Kind::PointerDown, position));
        return;
    }
    // An empty optional equals no id, so a finger that was never taken up fails this comparison
    // and the next one, and sends nothing.
    if (second_ == touch.fingerId) {
        if (event.type == SDL_FINGERUP) second_.reset();
        out.push_back(Pointer(event.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp : InputEvent::Kind::PointerMove,
                              position, 1));
        return;
    }
    if (finger_ != touch.fingerId) return;
    if (event.type == SDL_FINGERUP) {
        // second_ is left as it is: the remaining finger goes on as finger 1 until it lifts, and
        // the next new finger becomes the main pointer.
        finger_.reset();
        out.push_back(Pointer(InputEvent::Kind::PointerUp, position));
    } else {
        out.push_back(Pointer(InputEvent::Kind::PointerMove, position));
    }
}

void SdlInput::Window(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false, out);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Quit(out);
            break;
        default:
            break;
    }
}

// Minimising also takes the focus away; the engine hears one Pause and one Resume.
void SdlInput::SetPaused(bool paused, std::vector<InputEvent>& out) {
    // Window and app events share this flag. The first sign of leaving pauses and the first sign
    // of return resumes, even when several causes of a pause came together.
    if (paused == paused_) return;
    paused_ = paused;
    out.push_back(Simple(paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume));
}

// Closing the window also makes SDL post a quit event; the engine hears one Quit.
void SdlInput::Quit(std::vector<InputEvent>& out) {
    if (quit_) return;
    quit_ = true;
    out.push_back(Simple(InputEvent::Kind::Quit));
}

}  // namespace velnora::sdl
