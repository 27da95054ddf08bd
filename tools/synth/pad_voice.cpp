#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "random.h"
#include "voice.h"

namespace velnora::synth {

namespace {

// Band-limited sawtooth: the polynomial correction at each wrap removes most of the aliasing.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// Three detuned sawtooths through a four-pole low-pass: warm, slow, held for the whole gate.
std::vector<float> RenderPad(const Patch& patch, const VoiceNote& note, double sampleRate) {
    Envelope envelope(patch.Param("attack"), 0.0, note.gate, patch.Param("release"), sampleRate);
    const double cents[3] = {-patch.Param("detune"), 0.0, patch.Param("detune")};
    double ratios[3];
    double phases[3];
    Random random(note.seed);
    for (int k = 0; k < 3; ++k) {
        ratios[k] = std::pow(2.0, cents[k] / 1200.0);
        phases[k] = 0.5 + 0.5 * random.Bipolar();  // free-running oscillators never start in step
    }
    Biquad first = Biquad::LowPass(patch.Param("cutoff"), 0.54, sampleRate);
    Biquad second = Biquad::LowPass(patch.Param("cutoff"), 1.31, sampleRate);

    std::vector<float> out(envelope.Length());
    for (std::size_t i = 0; i < out.size(); ++i) {
        double hz = SlideHz(note, static_cast<double>(i) / sampleRate);
        double value = 0;
        for (int k = 0; k < 3; ++k) {
            double step = hz * ratios[k] / sampleRate;
            value += 2.0 * phases[k] - 1.0 - PolyBlep(phases[k], step);
            phases[k] += step;
            if (phases[k] >= 1.0) phases[k] -= 1.0;
        }
        float filtered = second.Process(first.Process(static_cast<float>(value / 3.0)));
        out[i] = filtered * static_cast<float>(note.velocity) * envelope.Next();
    }
    return out;
}

}  // namespace velnora::synth
