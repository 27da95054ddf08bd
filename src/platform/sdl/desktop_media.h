#pragma once
#include <optional>
#include <string>

#include "platform/gallery.h"
#include "platform/share.h"

namespace velnora::sdl {

class DesktopFileSystem;

// The desktop's gallery is a pair of folders in the data folder that the player opens with a file
// manager. A desktop asks no permission, and no media index needs to hear of a new file there, so
// ScanFile has nothing to announce to and says so by returning false.
class DesktopGallery final : public IMediaGallery {
  public:
    explicit DesktopGallery(DesktopFileSystem& files) : files_(files) {}
    MediaPermission CheckPermission(bool) override { return MediaPermission::Granted; }
    void RequestPermission(bool) override {}
    bool Save(const Bytes& data, const std::string& folder, const std::string& fileName, const std::string& extension,
              MediaKind kind) override;
    std::unique_ptr<IFileWriter> SaveInParts(const std::string& folder, const std::string& fileName,
                                             const std::string& extension, MediaKind kind) override;
    bool ScanFile(const std::string&) override { return false; }

  private:
    DesktopFileSystem& files_;
};

// Puts the text on the clipboard and opens the picture with the desktop's default program.
class DesktopShareSheet final : public IShareSheet {
  public:
    explicit DesktopShareSheet(const DesktopFileSystem& files) : files_(files) {}
    bool ShareImage(const std::string& imagePath, const std::string& text) override;

  private:
    const DesktopFileSystem& files_;
};

// The canonical path of a ".jpg" regular file inside the data folder, or nothing for any other path
// (outside the folder, through a link out of it, a folder, a missing file).
std::optional<std::string> ShareableFile(const std::string& dataDir, const std::string& path);

// "file://" and the absolute path with every byte outside the unreserved set and "/" percent-encoded.
std::string FileAddress(const std::string& absolutePath);

}  // namespace velnora::sdl
