/*
 * Stores a colour for each zone of a category and paints those colours as tinted layers over the
 * worn cloth picture. Set only stores; the screen stays as it was until Show runs, and Show
 * changes the layers but not the stored colours. The layers come from SetLayers, which has to run
 * first, since a zone whose layer is null is skipped.
 */
#include "editor/garment_colours.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/resources.h"

namespace velnora {

namespace {
Color ColourOf(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}
}  // namespace

std::string ClothPictureOf(int c, const std::string& code) {
    // The length test comes first because code[5] needs a sixth character: "abcdeX" becomes
    // "abcdeC", while "abcdeO" and "abcde" stay as they are.
    const bool skinPart =
        Category(c).followUp == WearFollowUp::CoatColour && code.size() > 5 && code[5] != 'O';
    return skinPart ? code.substr(0, 5) + "C" : code;
}

void GarmentColours::Set(int c, int zone, ZoneColour colour) {
    if (zone >= 0 && zone < ZoneCountOf(c)) colours_.Of(c)[zone] = colour;
}

GameObject* GarmentColours::Layer(int c, int zone) const {
    if (!HasColourZones(c) || zone < 0 || zone >= kColourZoneCount) return nullptr;
    return layers_[OutfitColours::Slot(c)][zone];
}

void GarmentColours::Show(int c, const Contents& entry, const GameObject* cloth, Resources& resources,
                          const ZoneColours& shown) const {
    if (!HasColourZones(c)) return;
    const std::string letter(1, CategoryLetter(c));
    const std::string picture = ClothPictureOf(c, entry.sCode);
    const auto* leader = cloth ? cloth->GetComponent<Animator>() : nullptr;
    const bool animated = leader && leader->GetAnimation();
    for (int zone = 0; zone < kColourZoneCount; ++zone) {
        GameObject* layer = Layer(c, zone);
        if (!layer) continue;
        auto* image = layer->GetComponent<Image>();
        auto* animator = layer->GetComponent<Animator>();
        const ZoneColour& colour = shown[zone];
        const bool visible = colour && cloth && zone < static_cast<int>(entry.sZones.size());
        // The old animation goes before the hidden and still-picture cases, so neither keeps the
        // last item's frames.
        if (animator) animator->SetAnimation(nullptr);
        layer->SetActive(visible);
        if (!visible || !image) continue;
        // Zones count from 0 but picture names from 1, so zone 0 loads the picture ending in "_1".
        const std::string name = picture + "_" + std::to_string(zone + 1);
        if (animated && animator) {
            animator->SetAnimationWith(resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + name),
                                       *leader);
        } else {
            image->sprite = resources.LoadSpriteAlone("Images/" + letter + "/" + name);
        }
        image->color = ColourOf(*colour);
        layer->SetSize(cloth->Size());
    }
}

}  // namespace velnora
