#pragma once
#include <cstdint>
#include <vector>

#include "score.h"

namespace velnora::synth {

// What a voice needs to know about one note, in seconds and hertz.
struct VoiceNote {
    double startHz = 440;
    double endHz = 440;  // a slide reaches it when the gate closes
    double gate = 0.5;
    double velocity = 1;
    std::uint32_t seed = 1;
};

// Renders one note of the patch, mono, until it has died away; the caller pans and places it.
std::vector<float> RenderVoice(const Patch& patch, const VoiceNote& note, double sampleRate);

std::vector<float> RenderFm(const Patch& patch, const VoiceNote& note, double sampleRate);
std::vector<float> RenderString(const Patch& patch, const VoiceNote& note, double sampleRate);
std::vector<float> RenderPad(const Patch& patch, const VoiceNote& note, double sampleRate);
std::vector<float> RenderBass(const Patch& patch, const VoiceNote& note, double sampleRate);
std::vector<float> RenderKick(const Patch& patch, const VoiceNote& note, double sampleRate);
std::vector<float> RenderNoise(const Patch& patch, const VoiceNote& note, double sampleRate);
std::vector<float> RenderClap(const Patch& patch, const VoiceNote& note, double sampleRate);

// The frequency at time t of a note that slides exponentially from its start to its end pitch.
double SlideHz(const VoiceNote& note, double t);

}  // namespace velnora::synth
