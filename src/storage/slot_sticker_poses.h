#pragma once
#include "codec/sticker_poses_text.h"

namespace velnora {

class GameObject;
class IPreferences;
class OutfitEditor;

// A sticker's pose as its object shows it, and put onto it (facing the way it faces).
StickerPose PoseOf(const GameObject& sticker);
void SetPose(GameObject& sticker, StickerPose pose);

// The poses of the stickers the editor shows, and put onto them.
StickerPoses GatherStickerPoses(const OutfitEditor& editor);
void ApplyStickerPoses(const OutfitEditor& editor, const StickerPoses& poses);

// The slot's poses written beside its record (the key removed when every sticker is plain), for the flush
// that writes the record; and read back, all plain for a slot without them or with a damaged entry.
void StoreSlotStickerPoses(IPreferences& store, int iSlot, const StickerPoses& poses);
StickerPoses StoredSlotStickerPoses(const IPreferences& store, int iSlot);

}  // namespace velnora
