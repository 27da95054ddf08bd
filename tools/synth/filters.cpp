/*
 * Computes filter coefficients from a frequency, a Q and a sample rate. The three Biquad designs
 * share Prewarp and divide through by a0, because Biquad::Process assumes a leading feedback
 * coefficient of 1.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velnora::synth {

namespace {

struct Warp {
    double cosine;
    double alpha;
};

Warp Prewarp(double hz, double q, double sampleRate) {
    // The clamp keeps the angle strictly between 0 and pi, so the sine, and with a positive q
    // alpha too, stays above zero.
    double omega = 2.0 * std::numbers::pi * std::clamp(hz, 1.0, sampleRate * 0.49) / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double hz, double q, double sampleRate) {
    Warp w = Prewarp(hz, q, sampleRate);
    double a0 = 1 + w.alpha;
    // The feed-forward terms sum to 4b, which equals 1 + a1 + a2, so a constant input passes at
    // unity gain.
    double b = (1 - w.cosine) / 2 / a0;
    return {b, 2 * b, b, -2 * w.cosine / a0, (1 - w.alpha) / a0};
}

Biquad Biquad::HighPass(double hz, double q, double sampleRate) {
    Warp w = Prewarp(hz, q, sampleRate);
    double a0 = 1 + w.alpha;
    double b = (1 + w.cosine) / 2 / a0;
    return {b, -2 * b, b, -2 * w.cosine / a0, (1 - w.alpha) / a0};
}

// Unity gain at the centre.
Biquad Biquad::BandPass(double hz, double q, double sampleRate) {
    Warp w = Prewarp(hz, q, sampleRate);
    double a0 = 1 + w.alpha;
    return {w.alpha / a0, 0, -w.alpha / a0, -2 * w.cosine / a0, (1 - w.alpha) / a0};
}

OnePoleLowPass::OnePoleLowPass(double hz, double sampleRate)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * hz / sampleRate)) {}

}  // namespace velnora::synth
