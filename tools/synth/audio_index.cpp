/*
 * Turns path and file pairs into indented JSON text in the order given, and refuses a repeated
 * path instead of letting the later entry replace the earlier one.
 */
#include "audio_index.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velnora::synth {

std::string AudioIndexJson(const std::vector<std::pair<std::string, std::string>>& clips) {
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (const auto& [path, file] : clips) {
        if (index.contains(path)) throw std::invalid_argument("resource path " + path + " is given twice");
        index[path] = {{"type", "audio"}, {"file", file}};
    }
    return index.dump(2) + "\n";
}

}  // namespace velnora::synth
