#include "editor/capture_link.h"

#include "catalogue/categories.h"
#include "editor/game_controller.h"
#include "engine/game_object.h"
#include "shell/singleton.h"

namespace velnora {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void CaptureLink::CloseSideMenu() { gc_.CloseSideMenu(); }

void CaptureLink::HideEditorWidgets() { gc_.HideEditorWidgets(); }

void CaptureLink::ShowEditorWidgets() {
    Show(gc_.GO_ButtonDelete, true);
    gc_.ShowUndoButtons();
    Show(gc_.GO_ButtonMenu, true);
    const int c = gc_.iCurrentCategory;
    if (HasColourPanel(c)) {
        if (gc_.bColorToggle) Show(gc_.GO_WindowColor, true);
        Show(gc_.GO_ButtonColor, true);
    }
    if (GameController::TabLayer(c) != LayerSwitch::None) Show(gc_.GO_ButtonLayer, true);
    Show(gc_.GO_ButtonLock, GameController::Lockable(c));
    for (GameObject* o : {gc_.GO_ButtonToggle, gc_.GO_ButtonMirror, gc_.GO_ButtonSurprise, gc_.GO_MenuCategory, gc_.GO_MenuClothes})
        Show(o, true);
}

void CaptureLink::ShowBanner(bool shown) {
    if (gc_.S_Singleton) {
        if (shown) gc_.S_Singleton->ShowBannerAD();
        else gc_.S_Singleton->HideBannerAD();
    }
    Show(gc_.GO_BannerAds, shown);
}

// 1: open and still; 0 closed, 2 and 3 sliding.
bool CaptureLink::ClothesMenuOpen() const { return gc_.iMenuClothes == 1; }

GameObject* CaptureLink::DollGroup() const { return gc_.GO_GameObjects; }

std::vector<const GameObject*> CaptureLink::StickerGroups() const {
    return gc_.StickerGroups();
}

InfoController* CaptureLink::Info() const { return gc_.Info(); }

}  // namespace velnora
