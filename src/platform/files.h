#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_writer.h"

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
    // At most `size` bytes from `offset` on: fewer at the file's end, none past it; nothing when the
    // file cannot be read. A backend that keeps no files on a disk reads the whole and cuts it.
    virtual std::optional<Bytes> ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t size) const {
        std::optional<Bytes> whole = ReadFile(path);
        if (!whole) return std::nullopt;
        const std::size_t from = offset < whole->size() ? static_cast<std::size_t>(offset) : whole->size();
        const std::size_t to = whole->size() - from < size ? whole->size() : from + size;
        return Bytes(whole->begin() + static_cast<std::ptrdiff_t>(from), whole->begin() + static_cast<std::ptrdiff_t>(to));
    }
    // Writes to a temporary name beside the target, then renames it into place.
    virtual bool WriteFileAtomic(const std::string& path, const Bytes& data) = 0;
    // The same, a part at a time; a backend with no file to write in parts gathers them first.
    virtual std::unique_ptr<IFileWriter> WriteFileInParts(const std::string& path) {
        return std::make_unique<GatheringFileWriter>([this, path](const Bytes& data) { return WriteFileAtomic(path, data); });
    }
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool MakeDirs(const std::string& path) = 0;
};

}  // namespace velnora
