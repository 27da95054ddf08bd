#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velnora::content {

// Writes `<letter>.png` into `out` for every category with a catalogue: each entry on the doll (or alone,
// for categories the doll does not wear), labelled with its code; and the layer switch both ways:
// `H_layers.png` (tops over and tucked under bottoms), `M_layers.png` (shoes over and under trousers).
// Returns what could not be written.
std::vector<std::string> WriteContactSheets(const std::filesystem::path& assets,
                                            const std::filesystem::path& out);

// The same for the sheets older than an index or catalogue they are drawn from (their own category's, and the
// doll's for the sheets that dress her): after one area changed, only its sheets are drawn again.
std::vector<std::string> UpdateContactSheets(const std::filesystem::path& assets,
                                             const std::filesystem::path& out);

}  // namespace velnora::content
