#include "editor/garment_colour_edits.h"

#include "catalogue/hsv.h"
#include "editor/game_controller.h"
#include "editor/surprise_random.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

void ShowGarmentColours(GameController& gc, int c) {
    if (!HasColourZones(c)) return;
    GameObject* worn = gc.GetDoll().Worn(c);
    if (!worn) return;
    const auto [list, index] = gc.WornEntry(worn, c);
    gc.GetDoll().Garments().Show(c, gc.Entry(list, index), worn, gc.GetEngine().GetResources());
}

void SetGarmentColour(GameController& gc, int c, int zone, ZoneColour colour, bool newStep) {
    if (!HasColourZones(c)) return;
    if (newStep) gc.PushOutfitUndo();
    gc.GetDoll().Garments().Set(c, zone, colour);
    ShowGarmentColours(gc, c);
}

void ResetGarmentColours(GameController& gc, int c) {
    if (!HasColourZones(c)) return;
    gc.PushOutfitUndo();
    gc.GetDoll().Garments().SetZones(c, {});
    ShowGarmentColours(gc, c);
}

namespace {

enum class Scheme { Drawn, OneHue, Neighbours, Opposites };
constexpr int kSchemeCount = 4;
constexpr double kNeighbourStep = 30, kOpposite = 180;

// Soft cloth colours, as the drawings' pastels; the accent a little deeper, so it reads against the cloth.
Hsv Cloth(SurpriseRandom& random, double hue) {
    return {hue, 0.22 + random.Pick(30) / 100.0, 0.82 + random.Pick(16) / 100.0};
}
Hsv Accent(SurpriseRandom& random, double hue) {
    return {hue, 0.35 + random.Pick(40) / 100.0, 0.45 + random.Pick(40) / 100.0};
}

}  // namespace

void PickSurpriseColours(SurpriseRandom& random, GarmentColours& colours,
                         const std::array<bool, kSingleCount>& locked) {
    const auto scheme = static_cast<Scheme>(random.Pick(kSchemeCount));
    const double hue = random.Pick(360);
    for (int c = 0; c < kSingleCount; ++c) {
        if (!HasColourZones(c) || c == kTrousers || locked[c]) continue;
        if (scheme == Scheme::Drawn) {
            colours.SetZones(c, {});
            continue;
        }
        const double turn = scheme == Scheme::Neighbours ? kNeighbourStep * (random.Pick(3) - 1) : 0;
        const double accent = scheme == Scheme::Opposites    ? hue + kOpposite
                              : scheme == Scheme::Neighbours ? hue + turn + kNeighbourStep
                                                             : hue;
        colours.SetZones(c, {ToRgb(Cloth(random, hue + turn)), ToRgb(Accent(random, accent))});
    }
}

}  // namespace velnora
