#pragma once
#include <memory>

#include "codec/save_data.h"

namespace velnora {

class GameController;

// The doll's stickers as a record holds them, for an undo step that changes them, and wearing them back.
std::shared_ptr<const SaveData> SceneStickers(const GameController& gc);
void WearSceneStickers(GameController& gc, const SaveData& stickers);

}  // namespace velnora
