/*
 * Places stickers, from a tap or from given values, and renumbers and clears them. Both ways take
 * a new object from the category's layer, but a tap dresses it through ApplyClothes and then
 * shifts it off its neighbours, while a load passes the coordinates it was given to LoadClothes. A
 * category that is not a sticker's has no layer, and nothing is placed for it.
 */
#include "shell/sounds_controller.h"
#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/sticker_spread.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/info_controller.h"

namespace velnora {

StickerLayer* GameController::Stickers(int c) { return IsSticker(c) ? &stickers_[StickerOrdinal(c)] : nullptr; }

const StickerLayer* GameController::Stickers(int c) const {
    return IsSticker(c) ? &stickers_[StickerOrdinal(c)] : nullptr;
}

std::vector<const GameObject*> GameController::StickerGroups() const {
    std::vector<const GameObject*> groups;
    for (const StickerLayer& layer : stickers_) groups.push_back(layer.Parent());
    return groups;
}

std::vector<const Sprite*>* GameController::StickerSheet(int c) {
    // IsSticker is tested first because Stickers(c) is null for other categories and is
    // dereferenced here.
    return IsSticker(c) && Category(c).stickerSheet ? &Stickers(c)->Sheet() : nullptr;
}

void GameController::OnClickMultiItems() {
    const int i = SelectedButtonIndex();
    StickerLayer* layer = Stickers(iCurrentCategory);
    if (!layer) return;
    // With a limit of 20, the 20th sticker is still placed and the next tap is refused.
    if (layer->Count() >= iMaxItemCount) {
        if (InfoController* info = Info()) info->LimitItemMaxcount(iMaxItemCount);
        return;
    }
    if (SC_Sounds) SC_Sounds->PlayClick();
    GameObject* sticker = layer->Place(GetEngine());
    if (!sticker) return;
    ChangeItemsName();
    ApplyClothes(sticker, i);
    // Last, because it measures the sticker's position and touch box as they stand after dressing.
    MoveClearOfOthers(*layer, *sticker);
}

void GameController::ChangeItemsName() { LoadChangeItemsName(iCurrentCategory); }

void GameController::LoadChangeItemsName(int k) {
    if (StickerLayer* layer = Stickers(k))
        if (const std::optional<Vec3> last = layer->Renumber()) V_ClothesPosition = *last;
}

void GameController::InitMultiItems() {
    for (StickerLayer& layer : stickers_) layer.Clear(GetEngine());
}

void GameController::LoadMultiItems(int k, int i, int px, int py, const std::string& sText) {
    StickerLayer* layer = Stickers(k);
    GameObject* sticker = layer ? layer->Place(GetEngine()) : nullptr;
    if (!sticker) return;
    V_ClothesMirror.x = layer->LastMirror() ? -1.0f : 1.0f;
    sticker->SetLocalScale({V_ClothesMirror.x, 1});
    if (Category(k).pairedEntries) {
        if (InputField* field = sticker->GetComponentInChildren<InputField>()) {
            // In a paired category entry i is the picture and entry i + 1 its text box: size,
            // position and text colour.
            const Contents& box = Entry(k, i + 1);
            GameObject* t = field->Owner();
            V_ClothesSize = {static_cast<float>(box.iWidth), static_cast<float>(box.iHeight)};
            t->SetSize(V_ClothesSize);
            t->SetLocalPosition({static_cast<float>(box.iXPosition), static_cast<float>(box.iYPosition), V_ClothesPosition.z});
            // The box sits inside the sticker, so a mirrored one is flipped twice, -1 x -1 = 1,
            // and its text reads forwards.
            t->SetLocalScale({V_ClothesMirror.x, 1});
            field->SetValue(sText);
            if (ui::ParseHtmlColor(box.sCode, &tinting_.C_Font) && field->textComponent) field->textComponent->color = tinting_.C_Font;
        }
    }
    LoadClothes(sticker, k, i, px, py);
}

}  // namespace velnora
