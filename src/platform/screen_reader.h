#pragma once
#include <span>
#include <string>

#include "platform/types.h"

namespace velnora {

// One control of the screen as a screen reader is told of it, in focus order.
struct ReaderControl {
    std::string name;  // in the player's language
    std::string role;  // the role's word in the player's language ("tab")
    std::string kind;  // the role in the device's own terms: button, tab, slider, switch, textbox, combobox
    std::string description;  // what is read when it takes the focus: "Tops, tab, 8 of 24, selected"
    bool selected = false;
    int checked = -1;  // a switch: 0 off, 1 on; -1 for everything else
    int position = 0, count = 0;
    float value = -1;  // a slider: 0 to 1; -1 for everything else
    Rect rect;         // on the canvas
    friend bool operator==(const ReaderControl&, const ReaderControl&) = default;
};

// What the device reads out for the player: the controls on screen, the focus, announcements of what
// changed. The engine tells it only of changes; what it asks back arrives as Control input events.
class IScreenReader {
  public:
    virtual ~IScreenReader() = default;
    virtual void ShowControls(std::span<const ReaderControl> controls) = 0;
    // -1: nothing has the focus.
    virtual void Focus(int index) = 0;
    virtual void Announce(const std::string& text) = 0;
    // The language it reads in (a BCP 47 tag).
    virtual void SetLanguage(const std::string& tag) = 0;
    // Whether it speaks aloud (the player's switch, or the system's wish); a device whose reader needs
    // no switch (the browser's page) ignores it.
    virtual void SetSpeaking(bool speaking) = 0;
    // The system asks for a screen reader.
    virtual bool SystemWantsReader() const = 0;
};

}  // namespace velnora
