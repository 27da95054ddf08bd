/*
 * Turns written note names into MIDI numbers, and MIDI numbers into equal-tempered frequencies.
 */
#include "pitch.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace velnora::synth {

namespace {

std::optional<int> LetterSemitone(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<int> ParsePitch(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<int> semitone = LetterSemitone(text[0]);
    if (!semitone) return std::nullopt;
    std::size_t i = 1;
    // Accidentals may leave the range 0 to 11: Cb4 has semitone -1 and becomes 59, the same as B3.
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) *semitone += text[i] == '#' ? 1 : -1;
    int octave = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data() + i, end, octave);
    // The octave must use up the rest of the text, so "C" and "C4x" both fail. Negative octaves
    // are read: "C-1" gives 0, the lowest note.
    if (error != std::errc() || ptr != end || i == text.size()) return std::nullopt;
    int midi = 12 * (octave + 1) + *semitone;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

// Twelve steps double the frequency, so 81 gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace velnora::synth
