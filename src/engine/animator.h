#pragma once
#include "engine/component.h"
#include "engine/resources.h"

namespace velnora {

class Image;

// Plays a frame animation into the image on the same object, on game time.
class Animator : public Component {
public:
    Animator() { AddKind(kAnimator); }
    void SetAnimation(const Animation* animation);  // restarts at frame 0; null stops
    // Plays `animation` in step with `leader`: at the leader's time, so their frames change together.
    void SetAnimationWith(const Animation* animation, const Animator& leader);
    const Animation* GetAnimation() const { return animation_; }
    void Advance(double deltaTime);
    int Frame() const { return frame_; }
    // Game seconds until Advance shows another frame; infinity once it never will.
    double SecondsToNextFrame() const;

private:
    void Show();
    const Animation* animation_ = nullptr;
    double elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace velnora
