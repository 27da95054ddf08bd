/*
 * Takes a snapshot of the doll's outfit and wears such a snapshot again. TakeOutfit reads the
 * garments, mirror flags, colours, layer switches and background, and leaves stickers to its
 * caller. WearOutfit sets the flags and colours first because the load operations read them from
 * the doll, then wears the garments, the layers, the background and, if recorded, the stickers.
 */
#include "editor/whole_outfit.h"

#include <algorithm>
#include <limits>

#include "editor/game_controller.h"
#include "editor/scene_undo.h"
#include "editor/ui_sprites.h"
#include "engine/game_object.h"

namespace velnora {

namespace {
// A recorded place as a whole number within the int range: a mirrored garment at the lowest place lies
// just past it, and is put at its exact place right after.
int WholePlace(float v) {
    // The limits are compared as doubles because a float can't hold 2147483647: it rounds to
    // 2147483648, which would overflow the cast.
    return static_cast<int>(
        std::clamp<double>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

OutfitRecord TakeOutfit(const GameController& gc) {
    const Doll& doll = gc.GetDoll();
    OutfitRecord outfit;
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers) continue;  // worn on the bottoms' object, recorded with the bottoms
        GameObject* object = doll.Worn(c);
        OutfitRecord::Worn& worn = outfit.worn[c];
        if (!object) continue;
        worn.shown = Category(c).alwaysWorn || object->ActiveSelf();
        const auto [list, index] = gc.GetWardrobe().WornEntry(object, c);
        worn.list = list;
        // An unknown picture is recorded as entry 0, since -1 would load an empty entry.
        worn.index = index < 0 ? 0 : index;
        worn.position = object->LocalPosition();
    }
    outfit.mirror.resize(kSingleCount);
    for (int c = 0; c < kSingleCount; ++c) outfit.mirror[c] = doll.Mirror(c);
    for (int slot = 0; slot < kColourSlotCount; ++slot) outfit.colours[slot] = doll.Colour(slot);
    outfit.garmentColours = doll.Garments().All();
    outfit.layerShirt = doll.Layer(LayerSwitch::Shirt);
    outfit.layerShoes = doll.Layer(LayerSwitch::Shoes);
    outfit.layerNecklace = doll.Layer(LayerSwitch::Necklace);
    outfit.background = gc.iBackgroundIndex;
    return outfit;
}

void WearOutfit(GameController& gc, const OutfitRecord& outfit) {
    Doll& doll = gc.GetDoll();
    // A record without a full set of flags leaves the doll's facing as it is.
    if (outfit.mirror.size() == kSingleCount)
        for (int c = 0; c < kSingleCount; ++c) doll.SetMirror(c, outfit.mirror[c]);
    for (int slot = 0; slot < kColourSlotCount; ++slot) doll.SetColour(slot, outfit.colours[slot]);
    doll.Garments().SetAll(outfit.garmentColours);
    gc.GetTinting().ApplyColorSkin();
    for (int c = 0; c < kSingleCount; ++c) {
        if (c == kTrousers) continue;
        GameObject* object = doll.Worn(c);
        const OutfitRecord::Worn& worn = outfit.worn[c];
        if (!object) continue;
        // A garment that was off is only hidden, so its object keeps its last picture.
        if (!worn.shown) {
            object->SetActive(false);
            continue;
        }
        // The recorded list is used instead of c, because the bottoms' object may be showing an
        // entry of the trousers list.
        gc.GetWardrobe().LoadClothes(object, worn.list, worn.index, WholePlace(worn.position.x),
                                     WholePlace(worn.position.y));
        // LoadClothes takes whole numbers and sets the category's depth: 12.6 arrives there as 12,
        // and this line restores 12.6 and the recorded depth.
        object->SetLocalPosition(worn.position);
    }
    doll.SetLayer(LayerSwitch::Shirt, outfit.layerShirt);
    doll.SetLayer(LayerSwitch::Shoes, outfit.layerShoes);
    doll.SetLayer(LayerSwitch::Necklace, outfit.layerNecklace);
    // Garments loaded above may already have been stacked by the old switches, so the order is set
    // again once all three are in place.
    gc.GetWardrobe().AdjustLayer();
    if (const LayerSwitch layer = TabLayer(gc.iCurrentCategory); layer != LayerSwitch::None)
        gc.Ui().Show(gc.GetToolbar().Button(ToolbarButton::Layer), ui_sprite::Layer(doll.Layer(layer)));
    gc.GetWardrobe().ApplyBackground(outfit.background);
    if (outfit.stickers) {
        WearSceneStickers(gc, *outfit.stickers);
        WearScenePoses(gc, outfit.poses);
    }
}

}  // namespace velnora
