/*
 * Plays a small bounce on the doll and flashes one reused sparkle over the item just put on. Under
 * reduced motion it returns before anything moves. The bounce needs the doll's body and the
 * sparkle needs the doll's group, and either one plays without the other.
 */
#include "editor/wear_feedback.h"

#include "editor/game_controller.h"
#include "editor/ui_sprites.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "engine/ui_builder.h"
#include "shell/look.h"
#include "shell/singleton.h"

namespace velnora {
namespace {

constexpr float kBounceSeconds = 0.25f, kSparkleSeconds = 0.45f;
constexpr float kSparkleSize = 220;
constexpr const char* kSparkleName = "GO_WearSparkle";

// The sparkle lives in the doll's group, made the first time an item goes on.
GameObject* Sparkle(GameController& gc) {
    GameObject* group = gc.GO_GameObjects;
    if (!group) return nullptr;
    if (GameObject* found = group->FindChild(kSparkleName)) return found;
    const Sprite* sprite = look::Ui(gc.GetEngine(), ui_sprite::kSurpriseSparkle);
    if (!sprite) return nullptr;
    Image* image = ui::AddImage(group, kSparkleName, {0, 0}, {kSparkleSize, kSparkleSize}, look::kWhite, sprite);
    // Otherwise the sparkle would take the taps meant for the item under it.
    image->raycastTarget = false;
    return image->Owner();
}

}  // namespace

void PlayWearFeedback(GameController& gc, const GameObject& worn) {
    if (gc.S_Singleton && gc.S_Singleton->ReducedMotion()) return;
    TweenManager& tweens = gc.GetEngine().Tweens();
    const Doll& doll = gc.GetDoll();
    if (GameObject* figure = doll.Body() ? doll.Body()->Parent() : nullptr) {
        // The figure starts 2.5% wider and 1.5% lower than normal, then eases back to full scale.
        figure->SetLocalScale({1.025f, 0.985f});
        tweens.Scale(*figure, {1, 1}, kBounceSeconds).SetEase(Ease::OutCirc);
    }
    GameObject* sparkle = Sparkle(gc);
    if (!sparkle || !gc.GO_GameObjects) return;
    auto* image = sparkle->GetComponent<Image>();
    // Over the middle of the item's picture, wherever it was dragged to.
    const Rect box = worn.WorldRect();
    sparkle->SetActive(true);
    sparkle->SetWorldPosition({box.cx, box.cy, 0});
    // The sparkle is reused, and its last run left it at scale 1.1 and alpha 0, so both are reset
    // before the tweens start.
    sparkle->SetLocalScale({0.5f, 0.5f});
    image->color.a = 1;
    tweens.Scale(*sparkle, {1.1f, 1.1f}, kSparkleSeconds).SetEase(Ease::OutCirc);
    tweens.Fade(*image, 0, kSparkleSeconds).OnComplete([sparkle] { sparkle->SetActive(false); });
}

}  // namespace velnora
