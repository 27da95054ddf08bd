#include <utility>

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "capture/capture.h"
#include "editor/game_controller.h"
#include "editor/garment_colour_edits.h"
#include "editor/ui_sprites.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/tween.h"

namespace velnora {

namespace {

// How often, in percent, a surprise leaves an optional category empty: a doll wears a top and bottoms
// nearly always, a coat or a bag about half the time, so she is dressed without being buried.
// The always-worn categories are never left empty; the bottoms' share is for both lists together.
constexpr std::pair<CategoryId, int> kNonePercents[] = {
    {kFaceDecoration, 50}, {kBackHair, 15}, {kHairExtension, 60}, {kTops, 5},      {kBottoms, 5},
    {kCoats, 60},          {kSocks, 30},    {kShoes, 10},         {kNecklaces, 50}, {kEarrings, 50},
    {kBags, 60},           {kHairbands, 60}, {kGlasses, 70},
};

int NonePercent(int c) {
    for (const auto& [category, percent] : kNonePercents)
        if (category == c) return percent;
    return 0;
}

// How often, in percent, a surprise dresses her in a one-piece instead of a top and bottoms.
constexpr int kOnePiecePercent = 25;

constexpr float kBounceSeconds = 0.35f;
constexpr float kSparkleSeconds = 0.6f;

}  // namespace

void GameController::OnClickLock() {
    if (!surprise_.ToolbarFree() || !CategoryMenu::Lockable(iCurrentCategory)) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    surprise_.SetLocked(iCurrentCategory, !GetCategoryMenu().Locked(iCurrentCategory));
}

void GameController::OnClickSurprise() {
    if (!surprise_.ToolbarFree()) return;
    if (SC_Sounds) SC_Sounds->PlayGame();
    undo_.PushOutfit();
    surprise_.Dress();
    surprise_.Celebrate();
}

bool SurpriseOutfit::ToolbarFree() const {
    const Capture* capture = gc_.CP_Capture;
    if (gc_.GetCategoryMenu().Sliding() || gc_.GetSideMenu().IsOpen() || gc_.bSaveLoad || (capture && capture->InUse()))
        return false;
    return !gc_.S_Singleton || !gc_.S_Singleton->Popups().AnyOpen();
}

void SurpriseOutfit::SetLocked(int c, bool bParam) {
    if (!CategoryMenu::Lockable(c)) return;
    gc_.GetCategoryMenu().SetLocked(c, bParam);
    ShowLocks();
}

bool SurpriseOutfit::ColourLocked(int slot) const {
    const CategoryMenu& menu = gc_.GetCategoryMenu();
    if (slot >= 1 && slot <= kHairPartCount) return menu.Locked(HairCategory(slot - 1));
    for (int c = 0; c < kTabCount; ++c)
        if (Category(c).colourPanel == ColourPanel::Skin && menu.Locked(c)) return true;
    return false;
}

void SurpriseOutfit::ShowLocks() {
    CategoryMenu& menu = gc_.GetCategoryMenu();
    menu.ShowLocks();
    if (GameObject* lock = gc_.GetToolbar().Button(ToolbarButton::Lock))
        gc_.Ui().Show(lock, ui_sprite::Lock(menu.Locked(gc_.iCurrentCategory)));
}

void SurpriseOutfit::Celebrate() {
    if (gc_.S_Singleton && gc_.S_Singleton->ReducedMotion()) return;
    TweenManager& tweens = gc_.GetEngine().Tweens();
    const Doll& body = gc_.GetDoll();
    if (GameObject* doll = body.Body() ? body.Body()->Parent() : nullptr) {
        doll->SetLocalScale({1.06f, 0.94f});
        tweens.Scale(*doll, {1, 1}, kBounceSeconds).SetEase(Ease::OutCirc);
    }
    if (!gc_.GO_SurpriseSparkle) return;
    auto* image = gc_.GO_SurpriseSparkle->GetComponent<Image>();
    if (!image) return;
    gc_.GO_SurpriseSparkle->SetActive(true);
    gc_.GO_SurpriseSparkle->SetLocalScale({0.6f, 0.6f});
    image->color.a = 1;
    tweens.Scale(*gc_.GO_SurpriseSparkle, {1.3f, 1.3f}, kSparkleSeconds).SetEase(Ease::OutCirc);
    tweens.Fade(*image, 0, kSparkleSeconds).OnComplete([this] {
        if (gc_.GO_SurpriseSparkle) gc_.GO_SurpriseSparkle->SetActive(false);
    });
}

void SurpriseOutfit::Dress() {
    GameController& gc = gc_;
    Doll& doll = gc.GetDoll();
    const CategoryMenu& menu = gc.GetCategoryMenu();
    const int current = gc.iCurrentCategory;
    const bool mirrorToggle = gc.bMirrorToggle;
    gc.bMirrorToggle = false;  // what the surprise puts on faces forward

    auto listSize = [&gc](int c) {
        return c < static_cast<int>(gc.PD_Data.size()) ? static_cast<int>(gc.PD_Data[c].Llist.size()) : 0;
    };
    // Locked eyebrows that follow the hair keep the colour they show, whatever the hair becomes.
    if (menu.Locked(kEyebrows)) doll.Garments().SetZones(kEyebrows, ShownGarmentColours(gc, kEyebrows));
    // The colours first, so the hair and a coat's skin-coloured part are worn in them.
    if (!ColourLocked(0)) doll.SetColour(0, random_.Pick(listSize(kSkinColours)));
    // One hair colour for all three parts: a locked part's, so the others match it, or a new one.
    const int pairs = listSize(kHairColours) / 2;
    int hair = -1;
    for (int slot = 1; slot <= 3 && hair < 0; ++slot)
        if (ColourLocked(slot)) hair = doll.Colour(slot);
    if (hair < 0) hair = pairs > 0 ? 1 + random_.Pick(pairs) : 0;
    for (int slot = 1; slot <= 3; ++slot)
        if (!ColourLocked(slot)) doll.SetColour(slot, hair);
    gc.GetTinting().ApplyColorSkin();

    // A one-piece instead of a top and bottoms: a locked one-piece is kept (worn or not); a locked top or
    // bottoms keeps the surprise off them.
    GameObject* dress = doll.Worn(kDresses);
    const bool dressWorn = dress && dress->ActiveSelf();
    const bool inDress = menu.Locked(kDresses) ? dressWorn
                         : menu.Locked(kTops) || menu.Locked(kBottoms) ? false
                         : listSize(kDresses) > 0 && random_.Pick(100) < kOnePiecePercent;
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers || menu.Locked(c)) continue;
        GameObject* object = doll.Worn(c);
        if (!object) continue;
        const bool twoPiece = c == kTops || c == kBottoms;
        if ((twoPiece && inDress) || (c == kDresses && !inDress)) {
            object->SetActive(false);
            continue;
        }
        // The bottoms come from one of their two lists: every entry of both is one choice.
        const int first = listSize(c);
        const int second = c == kBottoms ? listSize(kTrousers) : 0;
        if (first + second == 0) continue;
        if (!Category(c).alwaysWorn && c != kDresses && random_.Pick(100) < NonePercent(c)) {
            object->SetActive(false);
            continue;
        }
        const int pick = random_.Pick(first + second);
        gc.iCurrentCategory = pick < first ? c : kTrousers;
        gc.GetWardrobe().ApplyClothes(object, pick < first ? pick : pick - first);
    }
    gc.iCurrentCategory = current;
    gc.bMirrorToggle = mirrorToggle;
    if (!menu.Locked(kBackgrounds) && listSize(kBackgrounds) > 0)
        gc.GetWardrobe().ApplyBackground(random_.Pick(listSize(kBackgrounds)));
    std::array<bool, kSingleCount> locked{};
    for (int c = 0; c < kSingleCount; ++c) locked[c] = menu.Locked(c);
    PickSurpriseColours(random_, doll.Garments(), locked);
    for (int c = 0; c < kSingleCount; ++c) ShowGarmentColours(gc, c);
}

}  // namespace velnora
