/*
 * Mixes a score's notes into three stereo busses that share one frame count. RenderFrames fixes
 * that count, then Arrange walks the tracks and notes, has RenderVoice make a mono voice for each
 * note and hands it to Place, which pans it and adds it in. Because Place only adds, overlapping
 * notes sum.
 */
#include "arrange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pitch.h"
#include "voice.h"

namespace velnora::synth {

namespace {

struct PanGains {
    float left;
    float right;
};

// Equal power, so a sound keeps its loudness wherever it sits.
PanGains Pan(double pan) {
    // Pan -1..1 maps to an angle of 0..pi/2, so the squared gains sum to 1: pan 0 gives about
    // 0.707 on both sides, pan -1 gives left 1 and right 0.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

std::uint32_t Seed(std::size_t track, std::size_t note) {
    // Adding 1 keeps index 0 from multiplying to zero. The seed depends only on position in the
    // score, so repeated renders use the same seeds.
    std::uint32_t seed = static_cast<std::uint32_t>(track + 1) * 0x9e3779b9u;
    seed ^= static_cast<std::uint32_t>(note + 1) * 0x85ebca6bu;
    return seed ^ (seed >> 15);
}

void Place(const std::vector<float>& voice, std::size_t start, const Patch& patch, bool loop, Busses& busses) {
    const std::size_t frames = busses.dry.Frames();
    const PanGains pan = Pan(patch.Param("pan"));
    const float gain = static_cast<float>(patch.Param("gain"));
    const float toReverb = static_cast<float>(patch.Param("reverb"));
    const float toDelay = static_cast<float>(patch.Param("delay"));
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::size_t at = start + i;
        if (at >= frames) {
            if (!loop) return;
            // The remainder also covers a voice longer than the whole loop: with 100 frames,
            // position 215 lands on 15.
            at %= frames;
        }
        float left = voice[i] * gain * pan.left;
        float right = voice[i] * gain * pan.right;
        busses.dry.left[at] += left;
        busses.dry.right[at] += right;
        // The sends are taken after gain and pan, so turning a patch down also quietens its reverb
        // and echo.
        busses.reverb.left[at] += left * toReverb;
        busses.reverb.right[at] += right * toReverb;
        busses.delay.left[at] += left * toDelay;
        busses.delay.right[at] += right * toDelay;
    }
}

}  // namespace

std::size_t RenderFrames(const Score& score, double sampleRate) {
    // A loop gets no tail because Place wraps what rings past the end.
    double seconds = score.LengthInBeats() * score.SecondsPerBeat() + (score.loop ? 0.0 : score.tail);
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

Busses Arrange(const Score& score, double sampleRate) {
    const std::size_t frames = RenderFrames(score, sampleRate);
    Busses busses{Stereo(frames), Stereo(frames), Stereo(frames)};
    const double secondsPerBeat = score.SecondsPerBeat();
    for (std::size_t t = 0; t < score.tracks.size(); ++t) {
        const Track& track = score.tracks[t];
        const Patch& patch = score.FindPatch(track.patch);
        for (std::size_t n = 0; n < track.notes.size(); ++n) {
            const Note& note = track.notes[n];
            VoiceNote voice{MidiToHz(note.pitch), MidiToHz(note.glideTo), note.length * secondsPerBeat,
                            note.velocity, Seed(t, n)};
            // Computed from the note's own beat, not accumulated, so rounding errors do not build
            // up along the track.
            std::size_t start = static_cast<std::size_t>(std::llround(note.start * secondsPerBeat * sampleRate));
            Place(RenderVoice(patch, voice, sampleRate), start, patch, score.loop, busses);
        }
    }
    return busses;
}

}  // namespace velnora::synth
