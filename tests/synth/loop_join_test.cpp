#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "arrange.h"
#include "effects.h"
#include "score_parser.h"
#include "synthesise.h"

namespace velnora::synth {
namespace {

constexpr double kRate = 44100;

// Two bars whose last notes ring on past the end, through a long reverb and an echo: a loop cut
// naively would jump from that ringing straight to the silence before the first note. The voices have no
// noise in them, so every period of the longer piece is the same.
std::string RingingLoop(int times) {
    return "tempo 120\nbars " + std::to_string(2 * times) + R"(
loop yes
reverb size=0.9 level=0.8
delay beats=3/4 feedback=0.5 level=0.5
instrument pad fm ratio=1 attack=0.2 decay=0 release=1.5 reverb=0.6 delay=0.3
instrument pluck fm ratio=3.5 decay=3 release=2 reverb=0.5 delay=0.4
pattern tune
  C5:1 E5:1 G5:2 | A4:2 [C5 E5 A5]:2 |
end
pattern chords
  [C4 G4]:4 | [A3 E4]:4 |
end
track melody pluck
  play tune x)" + std::to_string(times) + R"(
end
track chords pad
  play chords x)" + std::to_string(times) + R"(
end
)";
}

TEST(LoopJoin, LoopIsOnePeriodOfThePiecePlayedOn) {
    Score onceScore = ParseScore(RingingLoop(1));
    Stereo once = ApplyEffects(Arrange(onceScore, kRate), onceScore, kRate);
    Score twiceScore = ParseScore(RingingLoop(2));
    Stereo twice = ApplyEffects(Arrange(twiceScore, kRate), twiceScore, kRate);
    const std::size_t frames = once.Frames();
    ASSERT_EQ(twice.Frames(), 2 * frames);
    // The second period of the longer piece follows the first with no join at all; the loop must match it,
    // its opening included (that is where the tails of its own end have to sound).
    float largest = 0, worst = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        largest = std::max(largest, std::abs(twice.left[frames + i]));
        worst = std::max({worst, std::abs(once.left[i] - twice.left[frames + i]),
                          std::abs(once.right[i] - twice.right[frames + i])});
    }
    EXPECT_GT(std::abs(once.left[0]), 0.01f);  // the tails do sound at the start
    EXPECT_LT(worst, largest * 1e-4f);
}

TEST(LoopJoin, RenderedLoopJoinsWithoutAStep) {
    Rendering rendering = Synthesise(ParseScore(RingingLoop(1)), kRate);
    const std::vector<float>* channels[] = {&rendering.audio.left, &rendering.audio.right};
    const std::size_t window = static_cast<std::size_t>(0.005 * kRate);
    for (const std::vector<float>* channel : channels) {
        const std::vector<float>& x = *channel;
        const std::size_t n = x.size();
        float neighbours = 0;
        for (std::size_t i = 1; i < window; ++i)
            neighbours = std::max({neighbours, std::abs(x[i] - x[i - 1]), std::abs(x[n - i] - x[n - i - 1])});
        EXPECT_GT(neighbours, 0.0f);
        EXPECT_LE(std::abs(x[0] - x[n - 1]), neighbours);
    }
}

}  // namespace
}  // namespace velnora::synth
