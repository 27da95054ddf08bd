#pragma once
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/pointer.h"

namespace velnora {

class GameObject;
class Text;

// A one- or multi-line text entry. Tapping it focuses it and opens the device's text input;
// typed text is appended up to the character limit (counted in code points); the composition
// being typed through an input method is shown after the text until it is committed.
class InputField : public Behaviour, public IPointerHandler {
public:
    InputField() { AddKind(kPointerHandler); }
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    int characterLimit = 0;  // 0 = no limit
    bool interactable = true;
    bool multiLine = true;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    // Called when typed text is refused because the field is full.
    std::function<void()> onLimitReached;
    // Focusing selects the whole text: what is typed next replaces it, a backspace clears it. The
    // highlight (an object drawn behind the text) is shown while the text is selected.
    bool selectAllOnFocus = false;
    GameObject* selectionHighlight = nullptr;
    bool AllSelected() const { return selected_; }

    const std::string& Value() const { return value_; }
    void SetValue(const std::string& value);
    bool Focused() const { return focused_; }
    void Focus();
    void Blur();
    void Type(const std::string& utf8);  // committed text
    void Compose(const std::string& utf8, int cursor);
    void Backspace();
    void Submit();
    const std::string& Composition() const { return composition_; }
    bool CaretVisible() const;
    static constexpr double kBlinkSeconds = 0.5;  // the caret shows, then hides, for this long each

    bool Handles(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
    void OnFocusChanged(bool focused);
    void OnDisable() override { Blur(); }
    // Only a focused field changes by itself (its caret blinks).
    void Update() override;

private:
    void Refresh();
    std::string value_;
    std::string composition_;
    bool focused_ = false;
    bool selected_ = false;
    double focusTime_ = 0;
};

}  // namespace velnora
