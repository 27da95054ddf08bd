/*
 * Parses small scores held in strings and checks the Score that comes out, or the ScoreError that
 * is thrown. One shared score covers the header, the instruments and the placing of notes in
 * beats, and a one-line score covers a piece without a loop. The malformed scores run as a
 * parameterised suite, where each case gives its text, the line to be blamed and a piece of the
 * expected message.
 */
#include "score_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velnora::synth {
namespace {

// Both tracks fill exactly 2 bars of 3 beats. The tests below rely on these positions, so a change
// to a note here also changes the expected table.
constexpr const char* kTiny = R"(# a comment line
title   Tiny tune
tempo   90
key     F# minor   # a comment after a sharp
meter   3/4
bars    2
loop    yes
loudness momentary -16
ceiling -1.5
reverb  size=0.5
delay   beats=3/2 feedback=0.2

instrument keys fm ratio=2 gain=0.4
instrument bass bass

pattern lift
  C#5:1/2 E5:1/2@0.5
end

track melody keys
  F#4:1 r:1/2 G#4>A4:1/2 [A4 C#5]:1 |
  play lift x2
  B4:1 |
end
track low bass
  F#2:3 | C#3:3 |
end
)";

TEST(ScoreParser, ReadsHeaderInstrumentsAndSettings) {
    Score score = ParseScore(kTiny);
    EXPECT_EQ(score.title, "Tiny tune");
    EXPECT_EQ(score.key, "F# minor");
    EXPECT_DOUBLE_EQ(score.tempo, 90);
    EXPECT_EQ(score.beatsPerBar, 3);
    EXPECT_TRUE(score.loop);
    // The length comes from the header: 2 bars of 3 beats.
    EXPECT_DOUBLE_EQ(score.LengthInBeats(), 6);
    EXPECT_EQ(score.loudnessMode, LoudnessMode::Momentary);
    EXPECT_DOUBLE_EQ(score.loudness, -16);
    EXPECT_DOUBLE_EQ(score.reverb.Param("size"), 0.5);
    EXPECT_DOUBLE_EQ(score.reverb.Param("damping"), 0.4);  // a default
    EXPECT_DOUBLE_EQ(score.delay.Param("beats"), 1.5);
    const Patch& keys = score.FindPatch("keys");
    EXPECT_EQ(keys.kind, VoiceKind::Fm);
    EXPECT_DOUBLE_EQ(keys.Param("ratio"), 2);
    EXPECT_DOUBLE_EQ(keys.Param("gain"), 0.4);
    EXPECT_DOUBLE_EQ(keys.Param("decay"), 1.5);  // a default
}

TEST(ScoreParser, PlacesNotesRestsChordsSlidesAndPatterns) {
    Score score = ParseScore(kTiny);
    ASSERT_EQ(score.tracks.size(), 2u);
    struct Expected {
        double start, length, pitch, glideTo, velocity;
    };
    // Worked through: the rest fills beats 1 to 1.5, so the slide starts at 1.5 and the chord at
    // 2, its two notes sharing one start. The first bar ends at beat 3, where the pattern begins;
    // it lasts 1 beat, so its second pass starts at 4 and B4 falls on 5. A note that does not
    // slide has glideTo equal to its pitch.
    const Expected melody[] = {
        {0.0, 1.0, 66, 66, 1},  {1.5, 0.5, 68, 69, 1},  {2.0, 1.0, 69, 69, 1}, {2.0, 1.0, 73, 73, 1},
        {3.0, 0.5, 73, 73, 1},  {3.5, 0.5, 76, 76, 0.5}, {4.0, 0.5, 73, 73, 1}, {4.5, 0.5, 76, 76, 0.5},
        {5.0, 1.0, 71, 71, 1},
    };
    const std::vector<Note>& notes = score.tracks[0].notes;
    // This must be an assertion, because the loop indexes melody by the size of notes.
    ASSERT_EQ(notes.size(), std::size(melody));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        EXPECT_DOUBLE_EQ(notes[i].start, melody[i].start);
        EXPECT_DOUBLE_EQ(notes[i].length, melody[i].length);
        EXPECT_DOUBLE_EQ(notes[i].pitch, melody[i].pitch);
        EXPECT_DOUBLE_EQ(notes[i].glideTo, melody[i].glideTo);
        EXPECT_DOUBLE_EQ(notes[i].velocity, melody[i].velocity);
    }
    EXPECT_EQ(score.tracks[1].patch, "bass");
    EXPECT_DOUBLE_EQ(score.tracks[1].notes[1].start, 3);
}

TEST(ScoreParser, OneShotLastsUntilItsLastNote) {
    Score score = ParseScore("tempo 60\ninstrument t fm\ntrack a t\n  C5:1/4 r:1 E5:1/2\nend\n");
    EXPECT_FALSE(score.loop);
    // Without 'bars' the length is the end of the last note: 0.25 + 1 + 0.5 = 1.75 beats.
    EXPECT_DOUBLE_EQ(score.LengthInBeats(), 1.75);
}

struct Malformed {
    const char* what;
    std::string text;
    // Counted from 1 over the whole text, including the lines of kHead where a case uses it.
    int line;
    const char* says;
};

// GoogleTest finds this function by argument lookup and prints the case by its label.
void PrintTo(const Malformed& c, std::ostream* out) { *out << c.what; }

class ScoreParserErrors : public testing::TestWithParam<Malformed> {};

TEST_P(ScoreParserErrors, NameTheLineAndTheProblem) {
    const Malformed& c = GetParam();
    try {
        ParseScore(c.text);
        FAIL() << "no error for " << c.what;
    } catch (const ScoreError& error) {
        EXPECT_EQ(error.Line(), c.line) << error.what();
        std::string message = error.what();
        // Finding the prefix at position 0 means that the message starts with the line number, not
        // merely contains it.
        EXPECT_EQ(message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

const std::string kHead = "tempo 100\ninstrument keys fm\n";  // two lines

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreParserErrors,
    testing::Values(
        Malformed{"unknown word", "tempo 100\nswing 60\n", 2, "unknown word 'swing'"},
        Malformed{"tempo not a number", "tempo fast\n", 1, "tempo needs a number"},
        Malformed{"unknown kind", "instrument x organ\n", 1, "unknown instrument kind 'organ'"},
        Malformed{"unknown setting", "instrument x fm idx=2\n", 1, "has no setting 'idx'"},
        Malformed{"note without length", kHead + "track a keys\n  C4:1 D4\nend\n", 4, "needs a length"},
        Malformed{"not a pitch", kHead + "track a keys\n  H4:1\nend\n", 4, "'H4' is not a pitch"},
        Malformed{"bad length", kHead + "track a keys\n  C4:0\nend\n", 4, "not a length in beats"},
        Malformed{"bar line inside a bar", kHead + "track a keys\n  C4:4 |\n  C4:3 |\nend\n", 5, "bar line at beat 7"},
        Malformed{"bar line misplaced by a pattern", kHead + "pattern p\n  C4:2 |\nend\ntrack a keys\n  C4:1\n  play p\nend\n",
                  4, "bar line at beat 3"},
        Malformed{"undefined instrument", kHead + "track a piano\nend\n", 3, "no instrument named 'piano'"},
        Malformed{"undefined pattern", kHead + "track a keys\n  play verse\nend\n", 4, "no pattern named 'verse'"},
        Malformed{"bad repeat", kHead + "pattern p\n  C4:1\nend\ntrack a keys\n  play p twice\nend\n", 7,
                  "repeat count"},
        Malformed{"missing end", kHead + "track a keys\n  C4:1\n", 3, "has no 'end'"},
        Malformed{"loop too long", "bars 1\nloop yes\n" + kHead + "track a keys\n  C4:2 D4:2\n  E4:1\nend\n", 7,
                  "runs past the loop's 1 bars"},
        Malformed{"loop without bars", "loop yes\n" + kHead + "track a keys\n  C4:1\nend\n", 6, "needs 'bars'"},
        Malformed{"no tracks", kHead, 2, "no track"}),
    [](const testing::TestParamInfo<Malformed>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the spaces of
        // the label are replaced. Labels must stay distinct after that.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace velnora::synth
