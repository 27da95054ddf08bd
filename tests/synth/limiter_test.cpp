#include "limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velnora::synth {
namespace {

constexpr double kRate = 44100;

// A quiet 440 Hz tone with loud bursts placed where the case wants them.
Stereo ToneWithBursts(std::size_t frames, std::initializer_list<std::size_t> bursts) {
    Stereo audio(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float tone = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / kRate));
        audio.left[i] = tone;
        audio.right[i] = -tone;
    }
    for (std::size_t at : bursts)
        for (std::size_t i = at; i < std::min(frames, at + 40); ++i) audio.left[i] = 1.8f * (i % 2 ? 1.0f : -1.0f);
    return audio;
}

float Peak(const Stereo& audio) {
    float peak = 0;
    for (std::size_t i = 0; i < audio.Frames(); ++i)
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    return peak;
}

struct Case {
    const char* what;
    bool periodic;
    std::size_t burst;
};

TEST(Limiter, KeepsEveryPeakUnderTheCeiling) {
    const std::size_t frames = 2 * static_cast<std::size_t>(kRate);
    const Case cases[] = {
        {"burst in the middle", false, frames / 2},
        {"burst at the very start", false, 0},
        {"burst running to the last frame", false, frames - 20},
        {"loop: burst at the start", true, 0},
        {"loop: burst at the end", true, frames - 20},
    };
    const double ceilingDb = -3;
    const float ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stereo audio = ToneWithBursts(frames, {c.burst});
        LimiterReport report = Limit(audio, ceilingDb, kRate, c.periodic);
        EXPECT_LE(Peak(audio), ceiling * 1.0001f);
        EXPECT_GT(report.largestDb, 8.0);  // 1.8 brought down to 0.71
    }
}

TEST(Limiter, LeavesQuietMaterialAndRecoversAfterAPeak) {
    const std::size_t frames = 2 * static_cast<std::size_t>(kRate);
    Stereo quiet = ToneWithBursts(frames, {});
    Stereo untouched = quiet;
    EXPECT_EQ(Limit(untouched, -3, kRate, false).largestDb, 0.0);
    EXPECT_EQ(untouched.left, quiet.left);

    Stereo loud = ToneWithBursts(frames, {1000});
    Limit(loud, -3, kRate, false);
    // A second after the burst the tone is back at its own level, not turned down with it.
    const std::size_t later = 1000 + static_cast<std::size_t>(kRate);
    for (std::size_t i = later; i < later + 200; ++i) EXPECT_NEAR(loud.right[i], quiet.right[i], 1e-3f);
}

TEST(Limiter, LoopStartsTurnedDownWhenItsEndIsLimited) {
    // The limiter's recovery after a burst at the loop's end carries over into the start, as playing on would.
    const std::size_t frames = static_cast<std::size_t>(kRate);
    Stereo ring = ToneWithBursts(frames, {frames - 40});
    Stereo line = ring;
    Limit(ring, -3, kRate, true);
    Limit(line, -3, kRate, false);
    EXPECT_LT(std::abs(ring.right[10]), std::abs(line.right[10]) * 0.9f);
}

}  // namespace
}  // namespace velnora::synth
