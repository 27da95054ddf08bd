#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "score.h"

namespace velnora::synth {

std::optional<VoiceKind> ParseVoiceKind(std::string_view word);

// Every setting an instrument of this kind accepts, with its default. A score may name only these.
const std::map<std::string, double>& DefaultParams(VoiceKind kind);

// Settings of the reverb and the echo, with their defaults.
const std::map<std::string, double>& DefaultReverbParams();
const std::map<std::string, double>& DefaultDelayParams();

}  // namespace velnora::synth
