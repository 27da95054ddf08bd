#include "shell/sounds_controller.h"
#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/selection.h"
#include "editor/sticker_spread.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/info_controller.h"

namespace velnora {

void GameController::OnClickMultiItems() {
    const int i = SelectedButtonIndex(eventSystem);
    StickerLayer* layer = Stickers(iCurrentCategory);
    if (!layer) return;
    if (layer->Count() >= iMaxItemCount) {
        if (InfoController* info = Info()) info->LimitItemMaxcount(iMaxItemCount);
        return;
    }
    if (SC_Sounds) SC_Sounds->PlayClick();
    GameObject* sticker = layer->Place(GetEngine());
    if (!sticker) return;
    wardrobe_.ChangeItemsName();
    wardrobe_.ApplyClothes(sticker, i);
    MoveClearOfOthers(*layer, *sticker);
}

void Wardrobe::ChangeItemsName() { LoadChangeItemsName(gc_.iCurrentCategory); }

void Wardrobe::LoadChangeItemsName(int k) {
    if (StickerLayer* layer = gc_.Stickers(k))
        if (const std::optional<Vec3> last = layer->Renumber()) V_ClothesPosition = *last;
}

void Wardrobe::InitMultiItems() { gc_.GetStickers().Clear(gc_.GetEngine()); }

void Wardrobe::LoadMultiItems(int k, int i, int px, int py, const std::string& sText) {
    StickerLayer* layer = gc_.Stickers(k);
    GameObject* sticker = layer ? layer->Place(gc_.GetEngine()) : nullptr;
    if (!sticker) return;
    V_ClothesMirror.x = layer->LastMirror() ? -1.0f : 1.0f;
    sticker->SetLocalScale({V_ClothesMirror.x, 1});
    if (Category(k).pairedEntries)
        if (InputField* field = FitTextBox(*sticker, Entry(k, i + 1), V_ClothesPosition.z, V_ClothesMirror.x,
                                           gc_.GetTinting().C_Font))
            field->SetValue(sText);
    LoadClothes(sticker, k, i, px, py);
}

}  // namespace velnora
