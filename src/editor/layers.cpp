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
    SetUiSprite(toolbar_.Button(ToolbarButton::Mirror), ui_sprite::Mirror(bMirrorToggle));
}

void GameController::OnClickLayer() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (const LayerSwitch layer = TabLayer(iCurrentCategory); layer != LayerSwitch::None) {
        DropOutfitUndo();
        doll_.SetLayer(layer, doll_.Layer(layer) != 0 ? 0 : 1);
        SetUiSprite(toolbar_.Button(ToolbarButton::Layer), ui_sprite::Layer(doll_.Layer(layer)));
    }
    AdjustLayer();
}

void GameController::AdjustLayer() {
    const int shirtOver = doll_.Layer(LayerSwitch::Shirt), shoesOver = doll_.Layer(LayerSwitch::Shoes);
    GameObject *socks = doll_.Worn(kSocks), *shirt = doll_.Worn(kTops), *pants = doll_.Worn(kBottoms),
               *shoes = doll_.Worn(kShoes);
    const bool known = (shirtOver == 0 || shirtOver == 1) && (shoesOver == 0 || shoesOver == 1);
    if (known && socks && shirt && pants && shoes) {
        GameObject* order[3];
        if (shirtOver == 0 && shoesOver == 0) order[0] = shoes, order[1] = shirt, order[2] = pants;
        else if (shirtOver == 1 && shoesOver == 0) order[0] = shoes, order[1] = pants, order[2] = shirt;
        else if (shirtOver == 0) order[0] = shirt, order[1] = pants, order[2] = shoes;
        else order[0] = pants, order[1] = shoes, order[2] = shirt;
        order[0]->SetSiblingIndex(socks->SiblingIndex() + 1);
        order[1]->SetSiblingIndex(order[0]->SiblingIndex() + 1);
        order[2]->SetSiblingIndex(order[1]->SiblingIndex() + 1);
        for (int i = 0; i < 3; ++i) {
            const Vec3 p = order[i]->LocalPosition();
            V_ClothesPosition = {p.x, p.y, static_cast<float>(2 + i)};
            order[i]->SetLocalPosition(V_ClothesPosition);
        }
    }
    GameObject *necklace = doll_.Worn(kNecklaces), *bag = doll_.Worn(kBags), *coat = doll_.Worn(kCoats);
    if (!necklace || !bag || !coat) return;
    if (doll_.Layer(LayerSwitch::Necklace) != 0) {
        necklace->SetSiblingIndex(bag->SiblingIndex() - 1);
        coat->SetSiblingIndex(necklace->SiblingIndex() - 1);
    } else {
        coat->SetSiblingIndex(bag->SiblingIndex() - 1);
        necklace->SetSiblingIndex(coat->SiblingIndex() - 1);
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
        if (GameObject* object = doll_.Worn(c)) object->SetActive(false);
    } else if (IsSticker(c)) {
        if (InfoController* info = Info())
            info->Ask(kDeleteAllItemsQuestions[StickerOrdinal(c)], [this] { DeleteAllItems(); });
    }
}

void GameController::DeleteAllItems() {
    if (StickerLayer* layer = Stickers(iCurrentCategory)) layer->Clear(GetEngine());
}

}  // namespace velnora
