/*
 * Carries out the capture part's requests on the editor by passing them to the menus, the stickers
 * and the save code. The calls that describe the scene go through the save/load controller's
 * outfit editor and give an empty result while there is none. Nothing is stored here, so each
 * answer reflects the editor at the time of the call.
 */
#include "editor/capture_link.h"

#include "catalogue/categories.h"
#include "catalogue/colour_zones.h"
#include "codec/save_record.h"
#include "editor/game_controller.h"
#include "engine/game_object.h"
#include "shell/singleton.h"
#include "storage/outfit_code_editor.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"
#include "storage/slot_companions.h"

namespace velnora {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void CaptureLink::CloseSideMenu() { gc_.GetSideMenu().Close(); }

void CaptureLink::HideEditorWidgets() { gc_.menus_.HideWidgets(); }

void CaptureLink::ShowEditorWidgets() {
    gc_.menus_.ShowWidgets(gc_.iCurrentCategory);
    // HideEditorWidgets hides undo and redo too, but the menus' ShowWidgets leaves them out, so
    // they are brought back separately.
    gc_.undo_.ShowButtons();
}

void CaptureLink::ShowBanner(bool shown) {
    if (gc_.S_Singleton) {
        if (shown) gc_.S_Singleton->ShowBannerAD();
        else gc_.S_Singleton->HideBannerAD();
    }
    Show(gc_.GO_BannerAds, shown);
}

bool CaptureLink::ClothesMenuOpen() const { return gc_.GetCategoryMenu().State() == ClothesMenu::Open; }

GameObject* CaptureLink::DollGroup() const { return gc_.GO_GameObjects; }

std::vector<const GameObject*> CaptureLink::StickerGroups() const {
    return gc_.stickers_.Groups();
}

InfoController* CaptureLink::Info() const { return gc_.Info(); }

namespace {
// Null when the save/load controller or its editor is not set; the callers below must test for it.
const OutfitEditor* EditorOf(const GameController& gc) { return gc.SL_Controller ? gc.SL_Controller->OE_Editor : nullptr; }
}  // namespace

std::string CaptureLink::SceneSlotText() const {
    const OutfitEditor* editor = EditorOf(gc_);
    if (!editor) return {};
    // The scene is gathered into a record of its own, which is then encoded as text.
    SaveData scene;
    GatherScene(*editor, scene);
    return EncodeSaveText(scene);
}

SceneCompanions CaptureLink::SceneCompanionTexts() const {
    const OutfitEditor* editor = EditorOf(gc_);
    return editor ? GatherCompanions(*editor) : SceneCompanions{};
}

std::optional<std::string> CaptureLink::OutfitCode() const {
    const OutfitEditor* editor = EditorOf(gc_);
    return editor ? OutfitCodeOf(*editor) : std::nullopt;
}

}  // namespace velnora
