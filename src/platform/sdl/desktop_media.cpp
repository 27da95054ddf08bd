/*
 * Stores media as plain files through DesktopFileSystem and passes a stored picture on to the
 * desktop. Both ways of saving refuse a bad name and make the folder before they write, either at
 * once or through a writer that the caller feeds. Sharing takes two steps: ShareableFile turns the
 * given path into a canonical one or nothing, and FileAddress encodes that result for SDL_OpenURL.
 */
#include "platform/sdl/desktop_media.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <filesystem>

#include "platform/sdl/desktop_file_system.h"

namespace velnora::sdl {

namespace fs = std::filesystem;

bool DesktopGallery::Save(const Bytes& data, const std::string& folder, const std::string& fileName,
                          const std::string& extension, MediaKind) {
    // A slash in the name could lead out of the folder, or into a subfolder that MakeDirs was not
    // asked to make.
    if (fileName.empty() || fileName.find('/') != std::string::npos) return false;
    const std::string path = (fs::path(folder) / (fileName + extension)).string();
    return files_.MakeDirs(folder) && files_.WriteFileAtomic(path, data) && files_.Exists(path);
}

std::unique_ptr<IFileWriter> DesktopGallery::SaveInParts(const std::string& folder, const std::string& fileName,
                                                         const std::string& extension, MediaKind) {
    if (fileName.empty() || fileName.find('/') != std::string::npos || !files_.MakeDirs(folder)) return nullptr;
    return files_.WriteFileInParts((fs::path(folder) / (fileName + extension)).string());
}

std::optional<std::string> ShareableFile(const std::string& dataDir, const std::string& path) {
    std::error_code error;
    const fs::path root = fs::canonical(dataDir, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(path, error);
    if (error || !fs::is_regular_file(file, error) || file.extension() != ".jpg") return std::nullopt;
    // Compares whole path components: with the root /a/data, the file /a/data2/x.jpg differs at
    // "data2" and is refused, where a plain text prefix would match. Both sides must be canonical
    // by now, or a link or ".." could hide the real place.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return std::nullopt;
    return file.string();
}

std::string FileAddress(const std::string& absolutePath) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    // The byte has to be unsigned: a negative char would index kHex out of range. A space, 0x20,
    // gives "%20".
    for (const unsigned char c : absolutePath) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// SDL hands the address to the desktop's opener as one argument of a forked process; no shell
// reads it, and only a file the game wrote into its own data folder is ever named.
bool DesktopShareSheet::ShareImage(const std::string& imagePath, const std::string& text) {
    const auto file = ShareableFile(files_.DataDir(), imagePath);
    if (!file) return false;
    // Both steps run before either result counts, so the picture still opens when the clipboard
    // fails, though the call then returns false.
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    const bool opened = SDL_OpenURL(FileAddress(*file).c_str()) == 0;
    return copied && opened;
}

}  // namespace velnora::sdl
