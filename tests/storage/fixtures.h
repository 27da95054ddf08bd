#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velnora::test {

// The slot texts written by the reference serialiser, each with its member values as JSON.
inline const std::vector<std::string> kFixtureNames = {
    "coloured_hair", "count_below_entries", "default_doll",     "empty_texts_and_sparse", "full_outfit",
    "max_stickers",  "null_arrays",         "old_short_arrays", "shared_strings"};

inline std::string ReadFixture(const std::string& fileName) {
    std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/" + fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace velnora::test
