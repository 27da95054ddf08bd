/*
 * A stereo delay made of two equally long ring buffers that share one position. The input, summed
 * to mono, enters the left buffer, what leaves the left enters the right, and what leaves the
 * right returns filtered to the left.
 */
#include "echo.h"

#include <algorithm>
#include <cmath>

namespace velnora::synth {

Echo::Echo(double seconds, double feedback, double toneHz, double level, double sampleRate)
    : left_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(seconds * sampleRate)))),
      right_(left_.size()),
      tone_(toneHz, sampleRate),
      feedback_(static_cast<float>(feedback)),
      level_(static_cast<float>(level)) {}

void Echo::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    // Both old values must be read before their slots are overwritten below.
    float fromLeft = left_[position_];
    float fromRight = right_[position_];
    left_[position_] = 0.5f * (inLeft + inRight) + feedback_ * tone_.Process(fromRight);
    right_[position_] = fromLeft;
    position_ = (position_ + 1) % left_.size();
    outLeft = level_ * fromLeft;
    outRight = level_ * fromRight;
}

}  // namespace velnora::synth
