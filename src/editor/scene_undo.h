#pragma once
#include <memory>

#include "codec/save_data.h"
#include "codec/sticker_poses_text.h"

namespace velnora {

class GameController;

// The doll's stickers as a record holds them, for an undo step that changes them, and wearing them back.
std::shared_ptr<const SaveData> SceneStickers(const GameController& gc);
void WearSceneStickers(GameController& gc, const SaveData& stickers);
// How big and how turned the doll's stickers are, and putting that back onto them.
StickerPoses ScenePoses(const GameController& gc);
void WearScenePoses(GameController& gc, const StickerPoses& poses);

}  // namespace velnora
