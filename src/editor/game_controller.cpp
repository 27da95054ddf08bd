#include "editor/game_controller.h"

#include "base/check.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "catalogue/categories.h"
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
        {SC_Sounds, "SC_Sounds"}, {GO_BannerAds, "GO_BannerAds"}, {GO_ButtonDelete, "GO_ButtonDelete"},
        {GO_ButtonMenu, "GO_ButtonMenu"}, {GO_MenuPanel, "GO_MenuPanel"}, {GO_SubMenu, "GO_SubMenu"},
        {GO_ButtonLayer, "GO_ButtonLayer"}, {GO_ButtonToggle, "GO_ButtonToggle"}, {GO_ButtonMirror, "GO_ButtonMirror"},
        {GO_TrashArea, "GO_TrashArea"}, {GO_MenuCategory, "GO_MenuCategory"}, {GO_MenuClothes, "GO_MenuClothes"},
        {GO_GameObjects, "GO_GameObjects"}, {CP_Capture, "CP_Capture"},
        {GO_WindowSetting, "GO_WindowSetting"}, {GO_WindowTutorial, "GO_WindowTutorial"},
        {GO_WindowMoreApps, "GO_WindowMoreApps"}, {GO_WindowInfo, "GO_WindowInfo"},
        {Txt_FullScreen, "Txt_FullScreen"}, {Txt_Share, "Txt_Share"}, {Txt_Init, "Txt_Init"},
        {Txt_SaveLoad, "Txt_SaveLoad"}, {Txt_Settings, "Txt_Settings"}, {Txt_Tutorial, "Txt_Tutorial"},
        {Txt_MoreApps, "Txt_MoreApps"}, {Txt_Exit, "Txt_Exit"}, {Txt_OutfitCode, "Txt_OutfitCode"},
        {GO_WindowOutfitCode, "GO_WindowOutfitCode"}, {GO_Background, "GO_Background"},
        {GO_WindowColor, "GO_WindowColor"}, {GO_ButtonColor, "GO_ButtonColor"}, {DD, "DD"}, {SR_Clothes, "SR_Clothes"},
        {GO_CategoryColorSkin, "GO_CategoryColorSkin"}, {GO_CategoryColorHair, "GO_CategoryColorHair"},
        {SR_Color, "SR_Color"}, {SL_Controller, "SL_Controller"}, {GO_ButtonUndo, "GO_ButtonUndo"},
        {GO_ButtonRedo, "GO_ButtonRedo"}, {GO_ButtonSurprise, "GO_ButtonSurprise"}, {GO_ButtonLock, "GO_ButtonLock"},
        {GO_SurpriseSparkle, "GO_SurpriseSparkle"}};
    for (const auto& [reference, name] : required) Wired(reference, std::string("the editor's ") + name);
    doll_.CheckWiring();
    for (const StickerLayer& layer : stickers_)
        Wired(layer.Parent(), std::string("the editor's sticker group ") + layer.Info().tag);
    for (int c = 0; c < kTabCount; ++c) {
        Wired(Img_Category[c], "the editor's tab " + std::to_string(c));
        Wired(GO_Category[c], "the editor's panel " + std::to_string(c));
    }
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
    for (GameObject* o : {GO_TrashArea, GO_ButtonLayer, GO_WindowSetting, GO_WindowTutorial, GO_WindowMoreApps,
                          GO_WindowInfo, GO_WindowOutfitCode, GO_WindowColor, GO_MenuPanel})
        if (o) o->SetActive(false);
    C_Background = C_Skin = C_Hair = C_Font = {0, 0, 0, 0};
    PD_Data.clear();
    for (int i = 0; i < iCategoryCount; ++i) PD_Data.push_back(NuvelData::Load(resources, CategoryLetter(i)));
    doll_.ClearMirrors();
    V_ClothesSize = V_ClothesColliderSize = V_ClothesColliderOffset = {};
    V_ClothesPosition = {};
    V_ClothesMirror = {1, 1};
    if (Img_Category[0]) SetUiSprite(Img_Category[0]->Owner(), TabSpriteName(0, true));
    if (S_Singleton) {
        S_Singleton->ShowBannerAD();
        S_Singleton->StartCountAdFullTime();
        if (S_Singleton->bTutorial) {
            S_Singleton->SetTutorial(false);
            if (GO_WindowTutorial) GO_WindowTutorial->SetActive(true);
        }
    }
    const ISystem* system = engine.GetPlatform().system;
    surpriseRandom.seed(static_cast<std::uint32_t>(system ? system->Now() : 0));
    ShowLocks();
}

void GameController::Update() {
    const bool back = GetEngine().BackPressed();
    if (bMenu && back) OnClickMenu();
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
    if (!bMenu) {
        const std::pair<Text*, const char*> labels[] = {
            {Txt_FullScreen, "Full Screen"}, {Txt_Share, "Share"},       {Txt_Init, "Reset"},
            {Txt_SaveLoad, "Save / Load"},   {Txt_OutfitCode, "Outfit Code"},
            {Txt_Settings, "Settings"},      {Txt_Tutorial, "Tutorial"},
            {Txt_MoreApps, "More Games"},    {Txt_Exit, "Exit Game"}};
        for (auto [text, english] : labels)
            if (text && S_Singleton) text->text = S_Singleton->Text(english);
        if (GO_MenuPanel) GO_MenuPanel->SetActive(true);
        if (GO_SubMenu) GO_SubMenu->SetActive(true);
        bMenu = true;
    } else {
        CloseSideMenu();
    }
}

void GameController::CloseSideMenu() {
    if (GO_MenuPanel) GO_MenuPanel->SetActive(false);
    if (GO_SubMenu) GO_SubMenu->SetActive(false);
    bMenu = false;
}

void GameController::SlideBy(GameObject* object, float dy, void (GameController::*onDone)()) {
    if (!object) return;
    Tween& t = GetEngine().Tweens().LocalMoveY(*object, object->LocalPosition().y + dy, kSlideSeconds).SetEase(Ease::OutCirc);
    if (onDone) t.OnComplete([this, onDone] { (this->*onDone)(); });
}

void GameController::SlideClothesMenu(bool opening, void (GameController::*onDone)()) {
    iMenuClothes = opening ? 3 : 2;
    const float move = opening ? 305 : -305;
    const float dollY = opening ? 155 : 30;
    const float colourY = opening ? 240 : 120;
    TweenManager& tweens = GetEngine().Tweens();
    if (GO_GameObjects) tweens.LocalMoveY(*GO_GameObjects, dollY, kSlideSeconds).SetEase(Ease::OutCirc);
    if (GO_WindowColor) tweens.LocalMoveY(*GO_WindowColor, colourY, kSlideSeconds).SetEase(Ease::OutCirc);
    for (GameObject* o : {GO_ButtonColor, GO_ButtonMenu, GO_ButtonLayer, GO_ButtonMirror, GO_ButtonToggle, GO_ButtonDelete,
                          GO_ButtonUndo, GO_ButtonRedo, GO_ButtonSurprise, GO_ButtonLock, GO_TrashArea, GO_MenuCategory})
        SlideBy(o, move, nullptr);
    SlideBy(GO_MenuClothes, move, onDone);
}

void GameController::OnClickToggleMenu() {
    if (iMenuClothes == 2 || iMenuClothes == 3) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    SlideClothesMenu(iMenuClothes == 0, &GameController::CallbackToggleMenu);
}

void GameController::CallbackToggleMenu() {
    StartRoutine([](GameController* self) -> Routine {
        co_await WaitSeconds(kSlideEndWait);
        if (self->iMenuClothes == 3) {
            self->iMenuClothes = 1;
            self->SetUiSprite(self->GO_ButtonToggle, ui_sprite::kSlideOpen);
        } else if (self->iMenuClothes == 2) {
            self->iMenuClothes = 0;
            self->SetUiSprite(self->GO_ButtonToggle, ui_sprite::kSlideClosed);
        }
    }(this));
}

void GameController::ShowColourControls(int c) {
    const bool skin = Category(c).colourPanel == ColourPanel::Skin;
    const bool hair = Category(c).colourPanel == ColourPanel::Hair;
    if (skin || hair) {
        if (GO_WindowColor && bColorToggle) GO_WindowColor->SetActive(true);
        if (GO_ButtonColor) GO_ButtonColor->SetActive(true);
        if (GO_CategoryColorSkin) GO_CategoryColorSkin->SetActive(skin);
        if (GO_CategoryColorHair) GO_CategoryColorHair->SetActive(hair);
        if (SR_Color) SR_Color->content = skin ? GO_CategoryColorSkin : GO_CategoryColorHair;
    } else {
        if (GO_WindowColor) GO_WindowColor->SetActive(false);
        if (GO_ButtonColor) GO_ButtonColor->SetActive(false);
    }
}

void GameController::ShowLayerButton(int c) {
    if (!GO_ButtonLayer) return;
    const LayerSwitch layer = TabLayer(c);
    GO_ButtonLayer->SetActive(layer != LayerSwitch::None);
    if (layer != LayerSwitch::None) SetUiSprite(GO_ButtonLayer, ui_sprite::Layer(doll_.Layer(layer)));
}

void GameController::OnClickCategory(int c) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int old = iCurrentCategory;
    if (Img_Category[old]) SetUiSprite(Img_Category[old]->Owner(), TabSpriteName(old, false));
    if (GO_Category[old]) GO_Category[old]->SetActive(false);
    iCurrentCategory = c;
    if (Img_Category[c]) SetUiSprite(Img_Category[c]->Owner(), TabSpriteName(c, true));
    if (GO_Category[c]) GO_Category[c]->SetActive(true);
    if (SR_Clothes) {
        SR_Clothes->content = GO_Category[c];
        SR_Clothes->SetNormalizedPosition(0);
    }
    ShowColourControls(c);
    ShowLayerButton(c);
    if (GO_ButtonUndo) GO_ButtonUndo->SetActive(IsSingle(c));
    if (GO_ButtonRedo) GO_ButtonRedo->SetActive(IsSingle(c));
    if (GO_ButtonLock) GO_ButtonLock->SetActive(Lockable(c));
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
    bColorToggle = false;
    if (GO_WindowColor) GO_WindowColor->SetActive(false);
    if (GO_ButtonColor) GO_ButtonColor->SetActive(true);
    if (SR_Color) SR_Color->content = GO_CategoryColorSkin;
    for (int slot = 0; slot < kColourSlotCount; ++slot) doll_.SetColour(slot, 0);
    ApplyColorSkin();
    if (GO_CategoryColorSkin) GO_CategoryColorSkin->SetActive(true);
    if (GO_CategoryColorHair) GO_CategoryColorHair->SetActive(false);
    for (int part = 0; part < kHairPartCount; ++part) {
        GameObject* base = doll_.HairBase(part);
        if (auto* image = base ? base->GetComponent<Image>() : nullptr) image->color = {1, 1, 1, 1};
    }
    if (GO_ButtonLayer) GO_ButtonLayer->SetActive(false);
    doll_.SetLayer(LayerSwitch::Shirt, 1);
    doll_.SetLayer(LayerSwitch::Shoes, 0);
    doll_.SetLayer(LayerSwitch::Necklace, 1);
    AdjustLayer();
    // Every optional garment comes off.
    for (int c = 0; c < kSingleCount; ++c)
        if (GameObject* o = doll_.Worn(c); o && !Category(c).alwaysWorn) o->SetActive(false);
    ResetUndoRedo();
    bLocked.fill(false);  // a reset starts over: nothing is kept from a surprise any more
    InitMultiItems();
    if (GO_Category[iCurrentCategory]) GO_Category[iCurrentCategory]->SetActive(false);
    if (Img_Category[iCurrentCategory])
        SetUiSprite(Img_Category[iCurrentCategory]->Owner(), TabSpriteName(iCurrentCategory, false));
    if (Img_Category[kEyebrows]) SetUiSprite(Img_Category[kEyebrows]->Owner(), TabSpriteName(kEyebrows, true));
    for (int c : {kFrontHair, kMouth, kEyes, kEyebrows}) {
        iCurrentCategory = c;
        ApplyClothes(doll_.Worn(c), 0);
    }
    if (GO_Category[kEyebrows]) GO_Category[kEyebrows]->SetActive(true);
    if (SR_Clothes) {
        SR_Clothes->content = GO_Category[kEyebrows];
        SR_Clothes->SetNormalizedPosition(0);
    }
    // The tab strip comes back to the tab in use.
    if (auto* tabs = GO_MenuCategory ? GO_MenuCategory->GetComponent<ScrollRect>() : nullptr) tabs->SetNormalizedPosition(0);
    if (SR_Color) SR_Color->SetNormalizedPosition(0);
    ShowColourControls(kEyebrows);
    ShowLayerButton(kEyebrows);
    if (GO_ButtonUndo) GO_ButtonUndo->SetActive(true);
    if (GO_ButtonRedo) GO_ButtonRedo->SetActive(true);
    if (GO_ButtonLock) GO_ButtonLock->SetActive(true);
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
