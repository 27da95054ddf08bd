#include "editor/game_controller.h"

#include "base/check.h"
#include "editor/back_key.h"
#include "shell/doll_stage.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "catalogue/categories.h"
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
constexpr float kSlideSeconds = 0.3f;
constexpr double kSlideEndWait = 0.2;

void ShowTab(GameController& gc, int c, bool selected) {
    if (Image* tab = gc.GetCategoryMenu().Tab(c)) gc.SetUiSprite(tab->Owner(), TabSpriteName(c, selected));
}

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

void ShowLayerButton(GameController& gc, int c) {
    GameObject* button = gc.GetToolbar().Button(ToolbarButton::Layer);
    if (!button) return;
    const LayerSwitch layer = TabLayer(c);
    button->SetActive(layer != LayerSwitch::None);
    if (layer != LayerSwitch::None) gc.SetUiSprite(button, ui_sprite::Layer(gc.GetDoll().Layer(layer)));
}

// Under reduced motion a slide takes no time: what it moves is where it goes at the next step.
float SlideSeconds(const GameController& gc) { return gc.S_Singleton && gc.S_Singleton->ReducedMotion() ? 0 : kSlideSeconds; }

void SlideBy(GameController& gc, GameObject* object, float dy, void (GameController::*onDone)()) {
    if (!object) return;
    Tween& t = gc.GetEngine().Tweens().LocalMoveY(*object, object->LocalPosition().y + dy, SlideSeconds(gc)).SetEase(Ease::OutCirc);
    if (onDone) t.OnComplete([&gc, onDone] { (gc.*onDone)(); });
}
}  // namespace

InfoController* GameController::Info() const { return GO_WindowInfo ? GO_WindowInfo->GetComponent<InfoController>() : nullptr; }

void GameController::SetUiSprite(GameObject* object, const std::string& name) const {
    auto* image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) return;
    for (const Sprite* sprite : Spr_ImagesUI)
        if (sprite->name == name) {
            image->sprite = sprite;
            return;
        }
}

void GameController::CheckWiring() const {
    const std::pair<const void*, const char*> required[] = {
        {SC_Sounds, "SC_Sounds"}, {GO_BannerAds, "GO_BannerAds"}, {GO_GameObjects, "GO_GameObjects"},
        {CP_Capture, "CP_Capture"}, {GO_WindowSetting, "GO_WindowSetting"}, {GO_WindowTutorial, "GO_WindowTutorial"},
        {GO_WindowMoreApps, "GO_WindowMoreApps"}, {GO_WindowInfo, "GO_WindowInfo"},
        {GO_WindowOutfitCode, "GO_WindowOutfitCode"}, {GO_Background, "GO_Background"}, {DD, "DD"},
        {SL_Controller, "SL_Controller"}, {GO_SurpriseSparkle, "GO_SurpriseSparkle"}};
    for (const auto& [reference, name] : required) Wired(reference, std::string("the editor's ") + name);
    toolbar_.CheckWiring();
    categoryMenu_.CheckWiring();
    sideMenu_.CheckWiring();
    colourWindow_.CheckWiring();
    doll_.CheckWiring();
    for (const StickerLayer& layer : stickers_)
        Wired(layer.Parent(), std::string("the editor's sticker group ") + layer.Info().tag);
}

void GameController::Start() {
    CheckWiring();
    Engine& engine = GetEngine();
    eventSystem = &engine.Events();
    eventSystem->dragThreshold = static_cast<float>(static_cast<int>(kDragThresholdUnits));
    S_Singleton = Singleton::instance;
    if (S_Singleton) S_Singleton->PlayMusic();
    Resources& resources = engine.GetResources();
    auto sheet = [&](const char* path, std::vector<const Sprite*>& into) {
        if (const SpriteSheet* s = resources.LoadSheetAlone(path)) into = s->sprites;
    };
    sheet("UI/UI", Spr_ImagesUI);
    for (int c : kStickers)
        if (std::vector<const Sprite*>* into = StickerSheet(c)) sheet(Category(c).stickerSheet, *into);
    for (GameObject* o : {categoryMenu_.Trash(), toolbar_.Button(ToolbarButton::Layer), GO_WindowSetting,
                          GO_WindowTutorial, GO_WindowMoreApps, GO_WindowInfo, GO_WindowOutfitCode,
                          colourWindow_.Window()})
        if (o) o->SetActive(false);
    sideMenu_.Close();
    tinting_.ClearColours();
    PD_Data.clear();
    for (int i = 0; i < iCategoryCount; ++i) PD_Data.push_back(NuvelData::Load(resources, CategoryLetter(i)));
    doll_.ClearMirrors();
    V_ClothesSize = V_ClothesColliderSize = V_ClothesColliderOffset = {};
    V_ClothesPosition = {};
    V_ClothesMirror = {1, 1};
    ShowTab(*this, kEyebrows, true);
    if (S_Singleton) {
        S_Singleton->ShowBannerAD();
        if (GO_GameObjects) StageDoll(*GO_GameObjects, DollStageFor(true, S_Singleton->ShowsBannerBand()));
        S_Singleton->StartCountAdFullTime();
        if (S_Singleton->bTutorial) {
            S_Singleton->SetTutorial(false);
            if (GO_WindowTutorial) GO_WindowTutorial->SetActive(true);
        }
    }
    const ISystem* system = engine.GetPlatform().system;
    surpriseRandom_.Seed(static_cast<std::uint32_t>(system ? system->Now() : 0));
    ShowLocks();
}

void GameController::Update() {
    if (GetEngine().BackPressed()) CloseEditorPanel(*this);
    ShowSelection();
}

void GameController::OnDestroy() {
    S_Singleton = nullptr;
    SC_Sounds = nullptr;
    eventSystem = nullptr;
    Spr_ImagesUI.clear();
    PD_Data.clear();
    for (StickerLayer& layer : stickers_) layer.Forget();
}

void GameController::OnClickMenu() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (sideMenu_.IsOpen()) {
        CloseSideMenu();
        return;
    }
    Singleton* s = S_Singleton;
    if (s) sideMenu_.Open([s](const std::string& english) { return s->Text(english); });
    else sideMenu_.Open(nullptr);
}

void GameController::CloseSideMenu() { sideMenu_.Close(); }

void GameController::SlideClothesMenu(bool opening, void (GameController::*onDone)()) {
    categoryMenu_.SetState(opening ? ClothesMenu::Opening : ClothesMenu::Closing);
    const float move = opening ? 305 : -305;
    const DollStage stage = DollStageFor(opening, S_Singleton && S_Singleton->ShowsBannerBand());
    const float colourY = opening ? 240 : 120;
    TweenManager& tweens = GetEngine().Tweens();
    if (GO_GameObjects) SlideDoll(tweens, *GO_GameObjects, stage, SlideSeconds(*this));
    if (GameObject* window = colourWindow_.Window())
        tweens.LocalMoveY(*window, colourY, SlideSeconds(*this)).SetEase(Ease::OutCirc);
    using B = ToolbarButton;
    for (B b : {B::Colour, B::Menu, B::Layer, B::Mirror, B::Toggle, B::Delete, B::Undo, B::Redo, B::Surprise, B::Lock, B::ItemColour})
        SlideBy(*this, toolbar_.Button(b), move, nullptr);
    SlideBy(*this, categoryMenu_.Trash(), move, nullptr);
    SlideBy(*this, categoryMenu_.Strip(), move, nullptr);
    SlideBy(*this, categoryMenu_.Area(), move, onDone);
}

void GameController::OnClickToggleMenu() {
    if (categoryMenu_.Sliding()) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    SlideClothesMenu(categoryMenu_.State() == ClothesMenu::Closed, &GameController::CallbackToggleMenu);
}

void GameController::CallbackToggleMenu() {
    StartRoutine([](GameController* self) -> Routine {
        co_await WaitSeconds(kSlideEndWait);
        CategoryMenu& menu = self->categoryMenu_;
        GameObject* toggle = self->toolbar_.Button(ToolbarButton::Toggle);
        if (menu.State() == ClothesMenu::Opening) {
            menu.SetState(ClothesMenu::Open);
            self->SetUiSprite(toggle, ui_sprite::kSlideOpen);
        } else if (menu.State() == ClothesMenu::Closing) {
            menu.SetState(ClothesMenu::Closed);
            self->SetUiSprite(toggle, ui_sprite::kSlideClosed);
        }
    }(this));
}

void GameController::OnClickCategory(int c) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int old = iCurrentCategory;
    ShowTab(*this, old, false);
    categoryMenu_.HidePanel(old);
    iCurrentCategory = c;
    ShowTab(*this, c, true);
    categoryMenu_.ShowPanel(c);
    ShowColourControls(*this, c);
    ShowLayerButton(*this, c);
    toolbar_.Show({ToolbarButton::Undo, ToolbarButton::Redo}, IsSingle(c));
    toolbar_.Show({ToolbarButton::Lock}, CategoryMenu::Lockable(c));
    ShowLocks();
    ResetUndoRedo();
}

void GameController::OnClickInit() {
    CloseSideMenu();
    if (InfoController* info = Info()) {
        if (SC_Sounds) SC_Sounds->PlayClick();
        info->Ask(kResetQuestion, [this] { Init(); });
    }
}

void GameController::Init() {
    colourWindow_.SetOpen(false);
    if (GameObject* window = colourWindow_.Window()) window->SetActive(false);
    toolbar_.Show({ToolbarButton::Colour}, true);
    colourWindow_.ShowPanel(ColourPanel::Skin);
    for (int slot = 0; slot < kColourSlotCount; ++slot) doll_.SetColour(slot, 0);
    doll_.Garments().Clear();
    tinting_.ApplyColorSkin();
    for (int part = 0; part < kHairPartCount; ++part) {
        GameObject* base = doll_.HairBase(part);
        if (auto* image = base ? base->GetComponent<Image>() : nullptr) image->color = {1, 1, 1, 1};
    }
    toolbar_.Show({ToolbarButton::Layer}, false);
    doll_.SetLayer(LayerSwitch::Shirt, 1);
    doll_.SetLayer(LayerSwitch::Shoes, 0);
    doll_.SetLayer(LayerSwitch::Necklace, 1);
    AdjustLayer();
    // Every optional garment comes off.
    for (int c = 0; c < kSingleCount; ++c)
        if (GameObject* o = doll_.Worn(c); o && !Category(c).alwaysWorn) o->SetActive(false);
    ResetUndoRedo();
    categoryMenu_.UnlockAll();  // a reset starts over: nothing is kept from a surprise any more
    InitMultiItems();
    categoryMenu_.HidePanel(iCurrentCategory);
    ShowTab(*this, iCurrentCategory, false);
    ShowTab(*this, kEyebrows, true);
    for (int c : {kFrontHair, kMouth, kEyes, kEyebrows}) {
        iCurrentCategory = c;
        ApplyClothes(doll_.Worn(c), 0);
    }
    categoryMenu_.ShowPanel(kEyebrows);
    // The tab strip comes back to the tab in use.
    GameObject* strip = categoryMenu_.Strip();
    if (auto* tabs = strip ? strip->GetComponent<ScrollRect>() : nullptr) tabs->SetNormalizedPosition(0);
    if (ScrollRect* colours = colourWindow_.Scroll()) colours->SetNormalizedPosition(0);
    ShowColourControls(*this, kEyebrows);
    ShowLayerButton(*this, kEyebrows);
    toolbar_.Show({ToolbarButton::Undo, ToolbarButton::Redo, ToolbarButton::Lock}, true);
    ShowLocks();
    ApplyBackground(0);
}

void GameController::OnClickExit() {
    CloseSideMenu();
    if (InfoController* info = Info()) {
        if (SC_Sounds) SC_Sounds->PlayClick();
        info->Ask(kExitQuestion, [this] { Exit(); });
    }
}

void GameController::Exit() {
    if (!S_Singleton) return;
    S_Singleton->SetLoadState(1);
    S_Singleton->StopCountAdFullTime();
    GetEngine().LoadScene("03.Loading");
}

namespace {
void OpenPopup(GameController& gc, GameObject* window) {
    if (!window || !gc.S_Singleton) return;
    gc.GetEngine().GetTime().timeScale = 0;
    if (gc.SC_Sounds) gc.SC_Sounds->PlayClick();
    gc.CloseSideMenu();
    window->SetActive(true);
}
}  // namespace

void GameController::OnClickSetting() { OpenPopup(*this, GO_WindowSetting); }
void GameController::OnClickTutorial() { OpenPopup(*this, GO_WindowTutorial); }
void GameController::OnClickMoreApps() { OpenPopup(*this, GO_WindowMoreApps); }
void GameController::OnClickOutfitCode() { OpenPopup(*this, GO_WindowOutfitCode); }

}  // namespace velnora
