#pragma once
#include "stereo.h"

namespace velnora::synth {

// A look-ahead peak limiter working on the whole piece at once: the gain starts to fall a few
// milliseconds before a peak and reaches, at the peak, exactly what keeps it under the ceiling; it
// recovers slowly afterwards. A periodic signal is treated as a ring, so a loop's end sees its start.
// Returns the largest gain reduction in dB (0 when nothing was touched).
double Limit(Stereo& audio, double ceilingDb, double sampleRate, bool periodic);

}  // namespace velnora::synth
