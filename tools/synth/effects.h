#pragma once
#include "arrange.h"
#include "score.h"
#include "stereo.h"

namespace velnora::synth {

// Runs the reverb and the echo over their busses, adds them to the dry mix and removes the inaudible lows.
// For a loop every stage runs over the loop several times and keeps the last pass: its state at the start is
// the state the end left behind, so the loop's join is exactly what playing on would give.
Stereo ApplyEffects(const Busses& busses, const Score& score, double sampleRate);

}  // namespace velnora::synth
