// SDL events as the engine hears them: one finger in canvas units, the back key, text and pausing.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_input.h"

namespace velnora::sdl {
namespace {

using Kind = InputEvent::Kind;

// A 720 x 640 window: the canvas is letterboxed to 360 x 640, from x = 180 to 540.
constexpr Vec2 kWindow{720, 640};

// Positions are window pixels from the top left. `which` is the mouse's id; the value
// SDL_TOUCH_MOUSEID marks events that SDL makes up from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not as pixels, so 0.5, 0.5 is
// the centre.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Only the scancode is filled in; the key symbol stays zero. A `repeat` other than 0 marks an
// event from a key being held down.
SDL_Event Key(SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// One SdlInput sees the whole list, so what it remembers, such as held fingers or an open
// composition, carries from event to event but not from one call to the next. The result may be
// shorter than the list, as some events produce nothing.
std::vector<InputEvent> Translate(const std::vector<SDL_Event>& events) {
    SdlInput input;
    std::vector<InputEvent> out;
    for (const SDL_Event& event : events)
        input.Translate(event, FitCanvas(kWindow.x, kWindow.y), kWindow, out);
    return out;
}

std::vector<Kind> Kinds(const std::vector<InputEvent>& events) {
    std::vector<Kind> kinds;
    for (const InputEvent& e : events) kinds.push_back(e.kind);
    return kinds;
}

TEST(InputTranslationTest, MouseIsOneFingerInCanvasUnits) {
    const auto out = Translate({MouseMotion(360, 320),  // hovering is not touching
                                MouseButton(SDL_MOUSEBUTTONDOWN, 360, 320), MouseMotion(540, 0),
                                MouseButton(SDL_MOUSEBUTTONDOWN, 200, 200, 0, SDL_BUTTON_RIGHT),
                                MouseButton(SDL_MOUSEBUTTONUP, 180, 640), MouseMotion(300, 300)});
    // Hovering, the right button and the motion after release give nothing, so six events become
    // three.
    ASSERT_EQ(Kinds(out), (std::vector<Kind>{Kind::PointerDown, Kind::PointerMove, Kind::PointerUp}));
    EXPECT_EQ(out[0].position, (Vec2{0, 0}));      // the window's centre is the canvas origin
    EXPECT_EQ(out[1].position, (Vec2{360, 640}));  // top-right corner of the canvas
    // The canvas covers 360 window pixels but spans 720 units, so a pixel is 2 units, and y points
    // up. The release at 180, 640 is 180 pixels left of the centre and 320 below it, giving -360,
    // -640.
    EXPECT_EQ(out[2].position, (Vec2{-360, -640}));
}

TEST(InputTranslationTest, TheFirstFingerIsThePointerASecondComesBesideItAndTouchMiceAreIgnored) {
    const auto out =
        Translate({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
                   MouseButton(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_TOUCH_MOUSEID),  // SDL's copy
                   Finger(SDL_FINGERDOWN, 8, 0.25f, 0.25f),                        // a second finger
                   Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f),                          // a third: not followed
                   Finger(SDL_FINGERMOTION, 9, 0.2f, 0.2f),
                   Finger(SDL_FINGERMOTION, 8, 0.3f, 0.3f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
                   Finger(SDL_FINGERUP, 8, 0.3f, 0.3f), Finger(SDL_FINGERUP, 9, 0.2f, 0.2f),
                   Finger(SDL_FINGERUP, 7, 0.75f, 0.5f),
                   MouseButton(SDL_MOUSEBUTTONUP, 360, 320, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(Kinds(out), (std::vector<Kind>{Kind::PointerDown, Kind::PointerDown, Kind::PointerMove, Kind::PointerMove,
                                             Kind::PointerUp, Kind::PointerUp}));
    std::vector<int> fingers;
    for (const InputEvent& e : out) fingers.push_back(e.finger);
    // SDL's ids 7 and 8 become 0 and 1 in order of touch and keep those numbers until they lift.
    // Finger 9 never appears, neither when it moves nor when it lifts.
    EXPECT_EQ(fingers, (std::vector<int>{0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(out[3].position, (Vec2{360, 0}));  // 0.75 of 720 is the canvas's right edge
}

TEST(InputTranslationTest, BackspaceAndReturnEditTheFieldUnlessTheImeIsComposing) {
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    // The event holds a fixed-size array, so the text is copied with its bound and always ends in
    // a zero.
    std::snprintf(composing.edit.text, sizeof composing.edit.text, "%s", "に");
    SDL_Event committed{};
    committed.type = SDL_TEXTINPUT;
    std::snprintf(committed.text.text, sizeof committed.text.text, "%s", "日");
    const auto out =
        Translate({Key(SDL_SCANCODE_BACKSPACE), Key(SDL_SCANCODE_BACKSPACE, 1), Key(SDL_SCANCODE_RETURN),
                   Key(SDL_SCANCODE_RETURN, 1), composing, Key(SDL_SCANCODE_BACKSPACE),
                   Key(SDL_SCANCODE_RETURN), committed, Key(SDL_SCANCODE_KP_ENTER)});
    std::vector<std::string> texts;
    for (const InputEvent& e : out) texts.push_back(e.text);
    // Nine events give six texts. Held backspace repeats but held return does not. While the
    // composition is open, both keys belong to the input method and give nothing; the committed
    // text closes it, so the keypad's enter makes a line break again.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"\b", "\b", "\n", "に", "日", "\n"}));  // held backspace repeats
}

TEST(InputTranslationTest, KeysTextAndWindowEvents) {
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "にほ");
    // This is the caret within the composed text. It counts characters, not bytes: 2 is the end of
    // the two characters, which take six bytes.
    editing.edit.start = 2;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "日本");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto out =
        Translate({Key(SDL_SCANCODE_ESCAPE), Key(SDL_SCANCODE_ESCAPE, 1), Key(SDL_SCANCODE_AC_BACK),
                   Key(SDL_SCANCODE_A), editing, typed, Window(SDL_WINDOWEVENT_MINIMIZED),
                   Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_RESTORED),
                   Window(SDL_WINDOWEVENT_FOCUS_GAINED), quit});
    // Eleven events become seven. A held escape counts once, and the A key gives nothing because
    // typed text arrives in its own event. Minimizing and losing focus together make a single
    // Pause, and restoring and regaining focus a single Resume, so the game does not get either
    // twice.
    ASSERT_EQ(Kinds(out), (std::vector<Kind>{Kind::Back, Kind::Back, Kind::TextComposition, Kind::TextInput,
                                             Kind::Pause, Kind::Resume, Kind::Quit}));
    EXPECT_EQ(out[2].text, "にほ");
    EXPECT_EQ(out[2].cursor, 2);
    EXPECT_EQ(out[3].text, "日本");
}

}  // namespace
}  // namespace velnora::sdl
