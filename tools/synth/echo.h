#pragma once
#include <vector>

#include "filters.h"

namespace velnora::synth {

// A ping-pong echo: each repeat crosses to the other side and comes back a little darker.
class Echo {
public:
    Echo(double seconds, double feedback, double toneHz, double level, double sampleRate);
    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> left_, right_;
    std::size_t position_ = 0;
    OnePoleLowPass tone_;
    float feedback_;
    float level_;
};

}  // namespace velnora::synth
