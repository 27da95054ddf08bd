#pragma once
#include "stereo.h"

namespace velnora::synth {

// Loudness as broadcasters measure it: K-weighted power over 400 ms blocks that overlap by 75%.
struct Loudness {
    double integrated = -70;    // LUFS, gated (absolute -70, relative -10)
    double maxMomentary = -70;  // LUFS, the loudest 400 ms block
    double samplePeak = -100;   // dBFS
};

Loudness MeasureLoudness(const Stereo& audio, double sampleRate);

}  // namespace velnora::synth
