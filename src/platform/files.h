#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velnora {

using Bytes = std::vector<std::uint8_t>;

// The game's files: read-only assets, and the writable data folder.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual std::optional<Bytes> ReadAsset(const std::string& relativePath) const = 0;
    virtual bool AssetExists(const std::string& relativePath) const = 0;
    // An asset that exists but is still on its way (the browser downloads it): reading it gives nothing
    // now and its bytes once it has arrived. Files on a disk are never on their way.
    virtual bool AssetArriving(const std::string&) const { return false; }
    // Names (not paths) of the regular files directly inside an assets folder.
    virtual std::vector<std::string> ListAssets(const std::string& relativeFolder) const = 0;
    // The writable folder for preferences and files the game makes.
    virtual std::string DataDir() const = 0;
    virtual std::optional<Bytes> ReadFile(const std::string& path) const = 0;
    // Writes to a temporary name beside the target, then renames it into place.
    virtual bool WriteFileAtomic(const std::string& path, const Bytes& data) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool MakeDirs(const std::string& path) = 0;
};

}  // namespace velnora
