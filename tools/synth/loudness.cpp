/*
 * Measures peak and perceived loudness of a finished stereo signal. StepPowers filters both
 * channels and collects their power in 100 ms steps; MeasureLoudness averages four neighbouring
 * steps into each block, takes the loudest block, and then averages the blocks that pass two
 * successive gates.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "filters.h"

namespace velnora::synth {

namespace {

// The K-weighting pre-filter: a high shelf of about +4 dB above 1.7 kHz, then a high-pass near 38 Hz,
// designed for any sample rate from the analogue prototypes.
struct KWeighting {
    Biquad shelf;
    Biquad highPass;
    // Both stages keep history, so one KWeighting serves one channel, from its first sample to its
    // last.
    float Process(float x) { return highPass.Process(shelf.Process(x)); }
};

KWeighting MakeKWeighting(double sampleRate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    double q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
    k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    Biquad highPass(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
    return {shelf, highPass};
}

// Zero power has no logarithm, so it maps to -70, which does not pass the absolute gate.
double ToLufs(double power) { return power > 0 ? -0.691 + 10.0 * std::log10(power) : -70.0; }

// Mean K-weighted power (both channels summed) of every 100 ms step; a partial last step counts whole,
// padded with silence, so even a short effect has a block.
std::vector<double> StepPowers(const Stereo& audio, double sampleRate) {
    const std::size_t step = static_cast<std::size_t>(sampleRate / 10);
    KWeighting left = MakeKWeighting(sampleRate);
    KWeighting right = MakeKWeighting(sampleRate);
    // Rounds up: at 48000 Hz a step is 4800 frames, so 10000 frames give 3 steps.
    std::vector<double> powers((audio.Frames() + step - 1) / step, 0.0);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        double l = left.Process(audio.left[i]);
        double r = right.Process(audio.right[i]);
        // Dividing by the full step length, even for a partial last step, is what makes the
        // missing frames count as silence.
        powers[i / step] += (l * l + r * r) / step;
    }
    return powers;
}

}  // namespace

Loudness MeasureLoudness(const Stereo& audio, double sampleRate) {
    Loudness result;
    float peak = 0;
    for (std::size_t i = 0; i < audio.Frames(); ++i)
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    if (peak > 0) result.samplePeak = 20.0 * std::log10(peak);

    std::vector<double> steps = StepPowers(audio, sampleRate);
    // Fewer than four steps would give no block at all, so short audio is filled up with silent
    // ones.
    steps.resize(std::max<std::size_t>(steps.size(), 4), 0.0);
    std::vector<double> blocks;
    // Advancing by one step while averaging four produces the 75% overlap.
    for (std::size_t i = 0; i + 4 <= steps.size(); ++i)
        blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / 4.0);

    // Averages power, not decibels, over the blocks above the threshold. It returns 0 if none
    // pass, which avoids a division by zero.
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        std::size_t count = 0;
        for (double block : blocks)
            if (ToLufs(block) > threshold) {
                sum += block;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    for (double block : blocks) result.maxMomentary = std::max(result.maxMomentary, ToLufs(block));
    // The first pass sets the second gate: a mean of -20 LUFS leaves only blocks above -30 to
    // count, so quiet passages do not pull the result down.
    double relativeGate = ToLufs(gatedMean(-70.0)) - 10.0;
    result.integrated = ToLufs(gatedMean(relativeGate));
    return result;
}

}  // namespace velnora::synth
