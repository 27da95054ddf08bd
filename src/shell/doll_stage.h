#pragma once

namespace velnora {

class GameObject;
class Tween;
class TweenManager;

// Where the editor's doll group stands (its local y on the canvas, and its scale). With the clothes menu
// open she stands higher, so the menu leaves her in view; with it put away, lower. Where a banner covers
// the top of the screen she stands smaller and a little lower while the menu is open, so that her head and
// a hat stay clear of the band; her stickers, in her group, go with her.
struct DollStage {
    float y = 0;
    float scale = 1;
};

inline constexpr float kDollOpenY = 155, kDollClosedY = 30;
inline constexpr float kBannerBandScale = 0.87f, kBannerBandDrop = 50;

constexpr DollStage DollStageFor(bool clothesMenuOpen, bool bannerBand) {
    if (!clothesMenuOpen) return {kDollClosedY, 1};
    return bannerBand ? DollStage{kDollOpenY - kBannerBandDrop, kBannerBandScale} : DollStage{kDollOpenY, 1};
}

// Puts the group at its stage at once (the editor's first frame).
void StageDoll(GameObject& group, const DollStage& stage);
// Slides the group to its stage over the seconds, easing out as the menus do; the move's tween, for
// what runs once it completes.
Tween& SlideDoll(TweenManager& tweens, GameObject& group, const DollStage& stage, float seconds);

}  // namespace velnora
