/*
 * Merges the JSON index files of a built assets folder into one map from resource path to entry,
 * and answers lookups from that map. The constructor does the merging; afterwards the index stays
 * as it is, and only the cache of decoded pages grows. A picture lookup finds its entry, then Cut
 * crops the entry's rectangle out of the page that Texture loads. Catalogues are read from disk
 * again at each call. An unknown path or an unreadable page gives an empty result, while an entry
 * that lacks a required field makes the JSON library throw.
 */
#include "asset_reader.h"

#include <algorithm>

#include "catalogue/categories.h"
#include "json_file.h"
#include "png_io.h"

namespace velnora::content {

namespace fs = std::filesystem;
using nlohmann::json;

// A folder without an index directory leaves the reader empty: lookups find nothing and Conflicts
// stays empty too.
AssetReader::AssetReader(fs::path assets) : assets_(std::move(assets)) {
    if (!fs::is_directory(assets_ / "index")) return;
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(assets_ / "index")) {
        if (file.path().extension() == ".json") files.push_back(file.path());
    }
    // Directory order is unspecified, so sorting fixes which file wins a path defined twice and
    // the order of the conflict messages.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::optional<json> entries = ReadJson(file);
        if (!entries || !entries->is_object()) {
            conflicts_.push_back(file.filename().string() + " is not a JSON object");
            continue;
        }
        for (const auto& [path, entry] : entries->items()) {
            // emplace keeps the first file that defined the path. With the same path in A.json,
            // B.json and C.json, the messages pair A.json with B.json and then A.json with C.json.
            const auto [at, added] = definedBy_.emplace(path, file.filename().string());
            if (!added)
                conflicts_.push_back(path + " is defined by " + at->second + " and " +
                                     file.filename().string());
            // Assignment overwrites, so the entry from the last file in sorted order is the one in
            // use, though definedBy_ still names the first.
            index_[path] = entry;
        }
    }
}

// A page that cannot be read is cached as an empty optional, so it is tried once only. The
// returned pointer stays valid while the reader lives, because std::map does not move its nodes
// and nothing erases them.
const Image* AssetReader::Texture(const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) found = textures_.emplace(name, ReadPng(assets_ / (name + ".png"))).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<Image> AssetReader::Cut(const json& sprite) {
    const Image* texture = Texture(sprite.at("texture").get<std::string>());
    if (!texture) return std::nullopt;
    const auto rect = sprite.at("rect").get<std::array<int, 4>>();
    return Crop(*texture, {rect[0], rect[1], rect[2], rect[3]});
}

std::optional<Image> AssetReader::Sprite(const std::string& path) {
    const auto found = index_.find(path);
    if (found == index_.end()) return std::nullopt;
    const std::string type = found->second.value("type", "");
    if (type == "sprite") return Cut(found->second);
    if (type == "anim" && found->second.contains("still")) return Cut(found->second.at("still"));
    return std::nullopt;
}

std::optional<Image> AssetReader::SheetSprite(const std::string& sheetPath, const std::string& name) {
    const auto found = index_.find(sheetPath);
    if (found == index_.end()) return std::nullopt;
    for (const json& sprite : found->second.at("sprites")) {
        if (sprite.value("name", "") == name) return Cut(sprite);
    }
    return std::nullopt;
}

std::vector<CatalogueEntry> AssetReader::Catalogue(const std::string& path) const {
    const auto found = index_.find(path);
    if (found == index_.end()) return {};
    const std::optional<json> data = ReadJson(assets_ / found->second.at("file").get<std::string>());
    std::vector<CatalogueEntry> entries;
    // An unreadable catalogue file gives the same empty list as an unknown path, so callers cannot
    // tell the two apart.
    if (!data) return entries;
    for (const json& entry : data->at("Llist")) {
        entries.push_back({entry.at("sCode"), entry.at("iWidth"), entry.at("iHeight"), entry.at("iXPosition"),
                           entry.at("iYPosition")});
    }
    return entries;
}

std::vector<std::string> AssetReader::PathsOfType(const std::string& type) const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : index_) {
        if (entry.value("type", "") == type) paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> AssetReader::SheetSpriteNames(const std::string& sheetPath) const {
    std::vector<std::string> names;
    const auto found = index_.find(sheetPath);
    if (found == index_.end()) return names;
    // A sprite without a name still adds an empty string, which keeps each position in the list
    // equal to the sprite's index in the sheet.
    for (const json& sprite : found->second.at("sprites")) names.push_back(sprite.value("name", ""));
    return names;
}

// Catalogue items whose button has nothing to draw: no icon, or an icon whose page is not there.
std::vector<std::string> AssetReader::MissingIcons() const {
    std::vector<std::string> missing;
    for (const char letter : CatalogueLetters()) {
        for (const CatalogueEntry& entry : Catalogue(std::string("Data/Data") + letter)) {
            if (entry.code.empty() || entry.code[0] == '#') continue;  // colours have swatches
            const std::string path = "Icons/" + std::string(1, letter) + "/" + entry.code;
            const auto icon = index_.find(path);
            if (icon == index_.end()) {
                missing.push_back(entry.code + " has no button icon " + path);
                continue;
            }
            const std::string texture = icon->second.value("texture", "");
            if (!fs::exists(assets_ / (texture + ".png")) || !fs::exists(assets_ / (texture + "@2x.png")))
                missing.push_back(path + ": its page " + texture + " is missing");
        }
    }
    return missing;
}

std::vector<char> AssetReader::CatalogueLetters() const {
    std::vector<char> letters;
    for (int c = 0; c < kCategoryCount; ++c) {
        if (Has(std::string("Data/Data") + CategoryLetter(c))) letters.push_back(CategoryLetter(c));
    }
    return letters;
}

}  // namespace velnora::content
