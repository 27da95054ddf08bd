#pragma once
#include "master.h"
#include "score.h"
#include "stereo.h"

namespace velnora::synth {

inline constexpr int kSampleRate = 44100;

struct Rendering {
    Stereo audio;
    MasterReport report;
};

// The whole chain: notes, effects, loudness and limiter.
Rendering Synthesise(const Score& score, double sampleRate = kSampleRate);

}  // namespace velnora::synth
