#include "loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "score_parser.h"
#include "synthesise.h"

namespace velnora::synth {
namespace {

constexpr double kRate = 44100;

Stereo Sine(double hz, double amplitude, double seconds) {
    Stereo audio(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        float value = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate));
        audio.left[i] = value;
        audio.right[i] = value;
    }
    return audio;
}

TEST(Loudness, ReadsTheReferenceTone) {
    // A 1 kHz tone in both channels reads its own level in dBFS as LUFS.
    Loudness tone = MeasureLoudness(Sine(1000, 0.1, 3), kRate);
    EXPECT_NEAR(tone.integrated, -20.0, 0.1);
    EXPECT_NEAR(tone.maxMomentary, -20.0, 0.1);
    EXPECT_NEAR(tone.samplePeak, -20.0, 0.01);
}

TEST(Loudness, GatesOutSilenceAndFarQuieterPassages) {
    // 3 s at -20, 3 s at -50, 3 s of silence: without the gates this would read about -25 LUFS.
    Stereo loud = Sine(1000, 0.1, 3);
    Stereo quiet = Sine(1000, 0.1 * std::pow(10.0, -30.0 / 20), 3);
    Stereo piece(3 * loud.Frames());
    std::copy(loud.left.begin(), loud.left.end(), piece.left.begin());
    std::copy(loud.right.begin(), loud.right.end(), piece.right.begin());
    std::copy(quiet.left.begin(), quiet.left.end(), piece.left.begin() + loud.Frames());
    std::copy(quiet.right.begin(), quiet.right.end(), piece.right.begin() + loud.Frames());
    EXPECT_NEAR(MeasureLoudness(piece, kRate).integrated, -20.0, 0.3);
}

TEST(Master, MeetsTheScoresLoudnessUnderItsCeiling) {
    const char* score = R"(tempo 120
bars 2
loop yes
loudness integrated -13
ceiling -1.5
instrument keys fm gain=2
instrument kick kick gain=3
track a keys
  [C4 E4 G4 C5]:2 [D4 F4 A4]:2 | [E4 G4 B4]:4 |
end
track b kick
  x:1 x:1 x:1 x:1 | x:1 x:1 x:1 x:1 |
end
)";
    Rendering rendering = Synthesise(ParseScore(score), kRate);
    Loudness measured = MeasureLoudness(rendering.audio, kRate);
    EXPECT_NEAR(measured.integrated, -13.0, 0.1);
    EXPECT_LE(measured.samplePeak, -1.5 + 1e-3);
    EXPECT_GT(rendering.report.limiter.largestDb, 0.0);  // the fixture is loud enough to need the limiter
}

}  // namespace
}  // namespace velnora::synth
