/*
 * Brings a mix to the score's target loudness under its peak ceiling. Master fades a one-shot,
 * estimates a gain from the measured loudness, then repeatedly scales, limits and measures again,
 * because limiting itself changes the loudness.
 */
#include "master.h"

#include <algorithm>
#include <cmath>


namespace velnora::synth {

namespace {

double Measured(const Loudness& loudness, LoudnessMode mode) {
    return mode == LoudnessMode::Integrated ? loudness.integrated : loudness.maxMomentary;
}

Stereo Scaled(const Stereo& audio, double gainDb) {
    Stereo out = audio;
    float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        out.left[i] *= gain;
        out.right[i] *= gain;
    }
    return out;
}

// A one-shot ends with a fade so that the reverb's tail dies away instead of being cut off.
void FadeOut(Stereo& audio, double sampleRate) {
    std::size_t fade = std::min(audio.Frames() / 4, static_cast<std::size_t>(0.1 * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last frame gets 0, and the gain rises towards 1 further
        // in.
        float gain = static_cast<float>(i) / static_cast<float>(fade);
        audio.left[audio.Frames() - 1 - i] *= gain;
        audio.right[audio.Frames() - 1 - i] *= gain;
    }
}

}  // namespace

MasterReport Master(Stereo& audio, const Score& score, double sampleRate) {
    if (!score.loop) FadeOut(audio, sampleRate);
    MasterReport report;
    report.gainDb = score.loudness - Measured(MeasureLoudness(audio, sampleRate), score.loudnessMode);
    Stereo result;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Each attempt starts again from the unlimited audio, so limiting does not pile up from
        // one attempt to the next.
        result = Scaled(audio, report.gainDb);
        report.limiter = Limit(result, score.ceiling, sampleRate, score.loop);
        report.loudness = MeasureLoudness(result, sampleRate);
        double missing = score.loudness - Measured(report.loudness, score.loudnessMode);
        if (std::abs(missing) < 0.05) break;
        // With a target of -14 and a measured -15.2, the next attempt gets 1.2 dB more gain.
        report.gainDb += missing;
    }
    audio = std::move(result);
    return report;
}

}  // namespace velnora::synth
