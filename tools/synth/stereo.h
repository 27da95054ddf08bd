/*
 * Stereo audio as two float channels that start silent and equally long; Frames() reads only the
 * left.
 */
#pragma once
#include <cstddef>
#include <vector>

namespace velnora::synth {

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t Frames() const { return left.size(); }
};

}  // namespace velnora::synth
