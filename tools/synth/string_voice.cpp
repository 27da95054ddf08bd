#include <algorithm>
#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "random.h"
#include "voice.h"

namespace velnora::synth {

// Karplus-Strong: a burst of noise circulates in a delay line one period long; an averaging filter in the
// loop takes the highs away first, as in a real string. A first-order all-pass tunes the fractional part
// of the period so high notes stay in tune. The pitch is the note's start pitch (strings do not slide).
std::vector<float> RenderString(const Patch& patch, const VoiceNote& note, double sampleRate) {
    const double period = sampleRate / note.startHz - 0.5;  // the averager delays half a sample
    const std::size_t whole = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.2)));
    const double fraction = period - static_cast<double>(whole);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    const double loss = std::pow(10.0, -3.0 / (patch.Param("decay") * note.startHz));

    // A softer pick is a darker burst.
    OnePoleLowPass pick(200.0 + 8000.0 * patch.Param("tone") * note.velocity, sampleRate);
    Random random(note.seed);
    std::vector<double> line(whole);
    for (double& sample : line) sample = pick.Process(random.Bipolar());

    // The loop's loss sets the decay; the envelope only adds the release when the gate closes.
    Envelope envelope(0.0, 0.0, std::min(note.gate, patch.Param("decay")), patch.Param("release"), sampleRate);
    std::vector<float> out(envelope.Length());
    double previous = 0, allpassIn = 0, allpassOut = 0;
    std::size_t position = 0;
    for (float& sample : out) {
        double current = line[position];
        double averaged = 0.5 * (current + previous);
        previous = current;
        allpassOut = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        line[position] = allpassOut * loss;
        position = (position + 1) % whole;
        sample = static_cast<float>(current * note.velocity) * envelope.Next();
    }
    return out;
}

}  // namespace velnora::synth
