/*
 * Stores which scene objects make up the doll, together with its mirror flags and layer switches.
 * Arrays indexed by category are reached through an IsSingle test, so a sticker category reads as
 * nothing and changes nothing. The scene builder fills in the objects, after which CheckWiring can
 * look for those left unset.
 */
#include "editor/doll.h"

#include <string>

#include "base/check.h"
#include "engine/game_object.h"
#include "engine/image.h"

namespace velnora {

GameObject* Doll::Worn(int c) const { return IsSingle(c) ? worn_[c] : nullptr; }

void Doll::SetWorn(int c, GameObject* object) {
    if (!IsSingle(c)) return;
    // Both lists share one object, so setting or clearing either entry changes the two together.
    if (c == kBottoms || c == kTrousers) worn_[kBottoms] = worn_[kTrousers] = object;
    else worn_[c] = object;
}

// The part is not range-checked here: it must be 0 to 2, as in HairCategory.
void Doll::SetHairLayers(int part, GameObject* line, GameObject* acc) {
    hairLines_[part] = line;
    hairAccs_[part] = acc;
}

// Null until the body is set, and also if the body has no image.
Image* Doll::Skin() const { return body_ ? body_->GetComponent<Image>() : nullptr; }

void Doll::SetMirror(int c, bool mirrored) {
    if (IsSingle(c)) mirror_[c] = mirrored;
}

int Doll::Layer(LayerSwitch which) const {
    switch (which) {
        case LayerSwitch::Shirt: return layerShirt_;
        case LayerSwitch::Shoes: return layerShoes_;
        case LayerSwitch::Necklace: return layerNecklace_;
        case LayerSwitch::None: break;
    }
    return 0;
}

void Doll::SetLayer(LayerSwitch which, int value) {
    switch (which) {
        case LayerSwitch::Shirt: layerShirt_ = value; break;
        case LayerSwitch::Shoes: layerShoes_ = value; break;
        case LayerSwitch::Necklace: layerNecklace_ = value; break;
        case LayerSwitch::None: break;
    }
}

void Doll::CheckWiring() const {
    for (int c = 0; c < kSingleCount; ++c) Wired(worn_[c], std::string("the doll's object for ") + Category(c).label);
    // The base of each hair part is already covered above as a worn object, so only its two extra
    // layers remain.
    for (int part = 0; part < kHairPartCount; ++part) {
        const std::string hair = Category(HairCategory(part)).label;
        Wired(hairLines_[part], "the doll's line layer of the " + hair);
        Wired(hairAccs_[part], "the doll's accessory layer of the " + hair);
    }
    Wired(coatLine_, "the doll's coat line layer");
    Wired(body_, "the doll's body");
}

}  // namespace velnora
