#pragma once
#include <optional>
#include <string_view>

namespace velnora::synth {

// "C4" is middle C (MIDI 60), "A4" is 440 Hz; accidentals are '#' and 'b', repeatable.
std::optional<int> ParsePitch(std::string_view text);
double MidiToHz(double midi);

}  // namespace velnora::synth
