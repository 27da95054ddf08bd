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

constexpr float kBounceSeconds = 0.35f;
constexpr float kSparkleSeconds = 0.6f;

// The doll gives a little bounce and a sparkle flashes over her, on game time.
void PlaySurpriseAnimation(GameController& gc) {
    if (gc.S_Singleton && gc.S_Singleton->ReducedMotion()) return;
    TweenManager& tweens = gc.GetEngine().Tweens();
    const Doll& body = gc.GetDoll();
    if (GameObject* doll = body.Body() ? body.Body()->Parent() : nullptr) {
        doll->SetLocalScale({1.06f, 0.94f});
        tweens.Scale(*doll, {1, 1}, kBounceSeconds).SetEase(Ease::OutCirc);
    }
    if (!gc.GO_SurpriseSparkle) return;
    auto* image = gc.GO_SurpriseSparkle->GetComponent<Image>();
    if (!image) return;
    gc.GO_SurpriseSparkle->SetActive(true);
    gc.GO_SurpriseSparkle->SetLocalScale({0.6f, 0.6f});
    image->color.a = 1;
    tweens.Scale(*gc.GO_SurpriseSparkle, {1.3f, 1.3f}, kSparkleSeconds).SetEase(Ease::OutCirc);
    tweens.Fade(*image, 0, kSparkleSeconds).OnComplete([&gc] {
        if (gc.GO_SurpriseSparkle) gc.GO_SurpriseSparkle->SetActive(false);
    });
}

}  // namespace

bool GameController::ToolbarFree() const {
    if (categoryMenu_.Sliding() || sideMenu_.IsOpen() || bSaveLoad || (CP_Capture && CP_Capture->InUse())) return false;
    return !S_Singleton || !S_Singleton->Popups().AnyOpen();
}

void GameController::SetLocked(int c, bool bParam) {
    if (!CategoryMenu::Lockable(c)) return;
    categoryMenu_.SetLocked(c, bParam);
    ShowLocks();
}

bool GameController::ColourLocked(int slot) const {
    if (slot >= 1 && slot <= kHairPartCount) return categoryMenu_.Locked(HairCategory(slot - 1));
    for (int c = 0; c < kTabCount; ++c)
        if (Category(c).colourPanel == ColourPanel::Skin && categoryMenu_.Locked(c)) return true;
    return false;
}

void GameController::ShowLocks() {
    categoryMenu_.ShowLocks();
    if (GameObject* lock = toolbar_.Button(ToolbarButton::Lock))
        SetUiSprite(lock, ui_sprite::Lock(categoryMenu_.Locked(iCurrentCategory)));
}

void GameController::OnClickLock() {
    if (!ToolbarFree() || !CategoryMenu::Lockable(iCurrentCategory)) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    SetLocked(iCurrentCategory, !categoryMenu_.Locked(iCurrentCategory));
}

void GameController::OnClickSurprise() {
    if (!ToolbarFree()) return;
    if (SC_Sounds) SC_Sounds->PlayGame();
    PushOutfitUndo();
    Surprise();
    PlaySurpriseAnimation(*this);
}

void GameController::Surprise() {
    const int current = iCurrentCategory;
    const bool mirrorToggle = bMirrorToggle;
    bMirrorToggle = false;  // what the surprise puts on faces forward

    auto listSize = [this](int c) {
        return c < static_cast<int>(PD_Data.size()) ? static_cast<int>(PD_Data[c].Llist.size()) : 0;
    };
    // The colours first, so the hair and a coat's skin-coloured part are worn in them.
    if (!ColourLocked(0)) doll_.SetColour(0, surpriseRandom_.Pick(listSize(kSkinColours)));
    // One hair colour for all three parts: a locked part's, so the others match it, or a new one.
    const int pairs = listSize(kHairColours) / 2;
    int hair = -1;
    for (int slot = 1; slot <= 3 && hair < 0; ++slot)
        if (ColourLocked(slot)) hair = doll_.Colour(slot);
    if (hair < 0) hair = pairs > 0 ? 1 + surpriseRandom_.Pick(pairs) : 0;
    for (int slot = 1; slot <= 3; ++slot)
        if (!ColourLocked(slot)) doll_.SetColour(slot, hair);
    tinting_.ApplyColorSkin();

    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers || categoryMenu_.Locked(c)) continue;
        GameObject* object = doll_.Worn(c);
        if (!object) continue;
        // The bottoms come from one of their two lists: every entry of both is one choice.
        const int first = listSize(c);
        const int second = c == kBottoms ? listSize(kTrousers) : 0;
        if (first + second == 0) continue;
        if (!Category(c).alwaysWorn && surpriseRandom_.Pick(100) < NonePercent(c)) {
            object->SetActive(false);
            continue;
        }
        const int pick = surpriseRandom_.Pick(first + second);
        iCurrentCategory = pick < first ? c : kTrousers;
        ApplyClothes(object, pick < first ? pick : pick - first);
    }
    iCurrentCategory = current;
    bMirrorToggle = mirrorToggle;
    if (!categoryMenu_.Locked(kBackgrounds) && listSize(kBackgrounds) > 0) ApplyBackground(surpriseRandom_.Pick(listSize(kBackgrounds)));
    std::array<bool, kSingleCount> locked{};
    for (int c = 0; c < kSingleCount; ++c) locked[c] = categoryMenu_.Locked(c);
    PickSurpriseColours(surpriseRandom_, doll_.Garments(), locked);
    for (int c = 0; c < kSingleCount; ++c) ShowGarmentColours(*this, c);
}

}  // namespace velnora
