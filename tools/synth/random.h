#pragma once
#include <cstdint>

namespace velnora::synth {

// A tiny generator of our own so that renders are identical on every machine and library version.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x6d2b79f5u) {}

    // Uniform in [-1, 1).
    float Bipolar() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace velnora::synth
