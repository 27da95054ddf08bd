/*
 * Builds the editor's object tree and joins its parts by pointers and hooks. The controller object
 * stays inactive while the layout functions fill in its references, the popups are connected and
 * the doll is dressed; activating it is the last step, so its components wake to a complete scene.
 * Several steps read what an earlier one has set, so the order of the calls matters.
 */
#include "editor/game_scene.h"

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "capture/capture.h"
#include "capture/permission_check.h"
#include "capture/screenshot_share.h"
#include "editor/backup_reminder.h"
#include "editor/capture_link.h"
#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/link_code_opener.h"
#include "editor/outfit_code_wear.h"
#include "editor/outfit_editor_face.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"
#include "popups/info_controller.h"
#include "popups/outfit_code_controller.h"
#include "editor/picture_wear.h"
#include "popups/popup_windows.h"
#include "popups/tutorial_controller.h"
#include "storage/outfit_code_editor.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {

// The popups read from the editor and report to it through hooks; this is where they meet.
void ConnectPopups(const PopupSet& popups, GameController& gc, SaveLoadController& sl) {
    // The hooks keep plain pointers to the controller and the outfit editor and own neither, so
    // they may be called only while those objects exist. The popup objects themselves are used
    // without a null check and must have been built.
    GameController* g = &gc;
    if (auto* info = popups.info->GetComponent<InfoController>())
        info->hooks.androidApiLevel = [g] { return g->CP_Capture->GetAndroidSDK(); };
    if (auto* code = popups.outfitCode->GetComponent<OutfitCodeController>()) {
        // This pointer is copied now, not read when the hook runs, so OE_Editor must be set before
        // the popups are connected. CP_Capture, by contrast, is read through the controller at
        // each call.
        const OutfitEditor* e = sl.OE_Editor;
        code->hooks.currentCode = [e] { return OutfitCodeOf(*e); };
        code->hooks.wearCode = [g](const std::string& text) { return WearOutfitCode(*g, text); };
    }
    if (auto* tutorial = popups.tutorial->GetComponent<TutorialController>())
        tutorial->androidApiLevel = [g] { return g->CP_Capture->GetAndroidSDK(); };
}

}  // namespace

void BuildGameScene(Engine& engine, GameObject& root) {
    GameObject* canvas = ui::Fill(&root, "Canvas");
    GameObject* controllerObject = canvas->AddChild("GameController");
    controllerObject->SetActive(false);  // references are set before it wakes
    // The capture part goes first: it wakes, starts and steps before the editor's controller.
    auto* capture = controllerObject->AddComponent<Capture>();
    auto* gc = controllerObject->AddComponent<GameController>();
    gc->CP_Capture = capture;
    gc->SC_Sounds = SoundsController::Build(*canvas->AddChild("SoundsController"));
    gc->SL_Controller = canvas->AddChild("SaveLoadController")->AddComponent<SaveLoadController>();
    auto* bridge = canvas->AddChild(PermissionCheck::kObjectName)->AddComponent<PermissionCheck>();
    auto* share = canvas->AddChild("ScreenshotShare")->AddComponent<ScreenshotShare>();
    share->PC_Android = bridge;
    // SC_Sounds, the bridge and the share part are handed over as they stand here, so they have to
    // be created first.
    capture->Connect({std::make_unique<CaptureLink>(*gc), gc->SC_Sounds, bridge, share});

    GameObject* background = ui::Fill(canvas, "GO_Background");
    auto* bgImage = background->AddComponent<Image>();
    // The background is left out of hit tests, so it does not take taps or drags.
    bgImage->raycastTarget = false;
    background->AddComponent<Animator>();
    gc->GO_Background = background;

    GameObject* gameObjects = ui::Node(canvas, "GO_GameObjects", {0, 155}, {640, 960});
    gc->GO_GameObjects = gameObjects;
    GameObject* ddObject = canvas->AddChild("DragDropController");
    gc->DD = ddObject->AddComponent<DragDropController>();
    gc->DD->GC_Controller = gc;
    BuildDoll(engine, *gc, gameObjects);

    gc->GO_BannerAds = ui::Node(canvas, "GO_BannerAds", {0, 585}, {720, 110});
    BuildColourWindow(engine, *gc, canvas);
    BuildToolbar(engine, *gc, canvas);
    capture->BuildView(engine, canvas);
    BuildCategoryMenu(engine, *gc, canvas);
    BuildPieceTools(engine, *gc, canvas);
    BuildItemColourPanel(engine, *gc, canvas);
    BuildSideMenu(engine, *gc, canvas);
    // Set before ConnectPopups, which copies this pointer into the hook for the current outfit
    // code.
    gc->SL_Controller->OE_Editor = controllerObject->AddComponent<OutfitEditorFace>(*gc);
    controllerObject->AddComponent<PictureOpener>(*gc);
    controllerObject->AddComponent<LinkCodeOpener>(*gc);
    controllerObject->AddComponent<BackupReminder>(*gc);
    gc->SL_Controller->SC_Sounds = gc->SC_Sounds;
    BuildSaveLoadWindow(engine, *gc->SL_Controller, canvas);

    PopupSet popups = BuildEditorPopups(engine, *canvas, gc->SC_Sounds);
    gc->GO_WindowInfo = popups.info;
    gc->GO_WindowSetting = popups.setting;
    gc->GO_WindowTutorial = popups.tutorial;
    gc->GO_WindowMoreApps = popups.moreApps;
    gc->GO_WindowOutfitCode = popups.outfitCode;
    ConnectPopups(popups, *gc, *gc->SL_Controller);
    // Info() looks for the component on GO_WindowInfo, so it gives null until that window has been
    // assigned above.
    gc->SL_Controller->IC_Controller = gc->Info();
    // Dressing needs the doll and the controller's references in place, and it happens before the
    // controller wakes, so the doll is already clothed when Start runs.
    DressAsAuthored(engine, *gc);
    controllerObject->SetActive(true);
}

// Expects an empty PD_Data: the entries are appended, and a position in the list has to equal the
// category number. The catalogue is filled before anything is put on. Start later clears the list
// and loads it again, but does not dress the doll.
void DressAsAuthored(Engine& engine, GameController& gc) {
    // The doll as first shown is the state a reset produces: the first front hair, mouth, eyes and
    // eyebrows, skin colour 0 and background 0.
    for (int c = 0; c < kCategoryCount; ++c)
        gc.PD_Data.push_back(NuvelData::Load(engine.GetResources(), CategoryLetter(c)));
    gc.GetDoll().ClearMirrors();
    for (int c : {kFrontHair, kMouth, kEyes, kEyebrows}) {
        // Set for each item in turn, as Init does, so that the current category matches the object
        // being dressed.
        gc.iCurrentCategory = c;
        gc.GetWardrobe().ApplyClothes(gc.GetDoll().Worn(c), 0);
    }
    // The loop leaves this at kEyebrows; it goes back to 0, the value it is declared with, before
    // Start reads it.
    gc.iCurrentCategory = 0;
    gc.GetTinting().ApplyColorSkin();
    gc.GetWardrobe().ApplyBackground(0);
}

}  // namespace velnora
