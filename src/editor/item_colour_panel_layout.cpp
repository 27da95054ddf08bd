/*
 * Builds the widgets of the item colour panel under the canvas and connects them to an
 * ItemColourPanel. BuildItemColourPanel makes the component, its toolbar button and the window,
 * and then four builders fill the window from the header down. They store what the panel needs
 * later in its Widgets, through which Refresh shows the state; the white swatches, the empty name
 * and the centred marks made here only last until then. The callbacks hold a plain pointer to the
 * panel, so it must live as long as the widgets.
 */
#include "catalogue/swatches.h"
#include "editor/game_controller.h"
#include "editor/game_scene.h"
#include "editor/item_colour_panel.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/localised_label.h"
#include "shell/look.h"

namespace velnora {

namespace {

// Children are placed from the window's centre, so its inside runs from -360 to 360 across and
// from -350 to 350 up. The swatch area ends at -70, just where the picker begins, so a change to
// one height means moving the rows below it.
constexpr Vec2 kWindowSize{720, 700};
constexpr int kSwatchRows = 3;
constexpr float kSwatchPitch = 88;
// One image a cell, 144 in all; each column covers 15 degrees of hue.
constexpr int kPickerColumns = 24, kPickerRows = 6;

// A longer translated word shrinks to fit `size`, down to font size 14.
Text* Label(GameObject* parent, const std::string& name, Vec2 size, const char* english, int fontSize) {
    Text* text = ui::AddText(parent, name, {0, 2}, size, english, fontSize, look::kInk);
    text->bestFit = true;
    text->minSize = 14;
    FollowLanguage(text, english);
    return text;
}

Button* Pill(Engine& engine, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color colour,
             std::function<void()> onClick) {
    const Sprite* pill = look::Ui(engine, "SideMenuButton");
    return ui::AddButton(parent, name, at, size, pill ? colour : colour, std::move(onClick), pill);
}

// Refresh finds a recent colour's image by the child name "Swatch", so the name must stay. The
// image takes no touches, which leaves them to the button beneath.
Image* Swatch(Engine& engine, GameObject* parent, Vec2 size, Color colour) {
    Image* swatch = ui::AddImage(parent, "Swatch", {0, 0}, size, colour, look::Ui(engine, "ColorSwatch"));
    swatch->raycastTarget = false;
    return swatch;
}

// The worn swatch's mark, so that it is told without its colour: an ink ring round the colour and a tick on
// a mint disc at its corner.
GameObject* SwatchMark(Engine& engine, GameObject* swatch) {
    const Sprite* ring = look::Ui(engine, "ColorSwatchSelected");
    Image* mark = ui::AddImage(swatch, "Selected", {0, 0}, {78, 78}, look::TintFor(ring, look::kInk), ring);
    mark->raycastTarget = false;
    const Sprite* tick = look::Ui(engine, "ButtonOk");
    ui::AddImage(mark->Owner(), "Tick", {26, 26}, {36, 36}, look::TintFor(tick, look::kMint), tick)->raycastTarget = false;
    // Refresh shows it when the zone has exactly this swatch's colour. The tick is a child of the
    // ring, so one switch covers both.
    mark->Owner()->SetActive(false);
    return mark->Owner();
}

// A field the player touches and drags on: each press, move and release reports the point.
void Draggable(GameObject* field, std::function<void(Vec2, bool)> pick, std::function<void()> release) {
    // The press picks with true, which starts a new undo step, and the moves after it pick with
    // false and join that step. A tap without any move therefore still sets a colour.
    auto* trigger = field->AddComponent<EventTrigger>();
    trigger->Add(PointerEventKind::Down, [pick](PointerEventData& d) { pick(d.position, true); });
    trigger->Add(PointerEventKind::BeginDrag, [](PointerEventData&) {});
    trigger->Add(PointerEventKind::Drag, [pick](PointerEventData& d) { pick(d.position, false); });
    trigger->Add(PointerEventKind::Up, [release](PointerEventData&) { release(); });
}

// The header's three pills share the row left of the close button; a label keeps to its pill's flat
// middle, right of a zone's swatch, so that the longest of the languages' words fits without shrinking far.
constexpr Vec2 kHeaderPill{192, 84};
// Pill centres fall at -254, -51 and 152. The last pill ends at 248, exactly where the close
// button, 88 wide and centred on 292, begins, so a wider pill or gap would run into it.
constexpr float kHeaderLeft = -350, kHeaderGap = 11;

Vec2 HeaderPillAt(int i) {
    return {kHeaderLeft + kHeaderPill.x / 2 + (kHeaderPill.x + kHeaderGap) * static_cast<float>(i), 290};
}

void BuildHeader(Engine& engine, ItemColourPanel& panel, GameObject* window) {
    ItemColourPanel* p = &panel;
    // One word a zone: a larger kColourZoneCount needs more words here, and it also moves the
    // Original pill, which takes the place after the last zone.
    const char* zoneLabels[] = {"Main", "Trim"};
    // Measured from the pill's centre: the swatch sits at -50 and, being 48 wide, ends at -26; the
    // label runs from -22 to 74, so it is 96 wide and centred on 26.
    const float swatchX = -kHeaderPill.x / 2 + 46, labelLeft = swatchX + 28, labelRight = kHeaderPill.x / 2 - 22;
    for (int z = 0; z < kColourZoneCount; ++z) {
        Button* zone = Pill(engine, window, "Zone_" + std::to_string(z), HeaderPillAt(z), kHeaderPill, look::kCream,
                            [p, z] { p->OnClickZone(z); });
        panel.widgets.zoneButtons[z] = zone->Owner();
        // The zone not being coloured shrinks a little; its touches still reach a finger's height.
        zone->Owner()->GetComponent<Image>()->hitMargin = {0, 4};
        panel.widgets.zoneSwatches[z] = Swatch(engine, zone->Owner(), {48, 48}, look::kWhite);
        panel.widgets.zoneSwatches[z]->Owner()->SetLocalPosition(swatchX, 2);
        Text* label = Label(zone->Owner(), "Txt_Zone", {labelRight - labelLeft, 50}, zoneLabels[z], 22);
        label->Owner()->SetLocalPosition((labelLeft + labelRight) / 2, 2);
        // Only the first label is kept, because Refresh renames it for face parts such as the
        // brows or lips.
        if (z == 0) panel.widgets.firstZoneLabel = label;
    }
    Button* original = Pill(engine, window, "ButtonColourDefault", HeaderPillAt(kColourZoneCount), kHeaderPill,
                            look::kButter, [p] { p->OnClickDefault(); });
    Label(original->Owner(), "Txt_ColourDefault", {kHeaderPill.x - 44, 50}, "Original", 24);
    ui::AddButton(
        window, "ButtonColourClose", {292, 290}, {88, 88}, look::kWhite, [p] { p->Close(); },
        look::Ui(engine, "ButtonClose"));
    panel.widgets.name = ui::AddText(window, "Txt_ColourName", {0, 222}, {600, 44}, "", 28, look::kInk);
    panel.widgets.name->bestFit = true;
    panel.widgets.name->minSize = 16;
}

void BuildSwatches(Engine& engine, ItemColourPanel& panel, GameObject* window) {
    ItemColourPanel* p = &panel;
    const float view = kWindowSize.x - 24;
    // Rounds up so that a last column that is not full still gets its place: 10 swatches in 3 rows
    // give 4 columns.
    const int columns = (kSwatchCount + kSwatchRows - 1) / kSwatchRows;
    GameObject* area = ui::Node(window, "GO_Swatches", {0, 62}, {view, kSwatchRows * kSwatchPitch});
    area->AddComponent<RectMask>();
    auto* scroll = area->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    const float width = columns * kSwatchPitch + 8;
    // The offset lines up the list's left edge with the area's. Eleven columns are 976 wide in a
    // view of 696, so the centre goes to 140 and the left edge to -348, which is half the view.
    GameObject* content =
        ui::Node(area, "GO_SwatchList", {(width - view) / 2, 0}, {width, kSwatchRows * kSwatchPitch});
    for (int k = 0; k < kSwatchCount; ++k) {
        // k is the place in the list and i the swatch's number. Places run down each column first,
        // so k = 4 is column 1, row 1. The callback, the colour and the mark all go by i, so the
        // display order can change without changing what a tap picks.
        const int i = kSwatchDisplayOrder[static_cast<std::size_t>(k)], column = k / kSwatchRows, row = k % kSwatchRows;
        // Rows lie at 88, 0 and -88. The 1 centres three rows only and has to change along with
        // kSwatchRows.
        const Vec2 at{-width / 2 + 4 + kSwatchPitch * (column + 0.5f), kSwatchPitch * (1 - row)};
        Button* b = ui::AddButton(
            content, "Swatch_" + std::to_string(i), at, {84, 84}, look::kWhite,
            [p, i] { p->OnClickSwatch(i); }, look::Ui(engine, "ItemSlot"));
        Swatch(engine, b->Owner(), {64, 64}, ui::Hex(kSwatches[static_cast<std::size_t>(i)].rgb));
        panel.widgets.swatchMarks[static_cast<std::size_t>(i)] = SwatchMark(engine, b->Owner());
    }
    scroll->content = content;
    scroll->SetNormalizedPosition(0);
}

void BuildPicker(Engine& engine, ItemColourPanel& panel, GameObject* window) {
    ItemColourPanel* p = &panel;
    // The picker, the value strip's finger-high hit band and the recent colours' row fill the window's
    // lower part without a gap.
    const Vec2 size{430, 112};
    Image* field = ui::AddImage(window, "ButtonColourPicker", {-125, -126}, size, look::kWhite);
    // About 17.9 by 18.7. The cells are drawn half a unit larger than this, so neighbours overlap
    // and no seam shows.
    const Vec2 cell{size.x / kPickerColumns, size.y / kPickerRows};
    for (int x = 0; x < kPickerColumns; ++x)
        for (int y = 0; y < kPickerRows; ++y) {
            // Uses the same axes as PickHueSaturation, hue from left to right and saturation from
            // bottom to top, taken at the cell's centre: the first column is 7.5 degrees. The
            // cells stay at full value whatever the value strip is set to.
            const Hsv hsv{360.0 * (x + 0.5) / kPickerColumns, (y + 0.5) / kPickerRows, 1};
            ui::AddImage(field->Owner(), "Cell",
                         {-size.x / 2 + cell.x * (x + 0.5f), -size.y / 2 + cell.y * (y + 0.5f)},
                         {cell.x + 0.5f, cell.y + 0.5f}, ui::Hex(ToRgb(hsv)))
                ->raycastTarget = false;
        }
    const Sprite* ring = look::Ui(engine, "ColorSwatchSelected");
    // Must be a direct child of the field, since the panel gets both the touch area and the mark's
    // range from the mark's parent. Like the cells it takes no touches, so they reach the field.
    panel.widgets.pickerMark =
        ui::AddImage(field->Owner(), "Mark", {0, 0}, {34, 34}, look::TintFor(ring, look::kInk), ring);
    panel.widgets.pickerMark->raycastTarget = false;
    Draggable(
        field->Owner(), [p](Vec2 at, bool first) { p->PickHueSaturation(at.x, at.y, first); }, [] {});

    const Vec2 strip{430, 40};
    Image* value = ui::AddImage(window, "ButtonColourValue", {-125, -224}, strip, look::kWhite);
    look::ReachFinger(value);
    // Twelve cells of about 35.8 each. They are built white because their colours depend on the
    // hue and saturation picked, which Refresh fills in.
    const float step = strip.x / panel.widgets.valueCells.size();
    for (std::size_t i = 0; i < panel.widgets.valueCells.size(); ++i) {
        panel.widgets.valueCells[i] =
            ui::AddImage(value->Owner(), "Cell", {-strip.x / 2 + step * (i + 0.5f), 0},
                         {step + 0.5f, strip.y}, look::kWhite);
        panel.widgets.valueCells[i]->raycastTarget = false;
    }
    // As with the picker, PickValue measures the touch on this mark's parent.
    panel.widgets.valueMark = ui::AddImage(value->Owner(), "Mark", {0, 0}, {10, 52}, look::kInk);
    panel.widgets.valueMark->raycastTarget = false;
    Draggable(
        value->Owner(), [p](Vec2 at, bool first) { p->PickValue(at.x, first); }, [] {});
}

void BuildHexAndRecents(Engine& engine, ItemColourPanel& panel, GameObject* window) {
    ItemColourPanel* p = &panel;
    const Sprite* box = look::Ui(engine, "InputField");
    GameObject* hex =
        ui::AddImage(window, "InputColourHex", {225, -120}, {220, 80}, look::TintFor(box, look::kWhite), box)
            ->Owner();
    look::ReachFinger(hex->GetComponent<Image>());
    auto* input = hex->AddComponent<InputField>();
    input->textComponent = ui::AddText(hex, "Text", {0, 0}, {190, 60}, "", 30, look::kInk);
    input->multiLine = false;
    // Room for '#' and six digits. The Paste button gives its text straight to OnHexEntered, so
    // this limit does not cut it.
    input->characterLimit = 7;
    input->selectAllOnFocus = true;
    input->onEndEdit = [p](const std::string& text) { p->OnHexEntered(text); };
    panel.widgets.hex = input;
    // Copy and paste share the room right of the value strip; their labels keep off the pills' round ends.
    const Vec2 pill{122, 72};
    Button* copy = Pill(engine, window, "ButtonColourCopy", {163, -218}, pill, look::kSky, [p] { p->OnClickCopy(); });
    look::ReachFinger(copy->Owner()->GetComponent<Image>());
    Label(copy->Owner(), "Txt_Copy", {pill.x - 34, 44}, "Copy", 20);
    Button* paste =
        Pill(engine, window, "ButtonColourPaste", {289, -218}, pill, look::kLavender, [p] { p->OnClickPaste(); });
    look::ReachFinger(paste->Owner()->GetComponent<Image>());
    Label(paste->Owner(), "Txt_Paste", {pill.x - 34, 44}, "Paste", 20);
    // Eight slots, 86 apart, have their centres from -301 to 301 and so lie evenly about the
    // middle. Another kRecentCount needs a new start or distance.
    for (int i = 0; i < ItemColourPanel::kRecentCount; ++i) {
        Button* b = ui::AddButton(
            window, "Recent_" + std::to_string(i), {-301.0f + 86 * i, -308}, {68, 68}, look::kWhite,
            [p, i] { p->OnClickRecent(i); }, look::Ui(engine, "ItemSlot"));
        look::ReachFinger(b->Owner()->GetComponent<Image>());
        Swatch(engine, b->Owner(), {52, 52}, look::kWhite);
        // Refresh shows a slot once the list holds a colour for it.
        b->Owner()->SetActive(false);
        panel.widgets.recents[i] = b->Owner();
    }
}

}  // namespace

void BuildItemColourPanel(Engine& engine, GameController& gc, GameObject* canvas) {
    auto* panel = canvas->AddChild("ItemColourPanel")->AddComponent<ItemColourPanel>();
    panel->gc = &gc;
    ItemColourPanel* p = panel;
    const float right = kCanvasWidth / 2 - 6 - look::kToolbarButton / 2;
    GameObject* button =
        look::IconButton(engine, canvas, "ButtonItemColour", {right, -kCanvasHeight / 2 + 315 + 60 + 520},
                         "Colour", "ButtonColor", [p] { p->OnClickOpen(); });
    if (auto* image = button->GetComponent<Image>()) image->color = look::kLavender;
    // Stays hidden until ShowButtonFor is called for a category that has colour zones.
    button->SetActive(false);
    gc.GetToolbar().SetButton(ToolbarButton::ItemColour, button);
    panel->widgets.itemButton = button;

    const Sprite* frame = look::Ui(engine, "ColorWindow");
    // Open, the window's bottom edge rests on the canvas's; hidden, its top edge does. The two
    // heights are one window height, 700, apart, so the slide takes it wholly out of view.
    panel->widgets.shownY = -kCanvasHeight / 2 + kWindowSize.y / 2;
    panel->widgets.hiddenY = -kCanvasHeight / 2 - kWindowSize.y / 2;
    // Starts at the hidden height so that the first opening slides up as later ones do.
    GameObject* window = ui::AddImage(canvas, "GO_WindowItemColour", {0, panel->widgets.hiddenY}, kWindowSize,
                                      look::TintFor(frame, look::kCream), frame)
                             ->Owner();
    window->SetActive(false);
    panel->widgets.window = window;
    BuildHeader(engine, *panel, window);
    BuildSwatches(engine, *panel, window);
    BuildPicker(engine, *panel, window);
    BuildHexAndRecents(engine, *panel, window);
}

}  // namespace velnora
