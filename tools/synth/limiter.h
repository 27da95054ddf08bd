#pragma once
#include "stereo.h"

namespace velnora::synth {

// A look-ahead peak limiter working on the whole piece at once: the gain starts to fall a few
// milliseconds before a peak and reaches, at the peak, exactly what keeps it under the ceiling; it
// recovers slowly afterwards. A periodic signal is treated as a ring, so a loop's end sees its start.
struct LimiterReport {
    double largestDb = 0;  // the deepest gain reduction, 0 when nothing was touched
    double busyShare = 0;  // the share of frames turned down by more than 1 dB: a sign of an overloud mix
};
LimiterReport Limit(Stereo& audio, double ceilingDb, double sampleRate, bool periodic);

}  // namespace velnora::synth
