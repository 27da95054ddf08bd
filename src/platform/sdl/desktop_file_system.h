#pragma once
#include <string>

#include "platform/files.h"

namespace velnora::sdl {

// Plain files on a desktop: a read-only assets folder and a writable data folder.
// ReadFile, WriteFileAtomic, Exists and MakeDirs take absolute paths, or paths relative to the data folder.
class DesktopFileSystem final : public IFileSystem {
  public:
    DesktopFileSystem(std::string assetsDir, std::string dataDir);
    // $XDG_DATA_HOME/velnora, or ~/.local/share/velnora when XDG_DATA_HOME is unset or relative.
    static std::string DefaultDataDir();

    std::optional<Bytes> ReadAsset(const std::string& relativePath) const override;
    bool AssetExists(const std::string& relativePath) const override;
    std::vector<std::string> ListAssets(const std::string& relativeFolder) const override;
    // Made on first use, with its parents.
    std::string DataDir() const override;
    std::optional<Bytes> ReadFile(const std::string& path) const override;
    std::optional<Bytes> ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t size) const override;
    bool WriteFileAtomic(const std::string& path, const Bytes& data) override;
    // Writes each part to the temporary file as it comes; Commit syncs it and renames it into place.
    std::unique_ptr<IFileWriter> WriteFileInParts(const std::string& path) override;
    bool Exists(const std::string& path) const override;
    bool MakeDirs(const std::string& path) override;

  private:
    std::string Resolve(const std::string& path) const;

    std::string assetsDir_;
    std::string dataDir_;
};

}  // namespace velnora::sdl
