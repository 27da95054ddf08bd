/*
 * Animates positions, scales, image alpha and custom values over time. The factory methods put a
 * tween in a shared list and give it two closures: one reads the start value, the other writes the
 * value for an eased progress. Update first uses up the delay, captures the start once, then
 * applies progress until it reaches 1. Finishing or killing a tween only sets a flag; flagged
 * tweens leave the list at the end of Update.
 */
#include "engine/tween.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/image.h"

namespace velnora {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// The returned reference stays good while more tweens are added, because a std::list does not move
// its elements. It ends when Update removes the tween.
Tween& TweenManager::Add(GameObject& target, float duration) {
    Tween& t = tweens_.emplace_back();
    t.target_ = &target;
    t.duration_ = duration;
    return t;
}

Tween& TweenManager::LocalMove(GameObject& target, Vec2 to, float duration) {
    Tween& t = Add(target, duration);
    // Both closures share this value: capture_ fills it when the tween starts and apply_ reads it
    // on later steps.
    auto from = std::make_shared<Vec2>();
    t.capture_ = [&target, from] { *from = {target.LocalPosition().x, target.LocalPosition().y}; };
    t.apply_ = [&target, from, to](float e) {
        target.SetLocalPosition(Lerp(from->x, to.x, e), Lerp(from->y, to.y, e));
    };
    return t;
}

Tween& TweenManager::LocalMoveX(GameObject& target, float to, float duration) {
    Tween& t = Add(target, duration);
    auto from = std::make_shared<float>();
    t.capture_ = [&target, from] { *from = target.LocalPosition().x; };
    t.apply_ = [&target, from, to](float e) {
        // Reads y afresh on each step, so a LocalMoveY on the same object can run alongside this
        // one.
        target.SetLocalPosition(Lerp(*from, to, e), target.LocalPosition().y);
    };
    return t;
}

Tween& TweenManager::LocalMoveY(GameObject& target, float to, float duration) {
    Tween& t = Add(target, duration);
    auto from = std::make_shared<float>();
    t.capture_ = [&target, from] { *from = target.LocalPosition().y; };
    t.apply_ = [&target, from, to](float e) {
        target.SetLocalPosition(target.LocalPosition().x, Lerp(*from, to, e));
    };
    return t;
}

Tween& TweenManager::Move(GameObject& target, Vec2 worldTo, float duration) {
    Tween& t = Add(target, duration);
    auto from = std::make_shared<Vec3>();
    t.capture_ = [&target, from] { *from = target.WorldPosition(); };
    t.apply_ = [&target, from, worldTo](float e) {
        target.SetWorldPosition({Lerp(from->x, worldTo.x, e), Lerp(from->y, worldTo.y, e), from->z});
    };
    return t;
}

Tween& TweenManager::Scale(GameObject& target, Vec2 to, float duration) {
    Tween& t = Add(target, duration);
    auto from = std::make_shared<Vec2>();
    t.capture_ = [&target, from] { *from = target.LocalScale(); };
    t.apply_ = [&target, from, to](float e) {
        target.SetLocalScale({Lerp(from->x, to.x, e), Lerp(from->y, to.y, e)});
    };
    return t;
}

Tween& TweenManager::Fade(Image& image, float alpha, float duration) {
    // The image's owner is the target, so KillTarget on that object stops the fade. The image must
    // already have an owner.
    Tween& t = Add(*image.Owner(), duration);
    auto from = std::make_shared<float>();
    t.capture_ = [&image, from] { *from = image.color.a; };
    t.apply_ = [&image, from, alpha](float e) { image.color.a = Lerp(*from, alpha, e); };
    return t;
}

Tween& TweenManager::Value(GameObject& target, float duration, std::function<void(float)> apply) {
    Tween& t = Add(target, duration);
    t.capture_ = [] {};
    t.apply_ = std::move(apply);
    return t;
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    // Tweens created by completion calls start in the next step.
    std::vector<std::list<Tween>::iterator> current;
    // List iterators survive additions, and nothing is erased inside the loop, so callbacks may
    // add or kill tweens while it runs.
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) current.push_back(it);
    for (auto it : current) {
        Tween& t = *it;
        if (t.killed_) continue;
        float dt = static_cast<float>(t.unscaled_ ? unscaledDeltaTime : deltaTime);
        if (t.delay_ > 0) {
            // Only the time left after the delay moves the tween: with a delay of 0.1 and a step
            // of 0.25, 0.15 goes on to elapsed_.
            const float used = std::min(dt, t.delay_);
            t.delay_ -= used;
            dt -= used;
            if (t.delay_ > 0) continue;
        }
        if (!t.started_) {
            t.started_ = true;
            // Captured after the delay, so the tween starts from where the target is now, not
            // where it was at creation.
            t.capture_();
        }
        t.elapsed_ += dt;
        // A duration of zero or less finishes in its first step and avoids the division. With
        // duration 0.5 and elapsed 0.2 the progress is 0.4; overshoot is cut to 1.
        const float linear = t.duration_ <= 0 ? 1 : std::min(1.0f, t.elapsed_ / t.duration_);
        t.apply_(Evaluate(t.ease_, linear));
        if (linear >= 1) {
            t.killed_ = true;
            // The tween is still in the list here, so the callback can start tweens or call
            // KillTarget without destroying the function being run.
            if (t.onComplete_) t.onComplete_();
        }
    }
    tweens_.remove_if([](const Tween& t) { return t.killed_; });
}

// Update skips flagged tweens, so their completion calls do not run, though ActiveCount includes
// them until the removal. The closures hold plain references, so call this before the target is
// gone and Update runs again.
void TweenManager::KillTarget(const GameObject* target) {
    for (Tween& t : tweens_)
        if (t.target_ == target) t.killed_ = true;
}

}  // namespace velnora
