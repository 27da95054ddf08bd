#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velnora::content::test {

// A throw-away content area: SVG sources and a manifest in a fresh folder, built into a fresh assets folder.
class AreaFixture {
  public:
    AreaFixture();
    ~AreaFixture();

    // An SVG on the 640 x 960 board holding one filled rectangle.
    void AddRect(const std::string& name, int x, int y, int width, int height,
                 const std::string& colour = "#3366cc");
    void AddSvg(const std::string& name, const std::string& text);

    std::vector<std::string> Build(const nlohmann::json& manifest, int maxPageSide = 2048);

    nlohmann::json Index(const std::string& area) const;
    nlohmann::json Catalogue(const std::string& letter) const;
    const std::filesystem::path& Assets() const { return assets_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path sources_;
    std::filesystem::path assets_;
};

}  // namespace velnora::content::test
