#pragma once
#include <vector>

#include "filters.h"

namespace velnora::synth {

// A small room: eight damped feedback combs in parallel, then four all-passes in series, per side.
// The right side's delays are a little longer, which is what makes the tail wide.
class Reverb {
public:
    Reverb(double size, double damping, double level, double sampleRate);
    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t position = 0;
        float memory = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t position = 0;
    };
    struct Side {
        std::vector<float> preDelay;
        std::size_t prePosition = 0;
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
    };
    float ProcessSide(Side& side, Biquad& lowCut, float in);

    Side left_, right_;
    Biquad lowCutLeft_, lowCutRight_;
    float feedback_;
    float damping_;
    float level_;
};

}  // namespace velnora::synth
