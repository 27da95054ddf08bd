#pragma once
#include <functional>

namespace velnora::sdl {

// Keeps frames to a steady rate: each Wait sleeps until the next frame is due. A frame that ran late
// moves the schedule on instead of being caught up with a burst of short frames.
class FramePacer {
  public:
    using Clock = std::function<double()>;      // seconds
    using Sleep = std::function<void(double)>;  // seconds
    FramePacer(double framesPerSecond, Clock clock, Sleep sleep);
    // The default: 60 frames per second on SDL's performance counter.
    FramePacer();

    // Sleeps until the next frame is due; returns the seconds since the previous Wait returned.
    double Wait();

  private:
    double period_;
    Clock clock_;
    Sleep sleep_;
    double due_ = -1;
    double last_ = -1;
};

}  // namespace velnora::sdl
