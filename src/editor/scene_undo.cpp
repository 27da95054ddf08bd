/*
 * Reaches the doll's stickers through the save controller and its OE_Editor, once for the stickers
 * themselves and once for their sizes and turns. With no controller, the readers give null or
 * empty poses and the writers do nothing.
 */
#include "editor/scene_undo.h"

#include "editor/game_controller.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"
#include "storage/slot_sticker_poses.h"

namespace velnora {

std::shared_ptr<const SaveData> SceneStickers(const GameController& gc) {
    const OutfitEditor* editor = gc.SL_Controller ? gc.SL_Controller->OE_Editor : nullptr;
    // WearSceneStickers takes a reference, so a caller has to test for this null before handing
    // the record back.
    if (!editor) return nullptr;
    auto scene = std::make_shared<SaveData>();
    GatherScene(*editor, *scene);
    return scene;
}

StickerPoses ScenePoses(const GameController& gc) {
    const OutfitEditor* editor = gc.SL_Controller ? gc.SL_Controller->OE_Editor : nullptr;
    return editor ? GatherStickerPoses(*editor) : StickerPoses{};
}

void WearScenePoses(GameController& gc, const StickerPoses& poses) {
    if (const OutfitEditor* editor = gc.SL_Controller ? gc.SL_Controller->OE_Editor : nullptr)
        ApplyStickerPoses(*editor, poses);
}

void WearSceneStickers(GameController& gc, const SaveData& stickers) {
    if (gc.SL_Controller) gc.SL_Controller->WearStickers(stickers);
}

}  // namespace velnora
