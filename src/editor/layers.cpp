/*
 * Handles the editor's mirror, layer and delete buttons and keeps the worn garments stacked as the
 * layer switches ask. A layer tap flips the current tab's switch on the doll, shows the matching
 * picture and then has the wardrobe restack the garments from the switch values. Deleting hides a
 * single garment at once, but asks before it clears a tab of stickers. The stacking lives in
 * sibling indices, with depth values set alongside for the clothes.
 */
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
    Ui().Show(GetToolbar().Button(ToolbarButton::Mirror), ui_sprite::Mirror(bMirrorToggle));
}

void GameController::OnClickLayer() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (const LayerSwitch layer = TabLayer(iCurrentCategory); layer != LayerSwitch::None) {
        undo_.DropOutfit();
        doll_.SetLayer(layer, doll_.Layer(layer) != 0 ? 0 : 1);
        Ui().Show(GetToolbar().Button(ToolbarButton::Layer), ui_sprite::Layer(doll_.Layer(layer)));
    }
    wardrobe_.AdjustLayer();
}

void Wardrobe::AdjustLayer() {
    const Doll& doll = gc_.GetDoll();
    const int shirtOver = doll.Layer(LayerSwitch::Shirt), shoesOver = doll.Layer(LayerSwitch::Shoes);
    GameObject *socks = doll.Worn(kSocks), *shirt = doll.Worn(kTops), *pants = doll.Worn(kBottoms),
               *shoes = doll.Worn(kShoes);
    // The clothes are left as they are unless both switches hold 0 or 1 and all four pieces exist.
    const bool known = (shirtOver == 0 || shirtOver == 1) && (shoesOver == 0 || shoesOver == 1);
    if (known && socks && shirt && pants && shoes) {
        // The shirt switch settles shirt against bottoms, the shoes switch shoes against bottoms.
        // With both at 1 the order from the lowest is bottoms, shoes, shirt.
        GameObject* order[3];
        if (shirtOver == 0 && shoesOver == 0) order[0] = shoes, order[1] = shirt, order[2] = pants;
        else if (shirtOver == 1 && shoesOver == 0) order[0] = shoes, order[1] = pants, order[2] = shirt;
        else if (shirtOver == 0) order[0] = shirt, order[1] = pants, order[2] = shoes;
        else order[0] = pants, order[1] = shoes, order[2] = shirt;
        order[0]->SetSiblingIndex(socks->SiblingIndex() + 1);
        // The index is read again after the move before it, since a move can shift the other
        // siblings.
        order[1]->SetSiblingIndex(order[0]->SiblingIndex() + 1);
        order[2]->SetSiblingIndex(order[1]->SiblingIndex() + 1);
        for (int i = 0; i < 3; ++i) {
            const Vec3 p = order[i]->LocalPosition();
            V_ClothesPosition = {p.x, p.y, static_cast<float>(2 + i)};
            order[i]->SetLocalPosition(V_ClothesPosition);
        }
        // A one-piece takes the bottoms' place, so the shoes' switch puts shoes over or under its hem.
        if (GameObject* dress = doll.Worn(kDresses); dress && dress->ActiveSelf()) {
            // Taking the dress from below the bottoms lowers their index by one: with the dress at
            // 3 and the bottoms at 6, target 6 lands just above them, while from 8 the target is
            // 7.
            dress->SetSiblingIndex(pants->SiblingIndex() + (dress->SiblingIndex() < pants->SiblingIndex() ? 0 : 1));
            const Vec3 p = dress->LocalPosition();
            V_ClothesPosition = {p.x, p.y, pants->LocalPosition().z};
            dress->SetLocalPosition(V_ClothesPosition);
        }
    }
    GameObject *necklace = doll.Worn(kNecklaces), *bag = doll.Worn(kBags), *coat = doll.Worn(kCoats);
    if (!necklace || !bag || !coat) return;
    if (doll.Layer(LayerSwitch::Necklace) != 0) {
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
        undo_.DropOutfit();
        // The garment is only made inactive; its object stays in its slot.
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
