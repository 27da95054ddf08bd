/*
 * Runs a drop-down control whose open list is built from ordinary objects when needed and
 * destroyed on closing. A click toggles Show and Hide; Show adds a backdrop and a list of buttons
 * to the scene root, and tapping a button ends in SetValue, which updates the caption and then
 * notifies. list_ doubles as the open state.
 */
#include "engine/dropdown.h"

#include <algorithm>

#include "engine/accessible.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"

namespace velnora {

void Dropdown::SetValueWithoutNotify(int index) {
    if (options.empty()) return;
    // An index out of range is clamped: with 3 options, 7 becomes 2 and -1 becomes 0. SetValue
    // compares after this, so asking for 7 while 2 is chosen notifies nobody.
    value_ = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    const int old = value_;
    SetValueWithoutNotify(index);
    if (value_ != old && onValueChanged) onValueChanged(value_);
}

void Dropdown::RefreshCaption() {
    // `options` is public and may have shrunk since value_ was set, hence the check.
    if (caption && value_ < static_cast<int>(options.size())) caption->text = options[value_];
}

void Dropdown::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
    if (kind == PointerEventKind::Click && interactable) IsOpen() ? Hide() : Show();
}

void Dropdown::OnActiveChanged(bool active) {
    // The list hangs under the scene root, not under this control, so it would stay on screen when
    // the control is deactivated.
    if (!active) Hide();
}

void Dropdown::Show() {
    if (IsOpen() || !Owner()->GetScene()) return;
    GameObject& root = Owner()->GetScene()->Root();
    blocker_ = root.AddChild("Dropdown Blocker");
    blocker_->SetStretch(true);
    blocker_->AddComponent<Image>()->color = {0, 0, 0, 0.25f};
    blocker_->AddComponent<Button>()->AddOnClick([this] { Hide(); });
    blocker_->AddComponent<Accessible>()->hidden = true;  // the back key closes the list for a reader

    const Rect at = Owner()->WorldRect();
    const int count = static_cast<int>(options.size());
    list_ = root.AddChild("Dropdown List");
    const float height = itemHeight * static_cast<float>(count);
    list_->SetSize({at.w, height});
    // Opens below the control, or above it when there is no room below.
    float top = at.cy - at.h / 2;
    if (top - height < -kCanvasHeight / 2) top = std::min(kCanvasHeight / 2, at.cy + at.h / 2 + height);
    list_->SetLocalPosition(at.cx, top - height / 2);
    auto* background = list_->AddComponent<Image>();
    background->sprite = listSprite;
    for (int i = 0; i < count; ++i) {
        GameObject* item = list_->AddChild("Item " + std::to_string(i));
        item->SetSize({at.w - 8, itemHeight - 6});
        // Rows are centred on the list's middle: 3 rows of 90 give y = 90, 0 and -90.
        item->SetLocalPosition(0, height / 2 - itemHeight * (static_cast<float>(i) + 0.5f));
        auto* row = item->AddComponent<Image>();
        row->sprite = i == value_ ? selectedSprite : itemSprite;
        if (!row->sprite) row->color = i == value_ ? Color{0.99f, 0.86f, 0.9f, 1} : Color{0.97f, 0.97f, 0.98f, 1};
        // Closing first means onValueChanged sees a closed list and may open it again. The button
        // running this handler survives Hide, because Engine::Destroy only queues it.
        item->AddComponent<Button>()->AddOnClick([this, i] {
            Hide();
            SetValue(i);
        });
        GameObject* label = item->AddChild("Label");
        label->SetSize({at.w - 40, itemHeight - 10});
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->fontSize = std::min(40.0f, itemHeight * 0.45f);
        text->color = {0.3f, 0.22f, 0.3f, 1};
    }
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    Engine& engine = GetEngine();
    engine.Destroy(list_);
    engine.Destroy(blocker_);
    list_ = blocker_ = nullptr;
}

}  // namespace velnora
