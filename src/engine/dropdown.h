#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/pointer.h"

namespace velnora {

class GameObject;
class Text;

// A button showing the chosen option; tapping it opens the list of options over the whole scene
// (with a backdrop that closes it); tapping an option chooses it.
class Dropdown : public Component, public IPointerHandler {
public:
    Dropdown() { AddKind(kPointerHandler); }
    std::vector<std::string> options;
    Text* caption = nullptr;
    float itemHeight = 90;
    // Pictures of the opened list, its rows and the chosen row; plain shapes when unset.
    const struct Sprite* listSprite = nullptr;
    const struct Sprite* itemSprite = nullptr;
    const struct Sprite* selectedSprite = nullptr;
    bool interactable = true;
    std::function<void(int)> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int index);  // calls onValueChanged when it changes
    void SetValueWithoutNotify(int index);
    bool IsOpen() const { return list_ != nullptr; }
    void Show();
    void Hide();
    // The list's option objects are named "Item " + index.
    GameObject* List() const { return list_; }

    bool Handles(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
    void OnActiveChanged(bool active) override;

private:
    void RefreshCaption();
    int value_ = 0;
    GameObject* list_ = nullptr;
    GameObject* blocker_ = nullptr;
};

}  // namespace velnora
