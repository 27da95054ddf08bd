// Fuzz target of a category's catalogue file: every input is the data file "Data/DataA" names. A catalogue
// is read whole (an entry for every object of its list) or not at all; an entry's code leads to the first
// entry of that code.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "editor/nuvel_data.h"
#include "engine/resources.h"
#include "fuzz_assets.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// The objects in the file's list, as the JSON reader sees it.
std::size_t ListedObjects(const std::uint8_t* data, std::size_t size) {
    const auto root = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!root.is_object() || !root.contains("Llist") || !root["Llist"].is_array()) return 0;
    std::size_t objects = 0;
    for (const auto& entry : root["Llist"]) objects += entry.is_object() ? 1 : 0;
    return objects;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velnora::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velnora::fuzz::FuzzAssets files;
    files.Put("data/DataA.json", velnora::Bytes(data, data + size));
    velnora::Resources resources(&files, nullptr, nullptr);
    Require(resources.AddIndex({{"Data/DataA", {{"type", "data"}, {"file", "data/DataA.json"}}}}).Ok());
    const velnora::NuvelData catalogue = velnora::NuvelData::Load(resources, 'A');
    Require(catalogue.Llist.empty() || catalogue.Llist.size() == ListedObjects(data, size));
    for (std::size_t i = 0; i < catalogue.Llist.size(); ++i) {
        const int first = catalogue.IndexOfCode(catalogue.Llist[i].sCode);
        Require(first >= 0 && static_cast<std::size_t>(first) <= i &&
                catalogue.Llist[static_cast<std::size_t>(first)].sCode == catalogue.Llist[i].sCode);
    }
    return 0;
}
