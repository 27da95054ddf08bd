/*
 * Registers two demonstration scenes, one of the engine's widgets and one of the translated
 * labels. Registering only stores a builder function for each scene; the objects are made when it
 * runs. The builders share small helpers that place a coloured box or a text under a parent, and
 * pictures are laid over the boxes when the content has them. Positions are written out by hand,
 * in bands from the top of the canvas to the bottom.
 */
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
#include "localisation/localisation.h"

namespace velnora {

namespace {

const Color kInk{0.36f, 0.22f, 0.33f, 1};
const Color kRose{0.96f, 0.6f, 0.7f, 1};
const Color kPaper{1, 1, 1, 1};

// A picture of the UI sheet by name, when the content has the sheet.
const Sprite* Ui(GameObject* anywhere, const char* name) {
    // The object passed in serves only as a way to reach the engine's resources. A missing sheet
    // gives null, and the callers then keep their plain look.
    const SpriteSheet* sheet = anywhere->GetEngine().GetResources().LoadSheet("UI/UI");
    return sheet ? sheet->Find(name) : nullptr;
}

// Shows a UI sheet picture on a box (white, so the picture keeps its colours) when there is one.
void Dress(GameObject* box, const char* name) {
    // The box must already carry an Image, as Box gives it, because the component is used without
    // a check. With no picture the box keeps its own colour.
    if (const Sprite* sprite = Ui(box, name)) {
        box->GetComponent<Image>()->sprite = sprite;
        box->GetComponent<Image>()->color = {1, 1, 1, 1};
    }
}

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

void AddImages(Engine& engine, GameObject* root) {
    // Pictures from the content where there are some, so the draw modes show on real art.
    const Sprite* pattern = engine.GetResources().LoadSprite("Images/X/X0010");
    const Sprite* item = engine.GetResources().LoadSprite("Images/E/E0000O");
    Label(root, "ImagesTitle", {0, 580}, {680, 50}, "Images: simple, tiled, filled", 30);
    // White when there is a picture, so that it is not tinted; rose otherwise, so that the box can
    // still be seen.
    GameObject* simple = Box(root, "ImageSimple", {-220, 480}, {180, 120}, item ? Color{1, 1, 1, 1} : kRose);
    simple->GetComponent<Image>()->sprite = item;
    GameObject* tiled = Box(root, "ImageTiled", {0, 480}, {180, 120}, {0.7f, 0.85f, 0.95f, 1});
    tiled->GetComponent<Image>()->drawMode = DrawMode::Tiled;
    tiled->GetComponent<Image>()->sprite = pattern;
    tiled->GetComponent<Image>()->tileScale = 0.5f;
    GameObject* filled = Box(root, "ImageFilled", {220, 480}, {180, 120}, {0.75f, 0.9f, 0.75f, 1});
    filled->GetComponent<Image>()->drawMode = DrawMode::Filled;
    // The fill is fixed at 0.6 so that the cut edge of this draw mode is visible next to the two
    // whole images.
    filled->GetComponent<Image>()->fillAmount = 0.6f;
    filled->GetComponent<Image>()->sprite = pattern;
}

void AddControls(GameObject* root) {
    GameObject* button = Box(root, "ButtonGallery", {-180, 340}, {280, 104}, kRose);
    Dress(button, "PillRose");
    Text* count = Label(button, "Label", {0, 0}, {240, 80}, "Button", 34);
    count->color = kPaper;
    // The counter is shared because it must outlive this function and stay one number even if the
    // callback is copied. It is raised before it is printed, so the first tap reads "Tapped 1".
    auto clicks = std::make_shared<int>(0);
    button->AddComponent<Button>()->AddOnClick([count, clicks] { count->text = "Tapped " + std::to_string(++*clicks); });

    GameObject* track = Box(root, "Slider", {180, 340}, {260, 24}, {0.9f, 0.88f, 0.9f, 1});
    GameObject* fill = Box(track, "Fill", {0, 0}, {260, 24}, kRose);
    fill->GetComponent<Image>()->drawMode = DrawMode::Filled;
    // The fill and the handle let touches through to the track beneath, which is the object that
    // holds the Slider.
    fill->GetComponent<Image>()->raycastTarget = false;
    GameObject* handle = Box(track, "Handle", {0, 0}, {56, 56}, {0.85f, 0.4f, 0.55f, 1});
    handle->GetComponent<Image>()->raycastTarget = false;
    Dress(track, "SliderTrack");
    Dress(fill, "SliderFill");
    Dress(handle, "SliderHandle");
    auto* slider = track->AddComponent<Slider>();
    slider->fill = fill->GetComponent<Image>();
    slider->handle = handle;
    // Set after the fill and the handle are attached, so that both can take up the starting value
    // of 0.4.
    slider->SetValueWithoutNotify(0.4f);

    GameObject* drop = Box(root, "Dropdown", {-180, 210}, {260, 90}, {0.97f, 0.95f, 0.97f, 1});
    Dress(drop, "Dropdown");
    auto* dropdown = drop->AddComponent<Dropdown>();
    dropdown->listSprite = Ui(drop, "DropdownList");
    dropdown->itemSprite = Ui(drop, "DropdownItem");
    dropdown->selectedSprite = Ui(drop, "DropdownItemSelected");
    dropdown->options = {"English", "日本語", "한국어", "ไทย", "Tiếng Việt"};
    // Created empty; the value is set after the options and the caption are in place, since it
    // picks one of those options.
    dropdown->caption = Label(drop, "Caption", {0, 0}, {240, 80}, "", 32);
    dropdown->SetValueWithoutNotify(0);

    GameObject* field = Box(root, "InputField", {180, 210}, {260, 90}, {0.97f, 0.95f, 0.97f, 1});
    Dress(field, "InputField");
    auto* input = field->AddComponent<InputField>();
    input->textComponent = Label(field, "Text", {0, 0}, {240, 80}, "", 30);
    // Placeholder and typed text have the same place and size, so the hint stands exactly where
    // the input will appear.
    input->placeholder = Label(field, "Placeholder", {0, 0}, {240, 80}, "Type here", 30);
    input->placeholder->color = {0.6f, 0.55f, 0.6f, 1};
    input->characterLimit = 20;

    GameObject* pad = Box(root, "EventTriggerPad", {0, 90}, {560, 80}, {0.95f, 0.9f, 0.75f, 1});
    Text* padText = Label(pad, "Label", {0, 0}, {540, 70}, "Event trigger: drag me", 28);
    auto* trigger = pad->AddComponent<EventTrigger>();
    // Only the horizontal part of the drag is used; the pad keeps its height on the screen.
    trigger->Add(PointerEventKind::Drag, [pad](PointerEventData& d) {
        pad->SetLocalPosition(pad->LocalPosition().x + d.delta.x, pad->LocalPosition().y);
    });
    // No handler is added for the release, so the label goes on reading "Pressed" after the first
    // touch.
    trigger->Add(PointerEventKind::Down, [padText](PointerEventData&) { padText->text = "Pressed"; });
}

void AddScrollView(GameObject* root) {
    Label(root, "ScrollTitle", {0, 10}, {680, 50}, "Scroll view (drag, inertia, clipping)", 30);
    GameObject* view = Box(root, "ScrollView", {0, -250}, {600, 460}, {0.96f, 0.94f, 0.97f, 1});
    // Clips the rows to the view: the content is 1320 high and the view shows 460 of it.
    view->AddComponent<RectMask>();
    GameObject* content = view->AddChild("Content");
    const int rows = 12;
    content->SetSize({600, rows * 110.0f});
    for (int i = 0; i < rows; ++i) {
        const Color c = i % 2 ? Color{0.8f, 0.9f, 0.98f, 1} : Color{0.99f, 0.85f, 0.9f, 1};
        // Rows are placed from the content's centre, one every 110: row 0 at y 605 and row 11 at y
        // -605. At 96 high they leave gaps of 14. Changing the number of rows moves them
        // correctly, because the content's height comes from the same constant.
        GameObject* row = Box(content, "Button_" + std::to_string(i), {0, rows * 55.0f - 55 - i * 110.0f}, {560, 96}, c);
        // The rows are buttons without a callback, there to show taps and drags meeting in one
        // view.
        row->AddComponent<Button>();
        Label(row, "Label", {0, 0}, {520, 80}, "Row " + std::to_string(i + 1), 32);
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->SetNormalizedPosition(0);
}

void AddLanguageRows(Engine& engine, GameObject* root) {
    const DataAsset* data = engine.GetResources().LoadData("Localisation/Texts");
    LocalisationLoad load = Localisation::Load(data ? data->text : "");
    // When no table could be loaded, the scene shows the reason in place of the rows and stops
    // here.
    if (!load.table) {
        Label(root, "Problem", {0, 0}, {680, 200}, "No localisation table: " + load.sError, 28);
        return;
    }
    const char* const labels[] = {"Full Screen", "Share", "Reset", "Save / Load", "Settings", "Tutorial", "More Games",
                                  "Exit Game"};
    for (int language = 0; language < kLanguageCount; ++language) {
        std::string row;
        // The separator goes in front of a label only once the row has text, so a row neither
        // starts nor ends with one.
        for (const char* label : labels) row += (row.empty() ? "" : "  ·  ") + load.table->Get(label, language);
        // Rows step down by 88 from y 590: language 0 at 590, language 1 at 502. The label boxes
        // are 84 high, so 4 is left between them.
        const float y = 590 - 88.0f * static_cast<float>(language);
        Text* name = Label(root, "Language" + std::to_string(language), {-290, y}, {130, 80},
                           std::string(load.table->LanguageName(language)), 20, TextAlign::MiddleLeft);
        name->color = kRose;
        Text* text = Label(root, "Labels" + std::to_string(language), {70, y}, {570, 84}, row, 19, TextAlign::MiddleLeft);
        // Eight translated labels share one box, so a long row may shrink from size 19 down to 12.
        text->bestFit = true;
        text->minSize = 12;
    }
}

}  // namespace

// Call this before a scene is started by name, so that the two galleries can be chosen as the
// first scene. The builders keep a reference to the engine, which must still exist when they run.
void InstallWidgetGallery(Engine& engine) {
    engine.RegisterScene(kLanguageGalleryScene, {{}, [&engine](GameObject& scene) {
        GameObject* root = scene.AddChild("Languages");
        root->SetSize({kCanvasWidth, kCanvasHeight});
        root->AddComponent<Image>()->color = {0.99f, 0.96f, 0.97f, 1};
        AddLanguageRows(engine, root);
    }});
    engine.RegisterScene(kWidgetGalleryScene, {{}, [&engine](GameObject& scene) {
        GameObject* root = scene.AddChild("Gallery");
        root->SetSize({kCanvasWidth, kCanvasHeight});
        root->AddComponent<Image>()->color = {0.99f, 0.96f, 0.97f, 1};
        AddImages(engine, root);
        AddControls(root);
        AddScrollView(root);
    }});
}

}  // namespace velnora
