/*
 * Computes a note's level one sample at a time as the product of an attack ramp, a decay level and
 * a release level. The constructor turns times into sample counts and per-sample factors, and also
 * fixes the length callers should render.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace velnora::synth {

namespace {

// Per-sample factor that falls 60 dB over the given time.
double FallStep(double seconds, double sampleRate) {
    // Over 1 s at 48000 Hz, 48000 multiplications by this factor reach 0.001. A time of zero gives
    // 1, which holds the level.
    return seconds > 0 ? std::pow(10.0, -3.0 / (seconds * sampleRate)) : 1.0;
}

}  // namespace

Envelope::Envelope(double attack, double decay, double gate, double release, double sampleRate)
    // a ramp shorter than a millisecond would click
    : attackSamples_(static_cast<std::size_t>(std::max(attack, 0.001) * sampleRate)),
      gateSamples_(static_cast<std::size_t>(std::max(gate, 0.0) * sampleRate)),
      decayStep_(FallStep(decay, sampleRate)),
      releaseStep_(FallStep(std::max(release, 0.005), sampleRate)) {
    double audible = gate + std::max(release, 0.005);
    // A decaying note can fade before its gate closes: gate 2, release 0.5, attack 0.01 and decay
    // 0.3 give 0.31 s, not 2.5 s.
    if (decay > 0) audible = std::min(audible, std::max(attack, 0.001) + decay);
    length_ = static_cast<std::size_t>(audible * sampleRate) + 1;
}

float Envelope::Next() {
    double ramp = position_ < attackSamples_ ? static_cast<double>(position_) / attackSamples_ : 1.0;
    if (position_ >= attackSamples_) decayLevel_ *= decayStep_;
    if (position_ >= gateSamples_) releaseLevel_ *= releaseStep_;
    ++position_;
    return static_cast<float>(ramp * decayLevel_ * releaseLevel_);
}

}  // namespace velnora::synth
