#pragma once
#include <map>
#include <string>
#include <vector>

namespace velnora::synth {

enum class VoiceKind { Fm, String, Pad, Bass, Kick, Noise, Clap };

// A named sound: its kind and the numeric settings the score gave (defaults filled in by the parser).
struct Patch {
    std::string name;
    VoiceKind kind = VoiceKind::Fm;
    std::map<std::string, double> params;

    double Param(const std::string& key) const { return params.at(key); }
};

// One sounding event. Times are in beats from the start of the piece; pitches are MIDI note numbers
// (fractional values are allowed so that glides can be expressed in the same unit).
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 69;
    double glideTo = 69;  // equal to pitch when the note does not slide
    double velocity = 1;
    int line = 0;  // where the score wrote it, for messages
};

struct Track {
    std::string name;
    std::string patch;
    std::vector<Note> notes;
};

enum class LoudnessMode { Integrated, Momentary };

struct EffectSettings {
    std::map<std::string, double> params;
    double Param(const std::string& key) const { return params.at(key); }
};

struct Score {
    std::string title;
    std::string key;
    double tempo = 120;  // beats per minute
    int beatsPerBar = 4;
    int beatUnit = 4;
    int bars = 0;  // the loop's length; 0 for a one-shot sound
    bool loop = false;
    double tail = 0.5;  // seconds rendered after the last note of a one-shot sound
    LoudnessMode loudnessMode = LoudnessMode::Integrated;
    double loudness = -14;  // LUFS
    double ceiling = -1.5;  // dBFS
    EffectSettings reverb;
    EffectSettings delay;
    std::vector<Patch> patches;
    std::vector<Track> tracks;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double LengthInBeats() const;
    const Patch& FindPatch(const std::string& name) const;
};

}  // namespace velnora::synth
