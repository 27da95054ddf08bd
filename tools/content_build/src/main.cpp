// The content build: turns the manifests and SVG sources under content/ into the game's assets.
//   velnora_content_build area MANIFEST ASSETS     one area: textures, index and catalogue
//   velnora_content_build check ASSETS             content errors across areas (paths defined twice, icons missing)
//   velnora_content_build contact ASSETS OUT       contact sheets, redrawn only when the assets changed
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "area_build.h"
#include "asset_reader.h"
#include "contact_sheet.h"

namespace {

using velnora::content::AssetReader;

int Report(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) std::cerr << "content error: " << error << '\n';
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "area") return Report(velnora::content::BuildArea(args[1], args[2]));
    if (args.size() == 2 && args[0] == "check") {
        const AssetReader assets(args[1]);
        std::vector<std::string> errors = assets.Conflicts();
        for (std::string& missing : assets.MissingIcons()) errors.push_back(std::move(missing));
        return Report(errors);
    }
    if (args.size() == 3 && args[0] == "contact")
        return Report(velnora::content::UpdateContactSheets(args[1], args[2]));
    std::cerr << "usage: velnora_content_build area MANIFEST ASSETS | check ASSETS | contact ASSETS OUT\n";
    return 2;
}
