/*
 * Changes the colours of a garment's zones, shows them on the worn object and picks random colours
 * for a surprise outfit. The chosen colours are kept in the doll's Garments(); an edit records an
 * undo step where one is wanted, stores the colour and then redraws through ShowGarmentColours.
 * The surprise pick only fills the GarmentColours it is given.
 */
#include "editor/garment_colour_edits.h"

#include <optional>

#include "catalogue/hsv.h"
#include "editor/game_controller.h"
#include "editor/item_colour_panel.h"
#include "editor/tinting.h"
#include "editor/surprise_random.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

// Works on a copy, so a hair colour lent to the eyebrows is shown but not stored as their own.
// They take it only while their first zone is empty and the hair colour is not 0; a colour line
// that does not parse leaves them as drawn.
ZoneColours ShownGarmentColours(GameController& gc, int c) {
    ZoneColours shown = gc.GetDoll().Garments().Of(c);
    const int hair = gc.GetDoll().Colour(Category(kFrontHair).hairPart + 1);
    if (c != kEyebrows || shown[0] || hair == 0) return shown;
    std::uint32_t rgb = 0;
    const std::string line = gc.GetTinting().GetColorHairCode(Tinting::HairPaletteEntry(hair, 1));
    if (ParseHexColour(line, &rgb)) shown[0] = rgb;
    return shown;
}

void ShowGarmentColours(GameController& gc, int c) {
    if (!HasColourZones(c) && c != kFrontHair) return;
    // Eyebrows may be borrowing the hair's colour, so a request for the front hair redraws them
    // instead.
    if (c == kFrontHair) {
        ShowGarmentColours(gc, kEyebrows);
        return;
    }
    GameObject* worn = gc.GetDoll().Worn(c);
    if (!worn) return;
    // The entry may come from a different list than c, as the two bottoms lists are both searched,
    // so it is read by the list found while the colours still go by c.
    const auto [list, index] = gc.GetWardrobe().WornEntry(worn, c);
    gc.GetDoll().Garments().Show(c, gc.GetWardrobe().Entry(list, index), worn, gc.GetEngine().GetResources(),
                                 ShownGarmentColours(gc, c));
}

void SetGarmentColour(GameController& gc, int c, int zone, ZoneColour colour, bool newStep) {
    if (!HasColourZones(c)) return;
    // Recorded before the colour is set, so undo returns to the old one. With newStep false the
    // change adds no step of its own.
    if (newStep) gc.GetUndo().PushOutfit();
    gc.GetDoll().Garments().Set(c, zone, colour);
    ShowGarmentColours(gc, c);
}

void ResetGarmentColours(GameController& gc, int c) {
    if (!HasColourZones(c)) return;
    gc.GetUndo().PushOutfit();
    gc.GetDoll().Garments().SetZones(c, {});
    ShowGarmentColours(gc, c);
}

namespace {

enum class Scheme { Drawn, OneHue, Neighbours, Opposites };
// Must equal the number of schemes, because a random number is cast straight to Scheme.
constexpr int kSchemeCount = 4;
constexpr double kNeighbourStep = 30, kOpposite = 180;

// Soft cloth colours, as the drawings' pastels; the accent a little deeper, so it reads against the cloth.
Hsv Cloth(SurpriseRandom& random, double hue) {
    // A pick of 10 in both places gives saturation 0.32 and value 0.92.
    return {hue, 0.22 + random.Pick(30) / 100.0, 0.82 + random.Pick(16) / 100.0};
}
Hsv Accent(SurpriseRandom& random, double hue) {
    return {hue, 0.35 + random.Pick(40) / 100.0, 0.45 + random.Pick(40) / 100.0};
}

// A face keeps colours a face may have: the irises deep in the scheme's accent hue, the lips rosy to red;
// the eyebrows stay as drawn, or as the hair. Without a hue (the drawn scheme) the face is as drawn.
void PickFaceColours(SurpriseRandom& random, std::optional<double> hue, GarmentColours& colours,
                     const std::array<bool, kSingleCount>& locked) {
    // Lip hues run past the end of the wheel: 340 plus a pick of 30 is 370, the same hue as 10.
    constexpr double kLipHues = 40, kLipStart = 340;
    if (!locked[kEyebrows]) colours.SetZones(kEyebrows, {});
    if (!locked[kEyes])
        colours.SetZones(kEyes, {hue ? ZoneColour(ToRgb({*hue, 0.45 + random.Pick(35) / 100.0, 0.45 + random.Pick(30) / 100.0}))
                                     : std::nullopt});
    if (!locked[kMouth])
        colours.SetZones(kMouth, {hue ? ZoneColour(ToRgb({kLipStart + random.Pick(kLipHues), 0.45 + random.Pick(30) / 100.0,
                                                            0.6 + random.Pick(25) / 100.0}))
                                      : std::nullopt});
}

}  // namespace

void PickSurpriseColours(SurpriseRandom& random, GarmentColours& colours,
                         const std::array<bool, kSingleCount>& locked) {
    const auto scheme = static_cast<Scheme>(random.Pick(kSchemeCount));
    const double hue = random.Pick(360);
    for (int c = 0; c < kSingleCount; ++c) {
        // Skipped categories keep their colours and use up no random numbers, so a lock also
        // alters what later categories get from the same seed.
        if (!HasColourZones(c) || HasFaceZone(c) || c == kTrousers || locked[c]) continue;
        if (scheme == Scheme::Drawn) {
            colours.SetZones(c, {});
            continue;
        }
        // With hue 200 and a pick of 0, the turn is -30: cloth 170, accent 200. A pick of 2 gives
        // cloth 230, accent 260. Opposites gives cloth 200 and accent 380, which is 20 on the
        // wheel.
        const double turn = scheme == Scheme::Neighbours ? kNeighbourStep * (random.Pick(3) - 1) : 0;
        const double accent = scheme == Scheme::Opposites    ? hue + kOpposite
                              : scheme == Scheme::Neighbours ? hue + turn + kNeighbourStep
                                                             : hue;
        // A braced list is evaluated left to right, so the cloth draws its random numbers before
        // the accent.
        colours.SetZones(c, {ToRgb(Cloth(random, hue + turn)), ToRgb(Accent(random, accent))});
    }
    PickFaceColours(random, scheme == Scheme::Drawn ? std::nullopt : std::optional<double>(hue + kOpposite),
                    colours, locked);
}

}  // namespace velnora
