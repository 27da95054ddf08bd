#include <cmath>
#include <numbers>

#include "envelope.h"
#include "filters.h"
#include "voice.h"

namespace velnora::synth {

// A softly saturated sine with a quiet octave above: the overtones carry the line on small speakers
// that cannot play the fundamental.
std::vector<float> RenderBass(const Patch& patch, const VoiceNote& note, double sampleRate) {
    Envelope envelope(patch.Param("attack"), patch.Param("decay"), note.gate, patch.Param("release"), sampleRate);
    const double drive = std::max(patch.Param("drive"), 0.1);
    const double normal = 1.0 / std::tanh(drive);
    const double twoPi = 2.0 * std::numbers::pi;
    Biquad tone = Biquad::LowPass(patch.Param("cutoff"), 0.707, sampleRate);

    std::vector<float> out(envelope.Length());
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double value = std::tanh(drive * std::sin(twoPi * phase)) * normal + 0.3 * std::sin(2.0 * twoPi * phase);
        phase = std::fmod(phase + SlideHz(note, static_cast<double>(i) / sampleRate) / sampleRate, 1.0);
        out[i] = tone.Process(static_cast<float>(value * note.velocity / 1.3)) * envelope.Next();
    }
    return out;
}

}  // namespace velnora::synth
