#pragma once
#include "score.h"
#include "stereo.h"

namespace velnora::synth {

// The three busses the notes are mixed into: heard directly, and sent to the reverb and to the echo.
struct Busses {
    Stereo dry;
    Stereo reverb;
    Stereo delay;
};

// The number of frames the score renders to: exactly one loop, or the notes and the tail.
std::size_t RenderFrames(const Score& score, double sampleRate);

// Renders every note into the busses. In a loop, whatever sounds past the end carries on from the start,
// so the first bar already holds the tails of the last.
Busses Arrange(const Score& score, double sampleRate);

}  // namespace velnora::synth
