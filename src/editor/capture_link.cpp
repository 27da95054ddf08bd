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

void CaptureLink::CloseSideMenu() { gc_.GetSideMenu().Close(); }

void CaptureLink::HideEditorWidgets() { gc_.menus_.HideWidgets(); }

void CaptureLink::ShowEditorWidgets() {
    gc_.menus_.ShowWidgets(gc_.iCurrentCategory);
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

}  // namespace velnora
