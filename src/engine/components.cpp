/*
 * Gives the scene's stock components their behaviour: frame animation, box geometry, sound, and
 * pointer handling. An Animator turns elapsed time into a frame index and writes that frame's
 * sprite into the Image beside it. BoxCollider2D derives its box from its owner's world position,
 * scale and rotation at each call, so nothing goes stale. AudioSource follows one device voice
 * from Play to Stop and does nothing without an audio device. Button and EventTrigger call copies
 * of their handler lists.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"

namespace velnora {

const std::string& Image::SpriteName() const {
    static const std::string kNone;
    return sprite ? sprite->name : kNone;
}

void Animator::SetAnimation(const Animation* animation) {
    animation_ = animation;
    elapsed_ = 0;
    frame_ = 0;
    Show();
}

void Animator::SetAnimationWith(const Animation* animation, const Animator& leader) {
    // SetAnimation has set the time to zero, so adding the leader's whole elapsed time lands on
    // the same moment.
    SetAnimation(animation);
    Advance(leader.elapsed_);
}

void Animator::Advance(double deltaTime) {
    if (!animation_ || animation_->frames.empty() || animation_->fps <= 0) return;
    elapsed_ += deltaTime;
    const int count = static_cast<int>(animation_->frames.size());
    // Frames since the start, in floating point: a speed of any size (an infinite one too) only picks
    // a frame and never overflows a count. A loop keeps its time within one round.
    const double round = count / static_cast<double>(animation_->fps);
    // Four frames at 8 fps make a round of 0.5 s: a time of 1.3 s wraps to 0.3 s, which is 2.4
    // frames in, so frame 2 shows.
    if (animation_->loop && round > 0) elapsed_ = std::fmod(elapsed_, round);
    const double frames = elapsed_ * animation_->fps;
    int next = 0;
    // An infinite speed makes the round 0 and skips the wrap above; it ends here, on the first
    // frame of a loop or the last of a single run.
    if (frames >= count) next = animation_->loop ? 0 : count - 1;
    else if (frames > 0) next = static_cast<int>(frames);
    if (next != frame_) {
        frame_ = next;
        Show();
    }
}

double Animator::SecondsToNextFrame() const {
    const bool moving = animation_ && animation_->frames.size() > 1 && animation_->fps > 0 &&
                        (animation_->loop || frame_ + 1 < static_cast<int>(animation_->frames.size()));
    if (!moving) return std::numeric_limits<double>::infinity();
    // At 8 fps and 0.3 s the next boundary is frame 3, at 0.375 s, so 0.075 s remain.
    return (std::floor(elapsed_ * animation_->fps) + 1) / animation_->fps - elapsed_;
}

void Animator::Show() {
    if (!animation_ || animation_->frames.empty()) return;
    if (auto* image = Owner()->GetComponent<Image>()) image->sprite = animation_->frames[frame_];
}

Rect BoxCollider2D::WorldBox() const {
    const Vec3 p = Owner()->WorldPosition();
    const Vec2 s = Owner()->WorldScale();
    // The signed scale mirrors the offset along with its owner, while the size below takes the
    // absolute scale and stays positive.
    const Vec2 at = TurnAbout({offset.x * s.x, offset.y * s.y}, {}, Owner()->WorldRotation());
    return {p.x + at.x, p.y + at.y, size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

bool BoxCollider2D::Contains(Vec2 p) const { return TurnedBoxContains(WorldBox(), Owner()->WorldRotation(), p); }

Rect BoxCollider2D::WorldBounds() const {
    const Rect box = WorldBox();
    const float r = Owner()->WorldRotation() * 3.14159265358979f / 180;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    return {box.cx, box.cy, box.w * c + box.h * s, box.w * s + box.h * c};
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto* device = GetEngine().GetPlatform().audio; device && voice_ != kNoVoice) device->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    auto* device = GetEngine().GetPlatform().audio;
    if (!device || !clip) return;
    // The old voice is stopped before its id is overwritten; afterwards nothing here could reach
    // it.
    if (voice_ != kNoVoice) device->Stop(voice_);
    voice_ = device->Play(clip->id, volume_, loop, ignoreListenerVolume);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    auto* device = GetEngine().GetPlatform().audio;
    if (!device || !oneShot) return;
    // The voice id is not kept, so Stop, Pause and SetVolume do not affect a one-shot.
    device->Play(oneShot->id, volume_ * volumeScale, false, ignoreListenerVolume);
}

void AudioSource::Stop() {
    auto* device = GetEngine().GetPlatform().audio;
    if (device && voice_ != kNoVoice) device->Stop(voice_);
    voice_ = kNoVoice;
}

void AudioSource::Pause() {
    if (auto* device = GetEngine().GetPlatform().audio; device && voice_ != kNoVoice) device->Pause(voice_);
}

void AudioSource::UnPause() {
    if (auto* device = GetEngine().GetPlatform().audio; device && voice_ != kNoVoice) device->Resume(voice_);
}

bool AudioSource::IsPlaying() const {
    auto* device = GetEngine().GetPlatform().audio;
    return device && voice_ != kNoVoice && device->IsPlaying(voice_);
}

void AudioSource::OnActiveChanged(bool active) {
    if (active && playOnAwake && !started_) {
        // Never cleared, so playOnAwake works for the first activation only; switching off stops
        // the voice for good.
        started_ = true;
        Play();
    } else if (!active) {
        Stop();
    }
}

void EventTrigger::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    auto it = handlers_.find(kind);
    if (it == handlers_.end()) return;
    // A handler may add handlers; call the ones present now.
    const std::vector<Handler> current = it->second;
    for (const Handler& h : current) h(data);
}

bool Button::Handles(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click;
}

void Button::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
    if (kind == PointerEventKind::Down) pressed_ = interactable;
    if (kind == PointerEventKind::Up) pressed_ = false;
    if (kind == PointerEventKind::Click && interactable && IsActiveAndEnabled()) Click();
}

void Button::Click() {
    // Copied so that a handler may add another without disturbing this loop.
    const auto handlers = onClick_;
    for (const auto& h : handlers) h();
}

}  // namespace velnora
