#pragma once
#include <cstddef>

namespace velnora::synth {

// Attack ramp, then an exponential fall (decay, as the time to fall 60 dB; 0 holds the level), and after
// the gate closes a release that falls 60 dB in its own time.
class Envelope {
public:
    Envelope(double attack, double decay, double gate, double release, double sampleRate);
    float Next();
    // Samples until the level is 60 dB down: the voice need not be rendered further.
    std::size_t Length() const { return length_; }

private:
    std::size_t attackSamples_;
    std::size_t gateSamples_;
    std::size_t length_;
    double decayStep_;
    double releaseStep_;
    double decayLevel_ = 1;
    double releaseLevel_ = 1;
    std::size_t position_ = 0;
};

}  // namespace velnora::synth
