/*
 * Checks that note names parse to MIDI numbers, that bad names give nullopt, and that MIDI numbers
 * convert to hertz.
 */
#include "pitch.h"

#include <gtest/gtest.h>

namespace velnora::synth {
namespace {

TEST(Pitch, NamesMapToMidiNumbers) {
    // The octave belongs to the letter before its accidental is applied: Cb4 is 60 - 1 = 59, and
    // B#3 is 59 + 1 = 60.
    const std::pair<const char*, int> cases[] = {
        {"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"Cb4", 59}, {"B#3", 60}, {"D##2", 40}, {"c-1", 0}, {"G9", 127},
    };
    for (const auto& [name, midi] : cases) EXPECT_EQ(ParsePitch(name), midi) << name;
}

TEST(Pitch, RejectsWhatIsNotAPitch) {
    // The last two are well formed but out of range: G#9 would be 128 and Cb-1 would be -1.
    for (const char* name : {"", "H4", "C", "C#", "4", "C4x", "G#9", "Cb-1"}) EXPECT_EQ(ParsePitch(name), std::nullopt) << name;
}

TEST(Pitch, ConcertATuning) {
    EXPECT_DOUBLE_EQ(MidiToHz(69), 440.0);
    EXPECT_NEAR(MidiToHz(60), 261.6256, 1e-4);
}

}  // namespace
}  // namespace velnora::synth
