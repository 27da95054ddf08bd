#include "render_cache.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

#include <zlib.h>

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

namespace {

// This build of the tool: the size and time of its executable, so a rebuilt tool (whose renders may
// differ) never reads what an earlier one kept.
std::string ToolStamp() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return "tool";
    const std::uint64_t size = fs::file_size(self, error);
    const auto time = fs::last_write_time(self, error).time_since_epoch().count();
    std::uint64_t hash = Mix(kFnvOffset, &size, sizeof size);
    return Hex(Mix(hash, &time, sizeof time));
}

}  // namespace

RenderCache::RenderCache(const fs::path& root, const std::string& area) {
    const std::string stamp = ToolStamp();
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() != stamp) fs::remove_all(it->path(), error);
    }
    folder_ = root / stamp / area;
}

std::string RenderCache::Key(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = kFnvOffset;
    for (std::string_view part : parts) {
        const std::uint64_t size = part.size();
        hash = Mix(Mix(hash, &size, sizeof size), part.data(), part.size());
    }
    return Hex(hash);
}

namespace {

// A kept raster: its size, its board's size, then its premultiplied pixels as zlib keeps them.
bool Store(const Raster& raster, const fs::path& path) {
    const uLong raw = static_cast<uLong>(raster.image.pixels.size() * sizeof(std::uint32_t));
    std::vector<Bytef> packed(compressBound(raw));
    uLongf size = packed.size();
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(raster.image.pixels.data()), raw, 1) != Z_OK)
        return false;
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        const std::int32_t header[4] = {raster.image.width, raster.image.height, raster.boardWidth, raster.boardHeight};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

std::optional<Raster> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::int32_t header[4];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[0] <= 0 || header[1] <= 0) return std::nullopt;
    const std::vector<char> packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Raster raster{Image(header[0], header[1]), header[2], header[3], {}};
    uLongf size = static_cast<uLongf>(raster.image.pixels.size() * sizeof(std::uint32_t));
    const uLongf expected = size;
    if (uncompress(reinterpret_cast<Bytef*>(raster.image.pixels.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK ||
        size != expected)
        return std::nullopt;
    return raster;
}

}  // namespace

Raster RenderCache::Get(const std::string& key, const std::function<Raster()>& render) const {
    const fs::path path = folder_ / (key + ".raster");
    if (std::optional<Raster> kept = Load(path)) return std::move(*kept);
    Raster made = render();
    if (!made.error.empty() || made.image.width == 0 || made.image.height == 0) return made;
    // Two pictures of one area may be the same text (an animation's first frame is its still): one keeps it.
    static std::mutex storing;
    const std::lock_guard lock(storing);
    if (fs::exists(path)) return made;
    fs::create_directories(folder_);
    Store(made, path);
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
