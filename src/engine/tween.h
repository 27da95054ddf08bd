#pragma once
#include <functional>
#include <list>

#include "engine/easing.h"
#include "platform/types.h"

namespace velnora {

class GameObject;
class Image;

// One running tween. Configure it right after creating it; the manager owns it.
class Tween {
public:
    Tween& SetEase(Ease e) { ease_ = e; return *this; }
    Tween& SetUnscaled(bool unscaled = true) { unscaled_ = unscaled; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
    Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }

private:
    friend class TweenManager;
    GameObject* target_ = nullptr;
    std::function<void()> capture_;         // reads the start value when the tween begins
    std::function<void(float)> apply_;      // sets the value for eased progress
    std::function<void()> onComplete_;
    float duration_ = 0, elapsed_ = 0, delay_ = 0;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false, started_ = false, killed_ = false;
};

// Move, scale and fade tweens on game or unscaled time. A tween dies with its target.
class TweenManager {
public:
    Tween& LocalMove(GameObject& target, Vec2 to, float duration);
    Tween& LocalMoveX(GameObject& target, float to, float duration);
    Tween& LocalMoveY(GameObject& target, float to, float duration);
    Tween& Move(GameObject& target, Vec2 worldTo, float duration);
    Tween& Scale(GameObject& target, Vec2 to, float duration);
    Tween& Fade(Image& image, float alpha, float duration);
    // Runs a custom value from 0 to 1.
    Tween& Value(GameObject& target, float duration, std::function<void(float)> apply);

    void Update(double deltaTime, double unscaledDeltaTime);
    void KillTarget(const GameObject* target);
    int ActiveCount() const { return static_cast<int>(tweens_.size()); }

private:
    Tween& Add(GameObject& target, float duration);
    std::list<Tween> tweens_;
};

}  // namespace velnora
