#pragma once
#include <functional>

namespace velnora::sdl {

// Keeps frames to a steady rate: each Wait sleeps until the next frame is due. A frame that ran late
// moves the schedule on instead of being caught up with a burst of short frames. While the game has
// nothing to show for longer than a frame, Wait waits for input instead, up to that long.
class FramePacer {
  public:
    using Clock = std::function<double()>;      // seconds
    using Sleep = std::function<void(double)>;  // seconds
    // Returns when input arrives, or after at most that many seconds.
    using AwaitInput = std::function<void(double)>;
    FramePacer(double framesPerSecond, Clock clock, Sleep sleep, AwaitInput awaitInput);
    // The default: 60 frames per second on SDL's performance counter, input from SDL's event queue.
    FramePacer();

    // Sleeps until the next frame is due or, when `idleSeconds` is longer than a frame, until input
    // arrives or that long after the previous Wait returned; the schedule starts again from there.
    // Returns the seconds since the previous Wait returned.
    double Wait(double idleSeconds = 0);

  private:
    double period_;
    Clock clock_;
    Sleep sleep_;
    AwaitInput awaitInput_;
    double due_ = -1;
    double last_ = -1;
};

}  // namespace velnora::sdl
