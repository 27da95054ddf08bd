/*
 * Measures each wait against a running due time, so oversleeping in one frame shortens the next
 * sleep instead of adding up as drift.
 */
#include "platform/sdl/frame_pacer.h"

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

}  // namespace

FramePacer::FramePacer(double framesPerSecond, Clock clock, Sleep sleep)
    : period_(1 / framesPerSecond), clock_(std::move(clock)), sleep_(std::move(sleep)) {}

FramePacer::FramePacer() : FramePacer(60, CounterSeconds, DelaySeconds) {}

double FramePacer::Wait() {
    double now = clock_();
    // The first call starts the schedule at the present, so it waits one full period.
    if (due_ < 0) {
        due_ = last_ = now;
    }
    due_ += period_;
    if (now < due_) {
        sleep_(due_ - now);
        now = clock_();
    } else {
        // After a 50 ms frame at 60 per second, the next one is due about 16.7 ms from now.
        due_ = now;
    }
    const double elapsed = now - last_;
    last_ = now;
    return elapsed;
}

}  // namespace velnora::sdl
