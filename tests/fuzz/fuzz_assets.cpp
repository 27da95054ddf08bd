/*
 * Keeps a small set of files in a map from path to bytes, which reads and listings consult. The
 * constructor fills in encoded pictures and a JSON list, and a target then puts its input beside
 * them. Putting a path that is already there replaces its bytes.
 */
#include "fuzz_assets.h"

#include "base/log.h"

namespace velnora::fuzz {

namespace {

// A picture whose every pixel tells where it is, so that a wrong part of it shows.
Bytes Picture(int width, int height) {
    ImageRgba image{width, height, {}};
    // Red is x and green is y, which stay distinct up to 256 a side; the largest picture here is
    // 32 x 16.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x80, 0xFF});
    return EncodePng(image);
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace

FuzzAssets::FuzzAssets() {
    files_["tex/page.png"] = Picture(16, 8);
    files_["tex/page@2x.png"] = Picture(32, 16);
    files_["tex/small.png"] = Picture(2, 2);
    files_["data/list.json"] = Text(R"({"Llist": [{"sCode": "A0000", "iWidth": 4}]})");
}

std::optional<Bytes> FuzzAssets::ReadAsset(const std::string& path) const {
    const auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> FuzzAssets::ListAssets(const std::string& folder) const {
    std::vector<std::string> names;
    // The slash keeps "tex" from matching "texts/a". Only direct children are listed:
    // "tex/page.png" gives "page.png".
    const std::string prefix = folder + "/";
    for (const auto& [path, bytes] : files_)
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    return names;
}

void SilenceLog() {
    SetLogSink([](LogLevel, std::string_view) {});
}

}  // namespace velnora::fuzz
