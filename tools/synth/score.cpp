/*
 * Works out a score's length and looks up its instruments by name.
 */
#include "score.h"

#include <algorithm>
#include <stdexcept>

namespace velnora::synth {

// A loop's length comes from its bars, even if the notes stop earlier; without notes a one-shot
// has length 0.
double Score::LengthInBeats() const {
    if (loop) return static_cast<double>(bars) * beatsPerBar;
    double end = 0;
    for (const Track& track : tracks)
        for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
    return end;
}

const Patch& Score::FindPatch(const std::string& name) const {
    for (const Patch& patch : patches)
        if (patch.name == name) return patch;
    throw std::out_of_range("no instrument named " + name);
}

}  // namespace velnora::synth
