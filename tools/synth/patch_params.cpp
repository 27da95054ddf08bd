/*
 * Holds the built-in setting names and defaults that a score is checked against. ParseVoiceKind
 * turns a word into a kind, DefaultParams gives the settings of that kind, and two more functions
 * do the same for the reverb and the echo. The maps are built once, on first use, and handed out
 * by const reference, so a caller copies one before changing it.
 */
#include "patch_params.h"

#include <array>
#include <utility>

namespace velnora::synth {

namespace {

// The order must match the enumerators of VoiceKind, because DefaultParams fills its table in this
// order and indexes it by enumerator value. A new kind needs an entry at the matching place and a
// case in MakeDefaults.
constexpr std::array<std::pair<std::string_view, VoiceKind>, 7> kKinds{{
    {"fm", VoiceKind::Fm},
    {"string", VoiceKind::String},
    {"pad", VoiceKind::Pad},
    {"bass", VoiceKind::Bass},
    {"kick", VoiceKind::Kick},
    {"noise", VoiceKind::Noise},
    {"clap", VoiceKind::Clap},
}};

// Level, stereo position and the two effect sends: shared by every kind.
std::map<std::string, double> WithMixParams(std::map<std::string, double> params) {
    // insert leaves existing keys alone, so a kind that lists its own gain or pan keeps it.
    params.insert({{"gain", 0.5}, {"pan", 0.0}, {"reverb", 0.2}, {"delay", 0.0}});
    return params;
}

std::map<std::string, double> MakeDefaults(VoiceKind kind) {
    switch (kind) {
        case VoiceKind::Fm:
            return WithMixParams({{"ratio", 1.0}, {"index", 1.5}, {"bright", 0.3}, {"attack", 0.004},
                                  {"decay", 1.5}, {"release", 0.3}, {"detune", 0.0}});
        case VoiceKind::String:
            return WithMixParams({{"decay", 2.0}, {"tone", 0.5}, {"release", 0.15}});
        case VoiceKind::Pad:
            return WithMixParams({{"detune", 8.0}, {"cutoff", 1800.0}, {"attack", 0.6}, {"release", 1.2}});
        case VoiceKind::Bass:
            return WithMixParams({{"drive", 1.5}, {"attack", 0.008}, {"decay", 1.2}, {"release", 0.12},
                                  {"cutoff", 1200.0}});
        case VoiceKind::Kick:
            return WithMixParams({{"sweep", 160.0}, {"pitch", 60.0}, {"decay", 0.35}, {"click", 0.2}});
        case VoiceKind::Noise:
            return WithMixParams({{"tone", 5000.0}, {"q", 1.0}, {"attack", 0.002}, {"decay", 0.08}});
        case VoiceKind::Clap:
            return WithMixParams({{"tone", 1500.0}, {"decay", 0.18}});
    }
    return {};
}

}  // namespace

std::optional<VoiceKind> ParseVoiceKind(std::string_view word) {
    for (const auto& [name, kind] : kKinds)
        if (name == word) return kind;
    return std::nullopt;
}

const std::map<std::string, double>& DefaultParams(VoiceKind kind) {
    static const std::array<std::map<std::string, double>, kKinds.size()> table = [] {
        std::array<std::map<std::string, double>, kKinds.size()> all;
        for (std::size_t i = 0; i < kKinds.size(); ++i) all[i] = MakeDefaults(kKinds[i].second);
        return all;
    }();
    // Kick has the value 4 and so reads the fifth map; at throws for a value past the table.
    return table.at(static_cast<std::size_t>(kind));
}

const std::map<std::string, double>& DefaultReverbParams() {
    static const std::map<std::string, double> params{{"size", 0.8}, {"damping", 0.4}, {"level", 0.3}};
    return params;
}

const std::map<std::string, double>& DefaultDelayParams() {
    static const std::map<std::string, double> params{
        {"beats", 0.75}, {"feedback", 0.3}, {"tone", 3000.0}, {"level", 0.3}};
    return params;
}

}  // namespace velnora::synth
