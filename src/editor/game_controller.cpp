/*
 * Runs the editor screen as a whole: start-up, the step of each frame, tab changes, the reset,
 * leaving and the opening of popup windows. The handlers act on the parts the controller owns, and
 * iCurrentCategory ties them together, because the tab strip, the item panel and the toolbar are
 * shown to match it. Start comes before the handlers, since it loads the pictures and the
 * catalogue. Reset and exit ask a question first and do their work in the callback given to Ask.
 */
#include "editor/game_controller.h"

#include "base/check.h"
#include "editor/back_key.h"
#include "shell/doll_stage.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "catalogue/categories.h"
#include "editor/selection.h"
#include "catalogue/colour_zones.h"
#include "editor/ui_sprites.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "popups/info_controller.h"

namespace velnora {

namespace {
// Half a centimetre at the canvas's density: the canvas is about 6.5 cm wide on a phone.
constexpr float kDragThresholdUnits = 720.0f / 6.5f * 0.5f;
// Seconds from the end of the slide to the moment the menu's state becomes Open or Closed.
constexpr double kSlideEndWait = 0.2;

void ShowTab(GameController& gc, int c, bool selected) {
    if (Image* tab = gc.GetCategoryMenu().Tab(c)) gc.Ui().Show(tab->Owner(), TabSpriteName(c, selected));
}

// A tab without a colour panel switches the window object off but does not call SetOpen, so the
// window can return by itself on the next tab that has a panel.
void ShowColourControls(GameController& gc, int c) {
    ColourWindow& colourWindow = gc.GetColourWindow();
    Toolbar& toolbar = gc.GetToolbar();
    const ColourPanel panel = Category(c).colourPanel;
    toolbar.Show({ToolbarButton::ItemColour}, HasColourZones(c));
    GameObject* window = colourWindow.Window();
    if (panel != ColourPanel::None) {
        if (window && colourWindow.IsOpen()) window->SetActive(true);
        toolbar.Show({ToolbarButton::Colour}, true);
        colourWindow.ShowPanel(panel);
    } else {
        if (window) window->SetActive(false);
        toolbar.Show({ToolbarButton::Colour}, false);
    }
}

// The button's picture follows the doll's present value for that switch, so this has to run again
// after the tab or the doll's layers change.
void ShowLayerButton(GameController& gc, int c) {
    GameObject* button = gc.GetToolbar().Button(ToolbarButton::Layer);
    if (!button) return;
    const LayerSwitch layer = TabLayer(c);
    button->SetActive(layer != LayerSwitch::None);
    if (layer != LayerSwitch::None) gc.Ui().Show(button, ui_sprite::Layer(gc.GetDoll().Layer(layer)));
}
}  // namespace

// Null when the window is not set or has no InfoController. The reset and exit handlers then ask
// nothing and change nothing beyond closing the side menu.
InfoController* GameController::Info() const { return GO_WindowInfo ? GO_WindowInfo->GetComponent<InfoController>() : nullptr; }

void GameController::CheckWiring() const {
    const std::pair<const void*, const char*> required[] = {
        {SC_Sounds, "SC_Sounds"}, {GO_BannerAds, "GO_BannerAds"}, {GO_GameObjects, "GO_GameObjects"},
        {CP_Capture, "CP_Capture"}, {GO_WindowSetting, "GO_WindowSetting"}, {GO_WindowTutorial, "GO_WindowTutorial"},
        {GO_WindowMoreApps, "GO_WindowMoreApps"}, {GO_WindowInfo, "GO_WindowInfo"},
        {GO_WindowOutfitCode, "GO_WindowOutfitCode"}, {GO_Background, "GO_Background"}, {DD, "DD"},
        {SL_Controller, "SL_Controller"}, {GO_SurpriseSparkle, "GO_SurpriseSparkle"}};
    for (const auto& [reference, name] : required) Wired(reference, std::string("the editor's ") + name);
    menus_.CheckWiring();
    doll_.CheckWiring();
    stickers_.CheckWiring();
}

void GameController::Start() {
    CheckWiring();
    Engine& engine = GetEngine();
    eventSystem = &engine.Events();
    // The cast drops the fraction: 720 / 6.5 * 0.5 is about 55.38, so the threshold becomes 55.
    eventSystem->dragThreshold = static_cast<float>(static_cast<int>(kDragThresholdUnits));
    S_Singleton = Singleton::instance;
    if (S_Singleton) S_Singleton->PlayMusic();
    Resources& resources = engine.GetResources();
    // The UI pictures are loaded before ShowTab below puts one of them on a tab.
    ui_.Load(resources);
    stickers_.LoadSheets(resources);
    for (GameObject* o : {GetCategoryMenu().Trash(), GetToolbar().Button(ToolbarButton::Layer), GO_WindowSetting,
                          GO_WindowTutorial, GO_WindowMoreApps, GO_WindowInfo, GO_WindowOutfitCode,
                          GetColourWindow().Window()})
        if (o) o->SetActive(false);
    GetSideMenu().Close();
    tinting_.ClearColours();
    // DressAsAuthored has already filled this list while the scene was built. Without the clear,
    // every category would be in it twice. The loop appends in category order, so a position in
    // the list is a category number.
    PD_Data.clear();
    for (int i = 0; i < kCategoryCount; ++i) PD_Data.push_back(NuvelData::Load(resources, CategoryLetter(i)));
    doll_.ClearMirrors();
    wardrobe_.ClearScratch();
    ShowTab(*this, kEyebrows, true);
    GetToolbar().Show({ToolbarButton::ItemColour}, HasColourZones(iCurrentCategory));
    // Without the singleton there is no banner, no staging of the doll and no tutorial, but the
    // rest of the start-up still runs.
    if (S_Singleton) {
        S_Singleton->ShowBannerAD();
        if (GO_GameObjects) StageDoll(*GO_GameObjects, DollStageFor(true, S_Singleton->ShowsBannerBand()));
        S_Singleton->StartCountAdFullTime();
        if (S_Singleton->bTutorial) {
            // The flag is cleared as the tutorial opens, so a later Start does not open it again
            // unless something sets it anew.
            S_Singleton->SetTutorial(false);
            if (GO_WindowTutorial) GO_WindowTutorial->SetActive(true);
        }
    }
    const ISystem* system = engine.GetPlatform().system;
    // The clock is cut to its low 32 bits for the seed. With no system interface the seed is 0,
    // which gives the same sequence of picks on each run.
    surprise_.Random().Seed(static_cast<std::uint32_t>(system ? system->Now() : 0));
    surprise_.ShowLocks();
}

// The back key is handled before the selection is drawn, so the selection shown already reflects a
// panel closed in this frame. As this runs every frame, the handlers here do not refresh the
// selection themselves.
void GameController::Update() {
    if (GetEngine().BackPressed()) CloseEditorPanel(*this);
    ShowSelection(*this);
}

void GameController::OnDestroy() {
    S_Singleton = nullptr;
    SC_Sounds = nullptr;
    eventSystem = nullptr;
    ui_.Forget();
    PD_Data.clear();
    stickers_.Forget();
}

void GameController::OnClickMenu() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (GetSideMenu().IsOpen()) {
        GetSideMenu().Close();
        return;
    }
    // The lambda copies this local pointer, so it does not depend on the controller's member,
    // which OnDestroy sets to null.
    Singleton* s = S_Singleton;
    if (s) GetSideMenu().Open([s](const std::string& english) { return s->Text(english); });
    else GetSideMenu().Open(nullptr);
}

void GameController::OnClickToggleMenu() {
    // A tap during a slide is dropped before the click sound, so a second slide cannot start over
    // the first.
    if (GetCategoryMenu().Sliding()) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    menus_.Slide(GetEngine().Tweens(), GO_GameObjects, GetCategoryMenu().State() == ClothesMenu::Closed,
                 S_Singleton, [this] { CallbackToggleMenu(); });
}

void GameController::CallbackToggleMenu() {
    // The controller is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while captures would live in this temporary lambda, which is gone once the
    // statement ends and the wait is still running.
    StartRoutine([](GameController* self) -> Routine {
        co_await WaitSeconds(kSlideEndWait);
        CategoryMenu& menu = self->GetCategoryMenu();
        GameObject* toggle = self->GetToolbar().Button(ToolbarButton::Toggle);
        if (menu.State() == ClothesMenu::Opening) {
            menu.SetState(ClothesMenu::Open);
            self->Ui().Show(toggle, ui_sprite::kSlideOpen);
        } else if (menu.State() == ClothesMenu::Closing) {
            menu.SetState(ClothesMenu::Closed);
            self->Ui().Show(toggle, ui_sprite::kSlideClosed);
        }
    }(this));
}

// The old tab is put away before the new one is shown. That order matters when the tab in use is
// tapped again: with c equal to old, the panel is hidden and then shown, where the reverse order
// would leave it hidden.
void GameController::OnClickCategory(int c) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int old = iCurrentCategory;
    ShowTab(*this, old, false);
    GetCategoryMenu().HidePanel(old);
    iCurrentCategory = c;
    ShowTab(*this, c, true);
    GetCategoryMenu().ShowPanel(c);
    ShowColourControls(*this, c);
    ShowLayerButton(*this, c);
    GetToolbar().Show({ToolbarButton::Undo, ToolbarButton::Redo}, IsSingle(c));
    GetToolbar().Show({ToolbarButton::Lock}, CategoryMenu::Lockable(c));
    surprise_.ShowLocks();
    // The undo history does not carry over from one tab to the next.
    undo_.Clear();
}

void GameController::OnClickInit() {
    GetSideMenu().Close();
    if (InfoController* info = Info()) {
        if (SC_Sounds) SC_Sounds->PlayClick();
        info->Ask(kResetQuestion, [this] { Init(); });
    }
}

void GameController::Init() {
    // Closed here so that ShowColourControls near the end, which reopens a window marked as open,
    // leaves it hidden.
    GetColourWindow().SetOpen(false);
    if (GameObject* window = GetColourWindow().Window()) window->SetActive(false);
    GetToolbar().Show({ToolbarButton::Colour}, true);
    GetColourWindow().ShowPanel(ColourPanel::Skin);
    for (int slot = 0; slot < kColourSlotCount; ++slot) doll_.SetColour(slot, 0);
    doll_.Garments().Clear();
    // Applied after all colour slots have gone back to 0, so the skin is drawn from the reset
    // value.
    tinting_.ApplyColorSkin();
    for (int part = 0; part < kHairPartCount; ++part) {
        GameObject* base = doll_.HairBase(part);
        // White at full opacity leaves the hair base's picture in its own colours.
        if (auto* image = base ? base->GetComponent<Image>() : nullptr) image->color = {1, 1, 1, 1};
    }
    GetToolbar().Show({ToolbarButton::Layer}, false);
    doll_.SetLayer(LayerSwitch::Shirt, 1);
    doll_.SetLayer(LayerSwitch::Shoes, 0);
    doll_.SetLayer(LayerSwitch::Necklace, 1);
    // Follows the three SetLayer calls, so the order is worked out from the reset switches.
    wardrobe_.AdjustLayer();
    // Every optional garment comes off.
    for (int c = 0; c < kSingleCount; ++c)
        if (GameObject* o = doll_.Worn(c); o && !Category(c).alwaysWorn) o->SetActive(false);
    undo_.Clear();
    GetCategoryMenu().UnlockAll();  // a reset starts over: nothing is kept from a surprise any more
    wardrobe_.InitMultiItems();
    // The panel and tab being left are looked up by iCurrentCategory, so this must come before the
    // loop below overwrites it.
    GetCategoryMenu().HidePanel(iCurrentCategory);
    ShowTab(*this, iCurrentCategory, false);
    ShowTab(*this, kEyebrows, true);
    // Each category is made the current one before its first item is put on. Eyebrows come last,
    // so iCurrentCategory ends on the tab and panel that the reset shows.
    for (int c : {kFrontHair, kMouth, kEyes, kEyebrows}) {
        iCurrentCategory = c;
        wardrobe_.ApplyClothes(doll_.Worn(c), 0);
    }
    GetCategoryMenu().ShowPanel(kEyebrows);
    // The tab strip comes back to the tab in use.
    GameObject* strip = GetCategoryMenu().Strip();
    if (auto* tabs = strip ? strip->GetComponent<ScrollRect>() : nullptr) tabs->SetNormalizedPosition(0);
    if (ScrollRect* colours = GetColourWindow().Scroll()) colours->SetNormalizedPosition(0);
    ShowColourControls(*this, kEyebrows);
    ShowLayerButton(*this, kEyebrows);
    GetToolbar().Show({ToolbarButton::Undo, ToolbarButton::Redo, ToolbarButton::Lock}, true);
    surprise_.ShowLocks();
    wardrobe_.ApplyBackground(0);
}

void GameController::OnClickExit() {
    GetSideMenu().Close();
    if (InfoController* info = Info()) {
        if (SC_Sounds) SC_Sounds->PlayClick();
        info->Ask(kExitQuestion, [this] { Exit(); });
    }
}

// Stops the count that Start began before the scene is changed. Without the singleton nothing
// happens and the editor stays.
void GameController::Exit() {
    if (!S_Singleton) return;
    S_Singleton->SetLoadState(1);
    S_Singleton->StopCountAdFullTime();
    GetEngine().LoadScene("03.Loading");
}

namespace {
void OpenPopup(GameController& gc, GameObject* window) {
    // Both checks come before the clock is stopped, so a window that is not set cannot leave time
    // at 0 with no popup on screen to close.
    if (!window || !gc.S_Singleton) return;
    gc.GetEngine().GetTime().timeScale = 0;
    if (gc.SC_Sounds) gc.SC_Sounds->PlayClick();
    gc.GetSideMenu().Close();
    window->SetActive(true);
}
}  // namespace

void GameController::OnClickSetting() { OpenPopup(*this, GO_WindowSetting); }
void GameController::OnClickTutorial() { OpenPopup(*this, GO_WindowTutorial); }
void GameController::OnClickMoreApps() { OpenPopup(*this, GO_WindowMoreApps); }
void GameController::OnClickOutfitCode() { OpenPopup(*this, GO_WindowOutfitCode); }

}  // namespace velnora
