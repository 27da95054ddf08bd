#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelope.h"
#include "filters.h"
#include "random.h"
#include "voice.h"

namespace velnora::synth {

// A sine that drops quickly from "sweep" to "pitch" hertz, with a short soft click for the beater.
std::vector<float> RenderKick(const Patch& patch, const VoiceNote& note, double sampleRate) {
    Envelope envelope(0.001, patch.Param("decay"), patch.Param("decay"), 0.02, sampleRate);
    const double low = patch.Param("pitch");
    const double high = patch.Param("sweep");
    const double click = patch.Param("click");
    OnePoleLowPass beater(3000.0, sampleRate);
    Random random(note.seed);

    std::vector<float> out(envelope.Length());
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double hz = low + (high - low) * std::exp(-t / 0.03);
        phase = std::fmod(phase + hz / sampleRate, 1.0);
        double noise = t < 0.004 ? click * beater.Process(random.Bipolar()) * (1.0 - t / 0.004) : 0.0;
        double body = std::sin(2.0 * std::numbers::pi * phase);
        out[i] = static_cast<float>((body + noise) * note.velocity) * envelope.Next();
    }
    return out;
}

// Band-passed noise with a fast fall: shakers, hats, a camera's shutter.
std::vector<float> RenderNoise(const Patch& patch, const VoiceNote& note, double sampleRate) {
    Envelope envelope(patch.Param("attack"), patch.Param("decay"), note.gate, 0.02, sampleRate);
    Biquad band = Biquad::BandPass(patch.Param("tone"), patch.Param("q"), sampleRate);
    Random random(note.seed);
    std::vector<float> out(envelope.Length());
    for (float& sample : out)
        sample = band.Process(random.Bipolar()) * static_cast<float>(note.velocity) * envelope.Next();
    return out;
}

// Three quick bursts and a short tail of band-passed noise: hands that do not quite meet at once.
std::vector<float> RenderClap(const Patch& patch, const VoiceNote& note, double sampleRate) {
    const double burstGap = 0.011;
    const double tailStart = 3 * burstGap;
    const std::size_t frames = static_cast<std::size_t>((tailStart + patch.Param("decay")) * sampleRate);
    Biquad band = Biquad::BandPass(patch.Param("tone"), 1.2, sampleRate);
    Random random(note.seed);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double level = t < tailStart ? std::exp(-std::fmod(t, burstGap) / 0.003)
                                     : std::exp(-6.9 * (t - tailStart) / patch.Param("decay"));
        double onset = std::min(1.0, t / 0.0005);  // no click at the very first sample
        out[i] = band.Process(random.Bipolar()) * static_cast<float>(level * onset * note.velocity);
    }
    return out;
}

}  // namespace velnora::synth
