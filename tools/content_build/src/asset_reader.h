#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace velnora::content {

struct CatalogueEntry {
    std::string code;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// Reads a built assets folder the way the game does: resource paths through the merged index.
class AssetReader {
  public:
    explicit AssetReader(std::filesystem::path assets);

    // Paths defined by more than one index file, each with the files that define it.
    const std::vector<std::string>& Conflicts() const { return conflicts_; }

    // Catalogue items whose button has no icon to draw ("Icons/" + letter + "/" + code).
    std::vector<std::string> MissingIcons() const;

    bool Has(const std::string& path) const { return index_.contains(path); }

    // A sprite, a sheet's sprite by name, or the still picture of an animation.
    std::optional<Image> Sprite(const std::string& path);
    std::optional<Image> SheetSprite(const std::string& sheetPath, const std::string& name);

    std::vector<CatalogueEntry> Catalogue(const std::string& path) const;

    // Every resource path of the given entry type ("sheet", "sprite", "anim", ...), in path order.
    std::vector<std::string> PathsOfType(const std::string& type) const;
    // The names of a sheet's sprites in sheet order (their index in the game).
    std::vector<std::string> SheetSpriteNames(const std::string& sheetPath) const;

    // Letters of the categories that have a catalogue, in order.
    std::vector<char> CatalogueLetters() const;

  private:
    std::optional<Image> Cut(const nlohmann::json& sprite);
    const Image* Texture(const std::string& name);

    std::filesystem::path assets_;
    std::map<std::string, nlohmann::json> index_;
    std::map<std::string, std::string> definedBy_;
    std::vector<std::string> conflicts_;
    std::map<std::string, std::optional<Image>> textures_;
};

}  // namespace velnora::content
