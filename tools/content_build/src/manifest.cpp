#include "manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "catalogue/categories.h"

namespace velnora::content {

namespace {

using nlohmann::json;

TextBox ParseTextBox(const json& node) {
    return {node.value("width", 0), node.value("height", 0), node.value("x", 0), node.value("y", 0),
            node.value("colour", std::string())};
}

// value() falls back only when a key is absent; a key of an incompatible type throws and fails the
// whole manifest.
ManifestItem ParseItem(const json& node) {
    ManifestItem item;
    item.code = node.value("code", std::string());
    item.colour = node.value("colour", std::string());
    item.frames = node.value("frames", 0);
    item.fps = node.value("fps", 0);
    item.loop = node.value("loop", true);
    if (node.contains("touch")) item.touch = node.at("touch").get<std::array<int, 4>>();
    item.layers = node.value("layers", std::vector<std::string>());
    if (node.contains("textbox")) item.textBox = ParseTextBox(node.at("textbox"));
    return item;
}

AreaManifest ParseManifest(const json& root, const std::filesystem::path& folder) {
    AreaManifest area;
    area.name = root.at("area").get<std::string>();
    area.folder = folder;
    if (root.contains("board")) area.board = root.at("board").get<std::array<int, 2>>();
    area.catalogue = root.value("catalogue", CategoryLetter(area) ? "Data/Data" + area.name : std::string());
    area.sheet = root.value("sheet", std::string());
    area.paths = root.value("paths", std::string());
    area.defaultCode = root.value("default", std::string());
    area.fps = root.value("fps", 8);
    for (const json& node : root.at("items")) area.items.push_back(ParseItem(node));
    return area;
}

}  // namespace

Result<AreaManifest> ReadManifest(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return Result<AreaManifest>::Failure(path.string() + ": cannot be read");
    try {
        // SVG sources are looked for beside the manifest, hence the parent folder.
        return Result<AreaManifest>::Success(ParseManifest(json::parse(in), path.parent_path()));
    } catch (const json::exception& error) {
        return Result<AreaManifest>::Failure(path.string() + ": " + error.what());
    }
}

std::optional<char> CategoryLetter(const AreaManifest& area) {
    if (area.name.size() != 1 || CategoryOfLetter(area.name[0]) < 0) return std::nullopt;
    return area.name[0];
}

}  // namespace velnora::content
