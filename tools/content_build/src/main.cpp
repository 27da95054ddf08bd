// The content build: turns the manifests and SVG sources under content/ into the game's assets.
//   velnora_content_build area MANIFEST ASSETS     one area: textures, index and catalogue
//   velnora_content_build check ASSETS             content errors across areas (paths defined twice)
//   velnora_content_build contact ASSETS OUT       contact sheets, redrawn only when the assets changed
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "area_build.h"
#include "asset_reader.h"
#include "contact_sheet.h"

namespace {

namespace fs = std::filesystem;
using velnora::content::AssetReader;

int Report(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) std::cerr << "content error: " << error << '\n';
    return errors.empty() ? 0 : 1;
}

fs::file_time_type Newest(const fs::path& folder) {
    fs::file_time_type newest{};
    if (!fs::is_directory(folder)) return newest;
    for (const auto& file : fs::directory_iterator(folder)) newest = std::max(newest, file.last_write_time());
    return newest;
}

// The sheets are a view of the built index and catalogues; nothing else can change them.
bool ContactSheetsCurrent(const fs::path& assets, const fs::path& out) {
    const fs::path stamp = out / ".built";
    if (!fs::exists(stamp)) return false;
    const fs::file_time_type built = fs::last_write_time(stamp);
    return Newest(assets / "index") < built && Newest(assets / "data") < built;
}

int Contact(const fs::path& assets, const fs::path& out) {
    if (ContactSheetsCurrent(assets, out)) return 0;
    const std::vector<std::string> problems = velnora::content::WriteContactSheets(assets, out);
    if (problems.empty()) std::ofstream(out / ".built") << "contact sheets of " << assets.string() << '\n';
    return Report(problems);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "area") return Report(velnora::content::BuildArea(args[1], args[2]));
    if (args.size() == 2 && args[0] == "check") return Report(AssetReader(args[1]).Conflicts());
    if (args.size() == 3 && args[0] == "contact") return Contact(args[1], args[2]);
    std::cerr << "usage: velnora_content_build area MANIFEST ASSETS | check ASSETS | contact ASSETS OUT\n";
    return 2;
}
