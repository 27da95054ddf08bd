#include <cmath>
#include <numbers>

#include "envelope.h"
#include "voice.h"

namespace velnora::synth {

// Two-operator FM: the modulation index starts high and settles, giving a bright strike and a soft body
// (bell or electric piano, by the ratio). "detune" adds a second, slightly sharp pair for a gentle chorus.
std::vector<float> RenderFm(const Patch& patch, const VoiceNote& note, double sampleRate) {
    Envelope envelope(patch.Param("attack"), patch.Param("decay"), note.gate, patch.Param("release"), sampleRate);
    const double ratio = patch.Param("ratio");
    const double index = patch.Param("index") * std::sqrt(note.velocity);
    const double brightStep = std::pow(10.0, -3.0 / (std::max(patch.Param("bright"), 0.001) * sampleRate));
    const double detune = std::pow(2.0, patch.Param("detune") / 1200.0);
    const bool chorus = patch.Param("detune") != 0;
    const double twoPi = 2.0 * std::numbers::pi;

    std::vector<float> out(envelope.Length());
    double carrier = 0, modulator = 0, carrier2 = 0, modulator2 = 0, brightness = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double step = SlideHz(note, static_cast<double>(i) / sampleRate) / sampleRate;
        double depth = index * (0.25 + 0.75 * brightness);
        double value = std::sin(twoPi * carrier + depth * std::sin(twoPi * modulator));
        if (chorus) {
            value = 0.5 * (value + std::sin(twoPi * carrier2 + depth * std::sin(twoPi * modulator2)));
            carrier2 = std::fmod(carrier2 + step * detune, 1.0);
            modulator2 = std::fmod(modulator2 + step * detune * ratio, 1.0);
        }
        carrier = std::fmod(carrier + step, 1.0);
        modulator = std::fmod(modulator + step * ratio, 1.0);
        brightness *= brightStep;
        out[i] = static_cast<float>(value * note.velocity) * envelope.Next();
    }
    return out;
}

}  // namespace velnora::synth
