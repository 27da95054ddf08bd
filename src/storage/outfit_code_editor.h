#pragma once
#include <optional>
#include <string>

namespace velnora {

class OutfitEditor;

// The code of the outfit on the editor's doll; nothing when the doll wears what no code holds.
std::optional<std::string> OutfitCodeOf(const OutfitEditor& editor);

}  // namespace velnora
