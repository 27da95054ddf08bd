#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

namespace velnora::content {

// A speech bubble's text box: the entry written right after the bubble's own.
struct TextBox {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    std::string colour;
};

struct ManifestItem {
    std::string code;    // item code, or a picture name in areas that are not categories
    std::string colour;  // set instead of code for colour entries
    int frames = 0;      // animated items: frame count
    int fps = 0;         // 0: the area's rate
    bool loop = true;
    std::optional<std::array<int, 4>> touch;  // authored touch box: width, height, offset x, offset y
    std::vector<std::string> layers;          // extra pictures sharing the item's box
    std::optional<TextBox> textBox;
};

// One area's manifest (content/<area>/manifest.json): where its sources are, what it builds and its items.
struct AreaManifest {
    std::string name;
    std::filesystem::path folder;  // where the SVG sources are
    std::optional<std::array<int, 2>> board;
    std::string catalogue;  // resource path of the catalogue, empty for none
    std::string sheet;      // resource path of the sprite sheet, empty for one path per picture
    std::string paths;      // resource-path prefix of separate sprites and animations; empty: Images/<area>/
    std::string defaultCode;
    int fps = 8;
    std::vector<ManifestItem> items;
};

// The manifest read from a file, or why it cannot be read.
Result<AreaManifest> ReadManifest(const std::filesystem::path& path);

// An area named by a category's letter (catalogue/categories.h) is that item category.
std::optional<char> CategoryLetter(const AreaManifest& area);

}  // namespace velnora::content
