/*
 * Gives a test its own content area on disk and runs the builder over it. AddRect and AddSvg write
 * pictures to the source folder, Build puts the manifest beside them and calls BuildArea, and
 * Index and Catalogue read back JSON from the assets folder. Pictures must be added before the
 * Build that uses them.
 */
#include "area_fixture.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

#include "area_build.h"
#include "json_file.h"

namespace velnora::content::test {

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side apart, and the counter keeps fixtures
// within one program apart. Ids are reused, so a leftover folder of the same name is cleared
// first.
fs::path FreshFolder() {
    static std::atomic<int> counter = 0;
    const fs::path path = fs::temp_directory_path() /
                          ("velnora_content_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

}  // namespace

AreaFixture::AreaFixture() : root_(FreshFolder()), sources_(root_ / "src"), assets_(root_ / "assets") {
    fs::create_directories(sources_);
}

AreaFixture::~AreaFixture() {
    fs::remove_all(root_);
}

void AreaFixture::AddRect(const std::string& name, int x, int y, int width, int height,
                          const std::string& colour) {
    AddSvg(name,
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"960\" viewBox=\"0 0 640 960\">"
           "<rect x=\"" +
               std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(width) +
               "\" height=\"" + std::to_string(height) + "\" fill=\"" + colour + "\"/></svg>");
}

void AreaFixture::AddSvg(const std::string& name, const std::string& text) {
    std::ofstream(sources_ / (name + ".svg")) << text;
}

std::vector<std::string> AreaFixture::Build(const nlohmann::json& manifest, int maxPageSide) {
    // The stream is a temporary, so the manifest is flushed and closed before BuildArea opens it.
    std::ofstream(sources_ / "manifest.json") << manifest.dump();
    return BuildArea(sources_ / "manifest.json", assets_, maxPageSide);
}

// When ReadJson yields nothing the result is null JSON, which lets a test check that no index was
// written.
nlohmann::json AreaFixture::Index(const std::string& area) const {
    return ReadJson(assets_ / "index" / (area + ".json")).value_or(nlohmann::json());
}

nlohmann::json AreaFixture::Catalogue(const std::string& letter) const {
    return ReadJson(assets_ / "data" / ("Data" + letter + ".json")).value_or(nlohmann::json());
}

}  // namespace velnora::content::test
