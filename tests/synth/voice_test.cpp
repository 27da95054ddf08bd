/*
 * Renders single notes through RenderVoice and measures the samples. Tuning is checked by
 * estimating the pitch from the signal's own repetition and allowing under 3 cents of error. The
 * other tests check the pitch curve of a slide, and that each kind of voice starts and ends close
 * to silence compared with its peak.
 */
#include "voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "patch_params.h"
#include "pitch.h"

namespace velnora::synth {
namespace {

constexpr double kRate = 44100;

// The period that best repeats the signal near the expected one (autocorrelation, refined between lags).
double EstimateHz(const std::vector<float>& x, double expectedHz) {
    // The first 50 ms are skipped to keep the attack out of the measurement; the next 150 ms are
    // compared with a delayed copy.
    const std::size_t begin = static_cast<std::size_t>(0.05 * kRate);
    const std::size_t length = static_cast<std::size_t>(0.15 * kRate);
    auto correlation = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = begin; i < begin + length; ++i) sum += double(x[i]) * x[i + lag];
        return sum;
    };
    const double period = kRate / expectedHz;
    std::size_t best = 0;
    double bestValue = -1e300;
    // The search stays within 10 percent of the expected period, so a multiple of the period
    // cannot win. The extra lag makes up for the cast rounding down.
    for (auto lag = static_cast<std::size_t>(period * 0.9); lag <= static_cast<std::size_t>(period * 1.1) + 1; ++lag)
        if (double value = correlation(lag); value > bestValue) {
            bestValue = value;
            best = lag;
        }
    double before = correlation(best - 1), after = correlation(best + 1);
    // Fits a parabola through the best lag and its two neighbours and takes its top. Whole lags
    // are too coarse: at A5, 880 Hz, the period is about 50.1 samples, and one sample more or less
    // is some 34 cents.
    double shift = 0.5 * (before - after) / (before - 2 * bestValue + after);
    return kRate / (static_cast<double>(best) + shift);
}

Patch Make(VoiceKind kind) { return {"test", kind, DefaultParams(kind)}; }

TEST(Voice, PitchedVoicesPlayInTune) {
    struct Case {
        VoiceKind kind;
        const char* pitch;
    };
    // High string notes have periods far from whole samples: the fractional tuning must hold them.
    const Case cases[] = {
        {VoiceKind::Fm, "A4"},      {VoiceKind::Fm, "C6"},     {VoiceKind::String, "A5"}, {VoiceKind::String, "E6"},
        {VoiceKind::String, "D3"},  {VoiceKind::Pad, "C5"},    {VoiceKind::Bass, "F2"},   {VoiceKind::Bass, "A2"},
    };
    for (const Case& c : cases) {
        const double hz = MidiToHz(*ParsePitch(c.pitch));
        SCOPED_TRACE(std::string(c.pitch) + " on kind " + std::to_string(static_cast<int>(c.kind)));
        std::vector<float> voice = RenderVoice(Make(c.kind), {hz, hz, 1.0, 1.0, 7}, kRate);
        // The correlation reads beyond its window by the longest lag. For F2, the lowest note
        // here, that is about 2205 + 6615 + 557 = 9377 samples, within the 11025 required.
        ASSERT_GT(voice.size(), static_cast<std::size_t>(0.25 * kRate));
        double cents = 1200 * std::log2(EstimateHz(voice, hz) / hz);
        EXPECT_LT(std::abs(cents), 3.0);
    }
}

TEST(Voice, SlideEndsOnItsTargetPitch) {
    const double from = MidiToHz(79), to = MidiToHz(67);  // G5 down to G4
    VoiceNote note{from, to, 0.2, 1.0, 1};
    EXPECT_DOUBLE_EQ(SlideHz(note, 0.0), from);
    // Halfway through the 0.2 s slide the frequency is the geometric mean of both ends, which is 6
    // of the 12 semitones.
    EXPECT_NEAR(SlideHz(note, 0.1), std::sqrt(from * to), 1e-9);  // halfway in pitch, not in hertz
    // Past the end of the note the target pitch holds.
    EXPECT_DOUBLE_EQ(SlideHz(note, 0.5), to);
}

TEST(Voice, EveryVoiceDiesAwayAndStartsWithoutAClick) {
    for (VoiceKind kind : {VoiceKind::Fm, VoiceKind::String, VoiceKind::Pad, VoiceKind::Bass, VoiceKind::Kick,
                           VoiceKind::Noise, VoiceKind::Clap}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::vector<float> voice = RenderVoice(Make(kind), {440, 440, 0.3, 1.0, 3}, kRate);
        ASSERT_FALSE(voice.empty());
        float peak = 0;
        for (float sample : voice) peak = std::max(peak, std::abs(sample));
        // The limits are relative to each voice's own peak, so a change of gain does not affect
        // them.
        EXPECT_LT(std::abs(voice.front()), 0.05f * peak);
        EXPECT_LT(std::abs(voice.back()), 0.01f * peak);  // rendered until it is 40 dB down or more
    }
}

}  // namespace
}  // namespace velnora::synth
