#include "render_cache.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "png_io.h"

namespace velnora::content {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull, kFnvPrime = 0x100000001b3ull;

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

std::uint64_t Mix(std::uint64_t hash, const Image& image) {
    const int size[2] = {image.width, image.height};
    hash = Mix(hash, size, sizeof size);
    return Mix(hash, image.pixels.data(), image.pixels.size() * sizeof(std::uint32_t));
}

std::string Hex(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

std::string RenderCache::Key(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = kFnvOffset;
    for (std::string_view part : parts) {
        const std::uint64_t size = part.size();
        hash = Mix(Mix(hash, &size, sizeof size), part.data(), part.size());
    }
    return Hex(hash);
}

Raster RenderCache::Get(const std::string& key, const std::function<Raster()>& render) const {
    const fs::path picture = folder_ / (key + ".png"), board = folder_ / (key + ".board");
    if (std::ifstream in(board); in) {
        Raster kept;
        if (in >> kept.boardWidth >> kept.boardHeight) {
            if (std::optional<Image> image = ReadPng(picture)) {
                kept.image = std::move(*image);
                return kept;
            }
        }
    }
    Raster made = render();
    if (!made.error.empty() || made.image.width == 0 || made.image.height == 0) return made;
    // Two pictures of one area may be the same text (an animation's first frame is its still): one keeps it.
    static std::mutex storing;
    const std::lock_guard lock(storing);
    if (fs::exists(board)) return made;
    fs::create_directories(folder_);
    if (WritePng(made.image, picture)) std::ofstream(board) << made.boardWidth << ' ' << made.boardHeight << '\n';
    return made;
}

std::string RenderCache::PageStamp(const Image& x1, const Image& x2) {
    return Hex(Mix(Mix(kFnvOffset, x1), x2));
}

bool RenderCache::Written(const std::string& name, const std::string& stamp) const {
    std::string kept;
    std::ifstream in(folder_ / "written" / name);
    return in && (in >> kept) && kept == stamp;
}

void RenderCache::RememberWritten(const std::string& name, const std::string& stamp) const {
    const fs::path path = folder_ / "written" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << stamp << '\n';
}

}  // namespace velnora::content
