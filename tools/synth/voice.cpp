/*
 * Picks the renderer that matches a patch's kind and computes the pitch of a sliding note over
 * time.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>

namespace velnora::synth {

std::vector<float> RenderVoice(const Patch& patch, const VoiceNote& note, double sampleRate) {
    switch (patch.kind) {
        case VoiceKind::Fm: return RenderFm(patch, note, sampleRate);
        case VoiceKind::String: return RenderString(patch, note, sampleRate);
        case VoiceKind::Pad: return RenderPad(patch, note, sampleRate);
        case VoiceKind::Bass: return RenderBass(patch, note, sampleRate);
        case VoiceKind::Kick: return RenderKick(patch, note, sampleRate);
        case VoiceKind::Noise: return RenderNoise(patch, note, sampleRate);
        case VoiceKind::Clap: return RenderClap(patch, note, sampleRate);
    }
    return {};
}

double SlideHz(const VoiceNote& note, double t) {
    // A gate of zero or less is caught here, before it can divide.
    if (note.startHz == note.endHz || note.gate <= 0) return note.startHz;
    double progress = std::clamp(t / note.gate, 0.0, 1.0);
    // Sliding from 220 to 880 Hz, half the gate gives 220 * 4^0.5 = 440 Hz; past the gate the
    // pitch stays at 880.
    return note.startHz * std::pow(note.endHz / note.startHz, progress);
}

}  // namespace velnora::synth
