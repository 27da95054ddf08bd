// Fuzz target of a category's catalogue file: every input is the data file "Data/DataA" names. A catalogue
// is read whole or not at all: an entry for every object of its list, each number as the file writes it
// (absent ones 0). An entry's code leads to the first entry of that code.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "editor/nuvel_data.h"
#include "engine/resources.h"
#include "fuzz_assets.h"

namespace {

using nlohmann::json;
using velnora::Contents;

void Require(bool holds) {
    if (!holds) std::abort();
}

// The objects of the file's list, as the JSON reader sees them.
std::vector<json> ListedObjects(const std::uint8_t* data, std::size_t size) {
    const auto root = json::parse(data, data + size, nullptr, false);
    std::vector<json> objects;
    if (!root.is_object() || !root.contains("Llist") || !root["Llist"].is_array()) return objects;
    for (const json& entry : root["Llist"])
        if (entry.is_object()) objects.push_back(entry);
    return objects;
}

// Every number as its text in the file (which keeps a value too large for the reader's types apart).
void RequireAsWritten(const json& listed, const Contents& read) {
    const std::pair<const char*, int Contents::*> numbers[] = {
        {"iNumber", &Contents::iNumber},
        {"iWidth", &Contents::iWidth},
        {"iHeight", &Contents::iHeight},
        {"iWidthCollider", &Contents::iWidthCollider},
        {"iHeightCollider", &Contents::iHeightCollider},
        {"iOffsetX", &Contents::iOffsetX},
        {"iOffsetY", &Contents::iOffsetY},
        {"iXPosition", &Contents::iXPosition},
        {"iYPosition", &Contents::iYPosition},
    };
    for (const auto& [key, member] : numbers)
        Require(listed.contains(key) ? listed[key].dump() == std::to_string(read.*member)
                                     : read.*member == 0);
    Require(read.sCode == listed.value("sCode", ""));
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
    if (catalogue.Llist.empty()) return 0;
    const std::vector<json> listed = ListedObjects(data, size);
    Require(catalogue.Llist.size() == listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) RequireAsWritten(listed[i], catalogue.Llist[i]);
    for (std::size_t i = 0; i < catalogue.Llist.size(); ++i) {
        const int first = catalogue.IndexOfCode(catalogue.Llist[i].sCode);
        Require(first >= 0 && static_cast<std::size_t>(first) <= i &&
                catalogue.Llist[static_cast<std::size_t>(first)].sCode == catalogue.Llist[i].sCode);
    }
    return 0;
}
