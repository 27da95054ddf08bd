#pragma once
#include <string>
#include <utility>
#include <vector>

namespace velnora::synth {

// The resource index of the clips: resource path -> { "type": "audio", "file": file under assets/ }.
// Throws std::invalid_argument when a path is given twice.
std::string AudioIndexJson(const std::vector<std::pair<std::string, std::string>>& clips);

}  // namespace velnora::synth
