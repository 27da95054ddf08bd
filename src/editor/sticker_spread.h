#pragma once

namespace velnora {

class GameObject;
class StickerLayer;

// A sticker placed at its kind's spot would hide any sticker of the kind left there. It is moved to
// the nearest free place on a grid around the spot, always in the same order, so the same taps lay
// out the same scene; a place is free when no other sticker of the kind lies within one step of it
// (half the sticker's size on each axis), and it is only taken if the sticker's touch box is no more
// hidden there, by the canvas's edges or the open clothes menu, than at the spot.
void MoveClearOfOthers(const StickerLayer& layer, GameObject& sticker);

}  // namespace velnora
