#pragma once
#include "limiter.h"
#include "loudness.h"
#include "score.h"
#include "stereo.h"

namespace velnora::synth {

struct MasterReport {
    double gainDb = 0;
    LimiterReport limiter;
    Loudness loudness;
};

// Brings the mix to the score's loudness with its peaks under the ceiling. The limiter lowers the loudness
// a little, so the gain is corrected and the limiter run again until both hold.
MasterReport Master(Stereo& audio, const Score& score, double sampleRate);

}  // namespace velnora::synth
