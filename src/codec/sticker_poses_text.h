#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/categories.h"

namespace velnora {

// How big a sticker is drawn, as a share of its catalogue size, and how far it is turned, in degrees
// counter-clockwise. Nothing may vanish or fill the screen: the size stays within the limits, and a turn
// near a quarter snaps onto it.
struct StickerPose {
    float scale = 1;
    float angle = 0;
    friend bool operator==(const StickerPose&, const StickerPose&) = default;
};

inline constexpr float kStickerScaleMin = 0.4f;
inline constexpr float kStickerScaleMax = 2.5f;
inline constexpr float kStickerSnapDegrees = 5;

// The pose within the limits: the scale clamped, the angle in [0, 360) and snapped to a quarter turn
// when it is within kStickerSnapDegrees of one.
StickerPose Limited(StickerPose pose);

// One list per sticker kind, in table order, a pose for each sticker in placing order; a sticker beyond
// its kind's list has the plain pose.
using StickerPoses = std::array<std::vector<StickerPose>, kStickerKindCount>;

bool AllPlain(const StickerPoses& poses);

// A slot's sticker poses live beside its record, under a key of their own, so that the record stays as
// every version of the game writes and reads it. A slot without the key has every sticker plain.
std::string SlotStickerPosesKey(int iSlot);

// The stored text: "1|" and, for each kind with a pose that is not plain, its letter, ':' and each
// sticker's scale in hundredths and angle in whole degrees as "<scale>@<angle>", separated by ',';
// kinds separated by ';'.
std::string EncodeStickerPoses(const StickerPoses& poses);
// Nothing for a text that is not exactly that shape: a damaged entry loses only the poses.
std::optional<StickerPoses> DecodeStickerPoses(std::string_view text);

}  // namespace velnora
