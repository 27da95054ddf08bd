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

namespace velnora {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void CaptureLink::CloseSideMenu() { gc_.CloseSideMenu(); }

void CaptureLink::HideEditorWidgets() { gc_.HideEditorWidgets(); }

void CaptureLink::ShowEditorWidgets() {
    using B = ToolbarButton;
    const Toolbar& toolbar = gc_.toolbar_;
    toolbar.Show({B::Delete}, true);
    gc_.ShowUndoButtons();
    toolbar.Show({B::Menu}, true);
    const int c = gc_.iCurrentCategory;
    if (HasColourPanel(c)) {
        if (gc_.colourWindow_.IsOpen()) Show(gc_.colourWindow_.Window(), true);
        toolbar.Show({B::Colour}, true);
    }
    if (TabLayer(c) != LayerSwitch::None) toolbar.Show({B::Layer}, true);
    toolbar.Show({B::Lock}, CategoryMenu::Lockable(c));
    toolbar.Show({B::ItemColour}, HasColourZones(c));
    toolbar.Show({B::Toggle, B::Mirror, B::Surprise}, true);
    Show(gc_.categoryMenu_.Strip(), true);
    Show(gc_.categoryMenu_.Area(), true);
}

void CaptureLink::ShowBanner(bool shown) {
    if (gc_.S_Singleton) {
        if (shown) gc_.S_Singleton->ShowBannerAD();
        else gc_.S_Singleton->HideBannerAD();
    }
    Show(gc_.GO_BannerAds, shown);
}

bool CaptureLink::ClothesMenuOpen() const { return gc_.categoryMenu_.State() == ClothesMenu::Open; }

GameObject* CaptureLink::DollGroup() const { return gc_.GO_GameObjects; }

std::vector<const GameObject*> CaptureLink::StickerGroups() const {
    return gc_.StickerGroups();
}

InfoController* CaptureLink::Info() const { return gc_.Info(); }

namespace {
const OutfitEditor* EditorOf(const GameController& gc) { return gc.SL_Controller ? gc.SL_Controller->OE_Editor : nullptr; }
}  // namespace

std::string CaptureLink::SceneSlotText() const {
    const OutfitEditor* editor = EditorOf(gc_);
    if (!editor) return {};
    SaveData scene;
    GatherScene(*editor, scene);
    return EncodeSaveText(scene);
}

std::optional<std::string> CaptureLink::OutfitCode() const {
    const OutfitEditor* editor = EditorOf(gc_);
    return editor ? OutfitCodeOf(*editor) : std::nullopt;
}

}  // namespace velnora
