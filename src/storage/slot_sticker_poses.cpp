/*
 * Moves sticker poses between three places: the sticker objects an editor shows, a StickerPoses
 * value, and a text entry in the preference store. Poses are matched to stickers by kind and
 * position in the editor's list alone, so a different sticker order gives them to other stickers.
 */
#include "storage/slot_sticker_poses.h"

#include <cmath>

#include "engine/game_object.h"
#include "platform/preferences.h"
#include "storage/outfit_editor.h"

namespace velnora {

// The sign of the x scale carries the facing, so the size is taken from y.
StickerPose PoseOf(const GameObject& sticker) { return {std::fabs(sticker.LocalScale().y), sticker.LocalRotation()}; }

void SetPose(GameObject& sticker, StickerPose pose) {
    pose = Limited(pose);
    // Read before the scale is overwritten: a sticker at x scale -1 stays mirrored and gets
    // -pose.scale.
    const float facing = sticker.LocalScale().x < 0 ? -1.0f : 1.0f;
    sticker.SetLocalScale({facing * pose.scale, pose.scale});
    sticker.SetLocalRotation(pose.angle);
}

StickerPoses GatherStickerPoses(const OutfitEditor& editor) {
    StickerPoses poses;
    for (int k = 0; k < kStickerKindCount; ++k)
        for (const GameObject* sticker : editor.Stickers(kStickers[k])) poses[k].push_back(PoseOf(*sticker));
    return poses;
}

// Stickers past the end of the stored list go back to the default pose, and surplus poses are
// ignored.
void ApplyStickerPoses(const OutfitEditor& editor, const StickerPoses& poses) {
    for (int k = 0; k < kStickerKindCount; ++k) {
        const auto& stickers = editor.Stickers(kStickers[k]);
        for (std::size_t n = 0; n < stickers.size(); ++n)
            SetPose(*stickers[n], n < poses[k].size() ? poses[k][n] : StickerPose{});
    }
}

void StoreSlotStickerPoses(IPreferences& store, int iSlot, const StickerPoses& poses) {
    if (AllPlain(poses))
        store.DeleteKey(SlotStickerPosesKey(iSlot));
    else
        store.SetString(SlotStickerPosesKey(iSlot), EncodeStickerPoses(poses));
}

StickerPoses StoredSlotStickerPoses(const IPreferences& store, int iSlot) {
    if (!store.HasKey(SlotStickerPosesKey(iSlot))) return {};
    return DecodeStickerPoses(store.GetString(SlotStickerPosesKey(iSlot), "")).value_or(StickerPoses{});
}

}  // namespace velnora
