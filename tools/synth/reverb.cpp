/*
 * Produces a stereo reverb tail, one pair of samples at a time. The constructor sizes the delay
 * lines for the sample rate; Process then runs each side through its own high-pass, pre-delay,
 * parallel combs and all-pass chain. The history lives in those lines and filters, so samples must
 * arrive in order.
 */
#include "reverb.h"

#include <array>
#include <cmath>

namespace velnora::synth {

namespace {

// Delay times in milliseconds, chosen so no two share a small common factor (no ringing pile-ups).
constexpr std::array<double, 8> kCombMs{25.31, 26.93, 28.97, 30.71, 32.29, 33.83, 35.33, 36.73};
constexpr std::array<double, 4> kAllpassMs{12.61, 9.97, 7.73, 5.09};
// Lengthens the right side's combs and all-passes, but not its pre-delay, by about 25 samples at
// 48 kHz.
constexpr double kSpreadMs = 0.53;
constexpr double kPreDelayMs = 14.0;

std::size_t Samples(double ms, double sampleRate) {
    return static_cast<std::size_t>(std::lround(ms * 0.001 * sampleRate));
}

}  // namespace

// A size of 0.8 gives a feedback of 0.924, and 1 gives 0.98; at 1 or more the combs would no
// longer decay. level is divided by eight because that many combs are summed.
Reverb::Reverb(double size, double damping, double level, double sampleRate)
    // Below 180 Hz a reverb only muddies the bass.
    : lowCutLeft_(Biquad::HighPass(180.0, 0.707, sampleRate)),
      lowCutRight_(Biquad::HighPass(180.0, 0.707, sampleRate)),
      feedback_(static_cast<float>(0.7 + 0.28 * size)),
      damping_(static_cast<float>(damping)),
      level_(static_cast<float>(level / kCombMs.size())) {
    for (Side* side : {&left_, &right_}) {
        double spread = side == &right_ ? kSpreadMs : 0.0;
        side->preDelay.assign(Samples(kPreDelayMs, sampleRate), 0.0f);
        for (double ms : kCombMs) side->combs.push_back({std::vector<float>(Samples(ms + spread, sampleRate))});
        for (double ms : kAllpassMs) side->allpasses.push_back({std::vector<float>(Samples(ms + spread, sampleRate))});
    }
}

float Reverb::ProcessSide(Side& side, Biquad& lowCut, float in) {
    // Reading the slot before overwriting it delays the input by the whole line.
    float delayed = side.preDelay[side.prePosition];
    side.preDelay[side.prePosition] = lowCut.Process(in);
    side.prePosition = (side.prePosition + 1) % side.preDelay.size();

    float sum = 0;
    for (Comb& comb : side.combs) {
        float out = comb.line[comb.position];
        // A low-pass inside the loop: damping 0 passes out unchanged, while higher values make the
        // treble fade sooner.
        comb.memory = out + damping_ * (comb.memory - out);
        comb.line[comb.position] = delayed + feedback_ * comb.memory;
        comb.position = (comb.position + 1) % comb.line.size();
        sum += out;
    }
    for (Allpass& allpass : side.allpasses) {
        float buffered = allpass.line[allpass.position];
        // The line must take sum before it is replaced below.
        allpass.line[allpass.position] = sum + 0.5f * buffered;
        allpass.position = (allpass.position + 1) % allpass.line.size();
        sum = buffered - sum;
    }
    return sum;
}

// The outputs hold the reverb alone, without the dry input.
void Reverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    outLeft = level_ * ProcessSide(left_, lowCutLeft_, inLeft);
    outRight = level_ * ProcessSide(right_, lowCutRight_, inRight);
}

}  // namespace velnora::synth
