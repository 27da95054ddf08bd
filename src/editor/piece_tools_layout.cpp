#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/game_scene.h"
#include "editor/piece_tools.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"
#include "shell/look.h"

namespace velnora {

namespace {

// Two rows of six over the tab strip and the top of the item panels: low on the screen, clear of the
// doll's head, with buttons a finger can hit.
constexpr float kStripY = -430;
constexpr Vec2 kStripSize{720, 212};
constexpr float kPitch = 116, kButton = 92;

constexpr const char* kPictures[kPieceToolCount] = {"ToolLeft",      "ToolRight",    "ToolUp",        "ToolDown",
                                                   "ToolForward",   "ToolBackward", "ToolBigger",    "ToolSmaller",
                                                   "ToolTurnLeft",  "ToolTurnRight", "ToolTrash",    "ToolClose"};
// Where each tool sits: the moves on the left of the top row, then the layers; the sizes, turns, trash
// and close below.
constexpr Vec2 kPlaces[kPieceToolCount] = {{-290, 50}, {-58, 50}, {-174, 50}, {-174, -56}, {58, 50},  {174, 50},
                                          {-290, -56}, {-58, -56}, {58, -56}, {174, -56}, {290, 50}, {290, -56}};

// A finger down on a tool presses it (a held arrow repeats until the finger lifts), darkened meanwhile.
void ToolButton(Engine& engine, PieceTools& tools, GameObject* strip, PieceTool tool) {
    const int t = static_cast<int>(tool);
    Image* image = ui::AddImage(strip, kPictures[t], kPlaces[t], {kButton, kButton}, look::kWhite, look::Ui(engine, kPictures[t]));
    PieceTools* p = &tools;
    auto* trigger = image->Owner()->AddComponent<EventTrigger>();
    trigger->Add(PointerEventKind::Down, [p, image, tool](PointerEventData&) {
        image->color = {0.78f, 0.78f, 0.78f, 1};
        p->Press(tool);
    });
    trigger->Add(PointerEventKind::Up, [p, image](PointerEventData&) {
        image->color = look::kWhite;
        p->Release();
    });
    tools.widgets.buttons[t] = image->Owner();
}

}  // namespace

void BuildPieceTools(Engine& engine, GameController& gc, GameObject* canvas) {
    GameObject* root = ui::Node(canvas, "PieceTools", {0, 0}, {kCanvasWidth, kCanvasHeight});
    auto* tools = root->AddComponent<PieceTools>();
    tools->gc = &gc;
    if (gc.DD) gc.DD->PT_Tools = tools;

    Image* handle = ui::AddImage(root, "StickerHandle", {0, 0}, {64, 64}, look::kWhite, look::Ui(engine, "StickerHandle"));
    handle->roundHit = true;
    auto* trigger = handle->Owner()->AddComponent<EventTrigger>();
    trigger->Add(PointerEventKind::Down, [tools](PointerEventData& d) { tools->BeginHandle(d.position); });
    trigger->Add(PointerEventKind::BeginDrag, [](PointerEventData&) {});
    trigger->Add(PointerEventKind::Drag, [tools](PointerEventData& d) { tools->DragHandle(d.position); });
    handle->Owner()->SetActive(false);
    tools->widgets.handle = handle->Owner();

    GameObject* strip = ui::AddImage(root, "GO_PieceTools", {0, kStripY}, kStripSize, look::kWhite,
                                     look::Ui(engine, "PanelCategory"))->Owner();
    for (int t = 0; t < kPieceToolCount; ++t) ToolButton(engine, *tools, strip, static_cast<PieceTool>(t));
    strip->SetActive(false);
    tools->widgets.strip = strip;
}

}  // namespace velnora
