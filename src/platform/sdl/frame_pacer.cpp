/*
 * Spaces frames by keeping the time the next one is due beside the time the last Wait returned.
 * Clock, sleep and input wait come in as functions, so the schedule itself does not depend on SDL.
 */
#include "platform/sdl/frame_pacer.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_timer.h>

#include <cmath>

namespace velnora::sdl {
namespace {

double CounterSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void DelaySeconds(double seconds) {
    SDL_Delay(static_cast<Uint32>(std::lround(seconds * 1000)));
}

// Leaves the event in the queue: the next pump hands it to the game.
void AwaitEvent(double seconds) {
    // Rounded up, so that a wait of less than a millisecond does not become 0, which would return
    // at once.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

}  // namespace

FramePacer::FramePacer(double framesPerSecond, Clock clock, Sleep sleep, AwaitInput awaitInput)
    : period_(1 / framesPerSecond),
      clock_(std::move(clock)),
      sleep_(std::move(sleep)),
      awaitInput_(std::move(awaitInput)) {}

FramePacer::FramePacer() : FramePacer(60, CounterSeconds, DelaySeconds, AwaitEvent) {}

double FramePacer::Wait(double idleSeconds) {
    double now = clock_();
    if (due_ < 0) {
        due_ = last_ = now;
    }
    if (idleSeconds > period_) {
        if (now < last_ + idleSeconds) {
            awaitInput_(last_ + idleSeconds - now);
            now = clock_();
        }
        due_ = now;
    } else {
        // At 60 frames per second the period is about 16.7 ms: a frame that took 10 ms sleeps for
        // about 6.7, one that took 20 returns at once. Counting from due_ instead of the wake-up
        // time keeps sleep errors from adding up.
        due_ += period_;
        if (now < due_) {
            sleep_(due_ - now);
            now = clock_();
        } else {
            due_ = now;
        }
    }
    const double elapsed = now - last_;
    last_ = now;
    return elapsed;
}

}  // namespace velnora::sdl
