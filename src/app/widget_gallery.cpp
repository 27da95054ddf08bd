#include "app/widget_gallery.h"

#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/scroll_rect.h"
#include "engine/slider.h"
#include "engine/text.h"

namespace velnora {

namespace {

const Color kInk{0.36f, 0.22f, 0.33f, 1};
const Color kRose{0.96f, 0.6f, 0.7f, 1};
const Color kPaper{1, 1, 1, 1};

GameObject* Box(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    GameObject* o = parent->AddChild(name);
    o->SetLocalPosition(at.x, at.y);
    o->SetSize(size);
    o->AddComponent<Image>()->color = color;
    return o;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, float fontSize,
            TextAlign align = TextAlign::MiddleCenter) {
    GameObject* o = parent->AddChild(name);
    o->SetLocalPosition(at.x, at.y);
    o->SetSize(size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = kInk;
    t->align = align;
    return t;
}

void AddImages(GameObject* root) {
    Label(root, "ImagesTitle", {0, 580}, {680, 50}, "Images: simple, tiled, filled", 30);
    Box(root, "ImageSimple", {-220, 480}, {180, 120}, kRose);
    GameObject* tiled = Box(root, "ImageTiled", {0, 480}, {180, 120}, {0.7f, 0.85f, 0.95f, 1});
    tiled->GetComponent<Image>()->drawMode = DrawMode::Tiled;
    GameObject* filled = Box(root, "ImageFilled", {220, 480}, {180, 120}, {0.75f, 0.9f, 0.75f, 1});
    filled->GetComponent<Image>()->drawMode = DrawMode::Filled;
    filled->GetComponent<Image>()->fillAmount = 0.6f;
}

void AddControls(GameObject* root) {
    GameObject* button = Box(root, "ButtonGallery", {-180, 340}, {260, 100}, kRose);
    Text* count = Label(button, "Label", {0, 0}, {240, 80}, "Button", 34);
    count->color = kPaper;
    auto clicks = std::make_shared<int>(0);
    button->AddComponent<Button>()->AddOnClick([count, clicks] { count->text = "Tapped " + std::to_string(++*clicks); });

    GameObject* track = Box(root, "Slider", {180, 340}, {260, 24}, {0.9f, 0.88f, 0.9f, 1});
    GameObject* fill = Box(track, "Fill", {0, 0}, {260, 24}, kRose);
    fill->GetComponent<Image>()->drawMode = DrawMode::Filled;
    fill->GetComponent<Image>()->raycastTarget = false;
    GameObject* handle = Box(track, "Handle", {0, 0}, {48, 48}, {0.85f, 0.4f, 0.55f, 1});
    handle->GetComponent<Image>()->raycastTarget = false;
    auto* slider = track->AddComponent<Slider>();
    slider->fill = fill->GetComponent<Image>();
    slider->handle = handle;
    slider->SetValueWithoutNotify(0.4f);

    GameObject* drop = Box(root, "Dropdown", {-180, 210}, {260, 90}, {0.97f, 0.95f, 0.97f, 1});
    auto* dropdown = drop->AddComponent<Dropdown>();
    dropdown->options = {"English", "日本語", "한국어", "ไทย", "Tiếng Việt"};
    dropdown->caption = Label(drop, "Caption", {0, 0}, {240, 80}, "", 32);
    dropdown->SetValueWithoutNotify(0);

    GameObject* field = Box(root, "InputField", {180, 210}, {260, 90}, {0.97f, 0.95f, 0.97f, 1});
    auto* input = field->AddComponent<InputField>();
    input->textComponent = Label(field, "Text", {0, 0}, {240, 80}, "", 30);
    input->placeholder = Label(field, "Placeholder", {0, 0}, {240, 80}, "Type here", 30);
    input->placeholder->color = {0.6f, 0.55f, 0.6f, 1};
    input->characterLimit = 20;

    GameObject* pad = Box(root, "EventTriggerPad", {0, 90}, {560, 80}, {0.95f, 0.9f, 0.75f, 1});
    Text* padText = Label(pad, "Label", {0, 0}, {540, 70}, "Event trigger: drag me", 28);
    auto* trigger = pad->AddComponent<EventTrigger>();
    trigger->Add(PointerEventKind::Drag, [pad](PointerEventData& d) {
        pad->SetLocalPosition(pad->LocalPosition().x + d.delta.x, pad->LocalPosition().y);
    });
    trigger->Add(PointerEventKind::Down, [padText](PointerEventData&) { padText->text = "Pressed"; });
}

void AddScrollView(GameObject* root) {
    Label(root, "ScrollTitle", {0, 10}, {680, 50}, "Scroll view (drag, inertia, clipping)", 30);
    GameObject* view = Box(root, "ScrollView", {0, -250}, {600, 460}, {0.96f, 0.94f, 0.97f, 1});
    view->AddComponent<RectMask>();
    GameObject* content = view->AddChild("Content");
    const int rows = 12;
    content->SetSize({600, rows * 110.0f});
    for (int i = 0; i < rows; ++i) {
        const Color c = i % 2 ? Color{0.8f, 0.9f, 0.98f, 1} : Color{0.99f, 0.85f, 0.9f, 1};
        GameObject* row = Box(content, "Button_" + std::to_string(i), {0, rows * 55.0f - 55 - i * 110.0f}, {560, 96}, c);
        row->AddComponent<Button>();
        Label(row, "Label", {0, 0}, {520, 80}, "Row " + std::to_string(i + 1), 32);
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->SetNormalizedPosition(0);
}

}  // namespace

void InstallWidgetGallery(Engine& engine) {
    engine.RegisterScene(kWidgetGalleryScene, {{}, [](GameObject& scene) {
        GameObject* root = scene.AddChild("Gallery");
        root->SetSize({kCanvasWidth, kCanvasHeight});
        root->AddComponent<Image>()->color = {0.99f, 0.96f, 0.97f, 1};
        AddImages(root);
        AddControls(root);
        AddScrollView(root);
    }});
}

}  // namespace velnora
