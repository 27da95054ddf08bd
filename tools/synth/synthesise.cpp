/*
 * Masters the audio only after the notes are arranged and the effects applied, and returns it with
 * the mastering report.
 */
#include "synthesise.h"

#include "arrange.h"
#include "effects.h"

namespace velnora::synth {

Rendering Synthesise(const Score& score, double sampleRate) {
    Rendering rendering{ApplyEffects(Arrange(score, sampleRate), score, sampleRate), {}};
    rendering.report = Master(rendering.audio, score, sampleRate);
    return rendering;
}

}  // namespace velnora::synth
