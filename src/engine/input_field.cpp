/*
 * Holds the text a user enters and mirrors it into the text, placeholder and highlight objects
 * through Refresh. Focus and Blur only ask the event system for a change; focused_ itself is set
 * in OnFocusChanged, where an edit starts or ends. Committed text lives in value_ and unfinished
 * input in composition_, and the two meet only in what Refresh shows.
 */
#include "engine/input_field.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/text.h"

namespace velnora {

// A value set from code is cut to the limit silently: neither onValueChanged nor onLimitReached is
// called.
void InputField::SetValue(const std::string& value) {
    value_ = characterLimit > 0 ? std::string(FirstCodePoints(value, characterLimit)) : value;
    Refresh();
}

void InputField::Focus() {
    if (!interactable) return;
    GetEngine().Events().SetFocused(this);
}

// The guard matters because OnDisable also comes here: a field without the focus must not take it
// from another one.
void InputField::Blur() {
    if (focused_) GetEngine().Events().SetFocused(nullptr);
}

// Unfinished composition is dropped on either change, so onEndEdit receives committed text only.
// Refresh comes last so that it shows what the handler may have set.
void InputField::OnFocusChanged(bool focused) {
    focused_ = focused;
    selected_ = focused && selectAllOnFocus && !value_.empty();
    composition_.clear();
    auto* device = GetEngine().GetPlatform().textInput;
    if (focused) {
        focusTime_ = GetEngine().GetTime().unscaledTime;
        if (device) device->StartTextInput(Owner()->WorldRect());
    } else {
        if (device) device->StopTextInput();
        if (onEndEdit) onEndEdit(value_);
    }
    Refresh();
}

// Appends at the end, or starts from nothing when the text is selected. With a limit of 5 and the
// value "abc", typing "defg" gives "abcdefg", which is cut to "abcde"; onLimitReached is called
// first, then onValueChanged.
void InputField::Type(const std::string& utf8) {
    if (!focused_) return;
    composition_.clear();
    std::string next = selected_ ? std::string() : value_;
    selected_ = false;
    bool submit = false;
    for (char c : utf8) {
        // A one-line field ends with the text typed before the line break.
        if (c == '\n' && !multiLine) {
            submit = true;
            break;
        }
        next.push_back(c);
    }
    if (characterLimit > 0 && CodePointCount(next) > characterLimit) {
        next = std::string(FirstCodePoints(next, characterLimit));
        if (onLimitReached) onLimitReached();
    }
    // In a full field the cut text equals the old value, so only the limit callback is called.
    if (next != value_) {
        value_ = next;
        if (onValueChanged) onValueChanged(value_);
    }
    Refresh();
    // Submitting waits until value_ is stored, because leaving the field hands it to onEndEdit.
    if (submit) Submit();
}

// Each call replaces the whole composition. It leaves value_ alone and is not held to the limit.
void InputField::Compose(const std::string& utf8, int) {
    if (!focused_) return;
    composition_ = utf8;
    Refresh();
}

void InputField::Backspace() {
    if (!focused_ || value_.empty()) return;
    if (selected_) {
        selected_ = false;
        value_.clear();
        if (onValueChanged) onValueChanged(value_);
        Refresh();
        return;
    }
    // Erases from the start of the last code point to the end, so a character of several bytes
    // goes as a whole.
    value_.erase(LastCodePointStart(value_));
    if (onValueChanged) onValueChanged(value_);
    Refresh();
}

void InputField::Submit() { Blur(); }

// Counts half-second spans since the focus came; even ones show the caret. At 0.7 s the span is 1
// and it is hidden, at 1.2 s it is 2 and it shows.
bool InputField::CaretVisible() const {
    if (!focused_) return false;
    const double t = GetEngine().GetTime().unscaledTime - focusTime_;
    return static_cast<long>(t / kBlinkSeconds) % 2 == 0;
}

void InputField::Update() {
    if (!focused_) return;
    Refresh();
    const double t = GetEngine().GetTime().unscaledTime - focusTime_;
    // Asks to be woken at the next blink change: 0.7 s after focusing, 0.5 - 0.2 leaves 0.3 s.
    GetEngine().WakeWithin(kBlinkSeconds - std::fmod(t, kBlinkSeconds));
}

void InputField::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
    if (kind == PointerEventKind::Click) Focus();
}

void InputField::Refresh() {
    // Text being composed replaces a selected text, as typing would.
    const std::string typed = (selected_ && !composition_.empty() ? std::string() : value_) + composition_;
    const std::string shown = CaretVisible() && !selected_ ? typed + "|" : typed;
    if (selectionHighlight) selectionHighlight->SetActive(selected_ && composition_.empty());
    // The text is assigned only when it differs, since Update calls this repeatedly while the
    // field has the focus.
    if (textComponent && textComponent->text != shown) textComponent->text = shown;
    if (placeholder) placeholder->Owner()->SetActive(typed.empty() && !focused_);
}

}  // namespace velnora
