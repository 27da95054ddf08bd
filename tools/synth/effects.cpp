#include "effects.h"

#include <cmath>

#include "echo.h"
#include "filters.h"
#include "reverb.h"

namespace velnora::synth {

namespace {

// Longer than any tail the reverb or the echo can have: after this the state no longer remembers silence.
constexpr double kSettleSeconds = 12.0;

// A loop's passes before the one that is kept: enough to settle even when the loop is shorter than a tail.
int SettlingPasses(const Stereo& in, bool loop, double sampleRate) {
    if (!loop || in.Frames() == 0) return 0;
    return static_cast<int>(std::ceil(kSettleSeconds * sampleRate / static_cast<double>(in.Frames())));
}

template <typename Processor>
Stereo Run(const Stereo& in, Processor& processor, bool loop, double sampleRate) {
    Stereo out(in.Frames());
    for (int pass = SettlingPasses(in, loop, sampleRate); pass >= 0; --pass)
        for (std::size_t i = 0; i < in.Frames(); ++i)
            processor.Process(in.left[i], in.right[i], out.left[i], out.right[i]);
    return out;
}

// Nothing below 40 Hz reaches a listener on a phone; it would only take headroom.
class LowCut {
public:
    explicit LowCut(double sampleRate)
        : left_(Biquad::HighPass(40.0, 0.707, sampleRate)), right_(Biquad::HighPass(40.0, 0.707, sampleRate)) {}
    void Process(float inLeft, float inRight, float& outLeft, float& outRight) {
        outLeft = left_.Process(inLeft);
        outRight = right_.Process(inRight);
    }

private:
    Biquad left_, right_;
};

void Add(Stereo& into, const Stereo& from) {
    for (std::size_t i = 0; i < into.Frames(); ++i) {
        into.left[i] += from.left[i];
        into.right[i] += from.right[i];
    }
}

}  // namespace

Stereo ApplyEffects(const Busses& busses, const Score& score, double sampleRate) {
    Reverb reverb(score.reverb.Param("size"), score.reverb.Param("damping"), score.reverb.Param("level"),
                  sampleRate);
    Echo echo(score.delay.Param("beats") * score.SecondsPerBeat(), score.delay.Param("feedback"),
              score.delay.Param("tone"), score.delay.Param("level"), sampleRate);
    Stereo mix = busses.dry;
    Add(mix, Run(busses.reverb, reverb, score.loop, sampleRate));
    Add(mix, Run(busses.delay, echo, score.loop, sampleRate));
    LowCut lowCut(sampleRate);
    return Run(mix, lowCut, score.loop, sampleRate);
}

}  // namespace velnora::synth
