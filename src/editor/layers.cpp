#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "editor/ui_sprites.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "popups/info_controller.h"

namespace velnora {

void GameController::OnClickMirror() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    bMirrorToggle = !bMirrorToggle;
    SetUiSprite(GO_ButtonMirror, ui_sprite::Mirror(bMirrorToggle));
}

int* GameController::LayerValue(int c) {
    switch (IsCategory(c) ? Category(c).layerSwitch : LayerSwitch::None) {
        case LayerSwitch::Shirt: return &iLayerShirt;
        case LayerSwitch::Shoes: return &iLayerShoes;
        case LayerSwitch::Necklace: return &iLayerNecklace;
        case LayerSwitch::None: break;
    }
    return nullptr;
}

void GameController::OnClickLayer() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (int* value = LayerValue(iCurrentCategory)) {
        DropOutfitUndo();
        *value = *value != 0 ? 0 : 1;
        SetUiSprite(GO_ButtonLayer, ui_sprite::Layer(*value));
    }
    AdjustLayer();
}

void GameController::AdjustLayer() {
    const bool known = (iLayerShirt == 0 || iLayerShirt == 1) && (iLayerShoes == 0 || iLayerShoes == 1);
    if (known && GO_Socks && GO_Shirt && GO_Pants && GO_Shoes) {
        GameObject* order[3];
        if (iLayerShirt == 0 && iLayerShoes == 0) order[0] = GO_Shoes, order[1] = GO_Shirt, order[2] = GO_Pants;
        else if (iLayerShirt == 1 && iLayerShoes == 0) order[0] = GO_Shoes, order[1] = GO_Pants, order[2] = GO_Shirt;
        else if (iLayerShirt == 0) order[0] = GO_Shirt, order[1] = GO_Pants, order[2] = GO_Shoes;
        else order[0] = GO_Pants, order[1] = GO_Shoes, order[2] = GO_Shirt;
        order[0]->SetSiblingIndex(GO_Socks->SiblingIndex() + 1);
        order[1]->SetSiblingIndex(order[0]->SiblingIndex() + 1);
        order[2]->SetSiblingIndex(order[1]->SiblingIndex() + 1);
        for (int i = 0; i < 3; ++i) {
            const Vec3 p = order[i]->LocalPosition();
            V_ClothesPosition = {p.x, p.y, static_cast<float>(2 + i)};
            order[i]->SetLocalPosition(V_ClothesPosition);
        }
    }
    if (!GO_AccNecklace || !GO_AccBag || !GO_PoseBase) return;
    if (iLayerNecklace != 0) {
        GO_AccNecklace->SetSiblingIndex(GO_AccBag->SiblingIndex() - 1);
        GO_PoseBase->SetSiblingIndex(GO_AccNecklace->SiblingIndex() - 1);
    } else {
        GO_PoseBase->SetSiblingIndex(GO_AccBag->SiblingIndex() - 1);
        GO_AccNecklace->SetSiblingIndex(GO_PoseBase->SiblingIndex() - 1);
    }
}

void GameController::OnClickDelete() {
    const int c = iCurrentCategory;
    if (!IsCategory(c) || Category(c).alwaysWorn) {
        if (InfoController* info = Info()) info->FailDelete();
        return;
    }
    if (SC_Sounds) SC_Sounds->PlayDelete();
    if (IsSingle(c)) {
        DropOutfitUndo();
        if (GameObject* object = CategoryObject(c)) object->SetActive(false);
    } else if (IsSticker(c)) {
        if (InfoController* info = Info())
            info->Ask(kDeleteAllItemsQuestions[StickerOrdinal(c)], [this] { DeleteAllItems(); });
    }
}

void GameController::DeleteAllItems() {
    if (StickerLayer* layer = Stickers(iCurrentCategory)) layer->Clear(GetEngine());
}

}  // namespace velnora
