/*
 * Brings the doll group to a stage worked out beforehand, either at once or by tweens.
 */
#include "shell/doll_stage.h"

#include "engine/game_object.h"
#include "engine/tween.h"

namespace velnora {

void StageDoll(GameObject& group, const DollStage& stage) {
    const Vec3 at = group.LocalPosition();
    group.SetLocalPosition(at.x, stage.y);
    group.SetLocalScale({stage.scale, stage.scale});
}

Tween& SlideDoll(TweenManager& tweens, GameObject& group, const DollStage& stage, float seconds) {
    // A group already at the stage's scale gets the move alone. Otherwise both tweens share
    // duration and ease, so size and height arrive together.
    if (group.LocalScale().x != stage.scale)
        tweens.Scale(group, {stage.scale, stage.scale}, seconds).SetEase(Ease::OutCirc);
    return tweens.LocalMoveY(group, stage.y, seconds).SetEase(Ease::OutCirc);
}

}  // namespace velnora
