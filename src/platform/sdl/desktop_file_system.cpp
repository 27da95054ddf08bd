/*
 * Reads game assets from one folder and reads and writes data files in another, reporting failures
 * through return values. Asset paths are checked for leaving their folder before they are joined
 * to it; data paths are resolved against the data folder, or used as they are when absolute. Both
 * ways of writing follow one order: fill a temporary file beside the target, sync it, close it,
 * rename it over the target, then sync the folder. Until the rename the target keeps its old
 * contents.
 */
#include "platform/sdl/desktop_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

namespace velnora::sdl {
namespace {

namespace fs = std::filesystem;

// Asset paths come from data files; one that climbs out of the assets folder is refused.
bool IsInsideFolder(const std::string& relativePath) {
    // The test is on the text of the path, by whole components: a/../b is refused although it
    // would end up inside, while a..b is an ordinary name and passes.
    const fs::path path(relativePath);
    if (path.is_absolute()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<Bytes> ReadWhole(const fs::path& path) {
    // Opening at the end makes tellg give the file's size, so the buffer is allocated once; the
    // seek back to 0 must come before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// One write may take fewer bytes than it was given, so the loop goes on from where it stopped: if
// 4 of 10 bytes are taken, the next call starts at byte 4 with 6 left.
bool WriteAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    // A target named without a folder has an empty parent, which means the current one. Failures
    // are ignored, since the rename has already happened.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The temporary file beside the target, renamed over it on Commit and removed when never committed.
class PartsWriter final : public IFileWriter {
  public:
    // Takes over the descriptor. A negative one makes a writer whose Append and Commit both return
    // false.
    PartsWriter(fs::path target, std::string temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}
    ~PartsWriter() override {
        if (fd_ >= 0) close(fd_);
        if (!committed_) unlink(temporary_.c_str());
    }
    bool Append(std::string_view part) override {
        // One failed part makes every later Append, and the Commit, fail too, so a file with a gap
        // never replaces the target.
        ok_ = ok_ && fd_ >= 0 && WriteAll(fd_, part);
        return ok_;
    }
    bool Commit() override {
        if (fd_ < 0 || committed_) return false;
        // The data must reach the disk before the rename, or a power cut could leave the new name
        // on incomplete contents.
        const bool written = ok_ && fsync(fd_) == 0;
        const bool closed = close(fd_) == 0;
        // Cleared whatever the outcome, so the destructor doesn't close the descriptor twice and a
        // second Commit returns false.
        fd_ = -1;
        if (!written || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
        committed_ = true;
        SyncFolder(target_.parent_path());
        return true;
    }

  private:
    fs::path target_;
    std::string temporary_;
    int fd_;
    bool ok_ = true, committed_ = false;
};

}  // namespace

DesktopFileSystem::DesktopFileSystem(std::string assetsDir, std::string dataDir)
    : assetsDir_(std::move(assetsDir)), dataDir_(std::move(dataDir)) {}

std::string DesktopFileSystem::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "velnora").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : ".") / ".local/share/velnora").string();
}

std::optional<Bytes> DesktopFileSystem::ReadAsset(const std::string& relativePath) const {
    if (!IsInsideFolder(relativePath)) return std::nullopt;
    return ReadWhole(fs::path(assetsDir_) / relativePath);
}

bool DesktopFileSystem::AssetExists(const std::string& relativePath) const {
    std::error_code error;
    return IsInsideFolder(relativePath) && fs::is_regular_file(fs::path(assetsDir_) / relativePath, error);
}

std::vector<std::string> DesktopFileSystem::ListAssets(const std::string& relativeFolder) const {
    std::vector<std::string> names;
    if (!IsInsideFolder(relativeFolder)) return names;
    std::error_code error;
    // Every step asks for the error: a link that loops or leads nowhere is left out, never thrown.
    for (fs::directory_iterator it(fs::path(assetsDir_) / relativeFolder, error), end; !error && it != end;
         it.increment(error)) {
        // An error here skips only this entry: the increment sets the error afresh before the loop
        // tests it. Names come in the folder's own order, unsorted.
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    }
    return names;
}

std::string DesktopFileSystem::DataDir() const {
    std::error_code error;
    fs::create_directories(dataDir_, error);
    return dataDir_;
}

// A relative path goes through DataDir, so even a read creates the data folder.
std::string DesktopFileSystem::Resolve(const std::string& path) const {
    return fs::path(path).is_absolute() ? path : (fs::path(DataDir()) / path).string();
}

std::optional<Bytes> DesktopFileSystem::ReadFile(const std::string& path) const {
    return ReadWhole(Resolve(path));
}

std::optional<Bytes> DesktopFileSystem::ReadFilePart(const std::string& path, std::uint64_t offset,
                                                    std::size_t size) const {
    std::ifstream in(Resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return Bytes{};
    Bytes part(size);
    in.read(reinterpret_cast<char*>(part.data()), static_cast<std::streamsize>(size));
    // Near the end the read comes up short and the part is cut to fit: 64 bytes asked at offset 90
    // of a 100-byte file give 10.
    part.resize(static_cast<std::size_t>(in.gcount()));
    return part;
}

bool DesktopFileSystem::WriteFileAtomic(const std::string& path, const Bytes& data) {
    const fs::path target = Resolve(path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // Being in the target's folder keeps the rename within one file system. mkstemp replaces the
    // X's in this string, which then holds the real name.
    std::string temporary = target.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    fchmod(fd, 0644);  // mkstemp makes the file private; the game's pictures are ordinary files
    const bool written =
        WriteAll(fd, std::string_view(reinterpret_cast<const char*>(data.data()), data.size())) && fsync(fd) == 0;
    // Closed in a statement of its own, so the descriptor is released even when writing failed.
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::unique_ptr<IFileWriter> DesktopFileSystem::WriteFileInParts(const std::string& path) {
    const fs::path target = Resolve(path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    std::string temporary = target.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd >= 0) fchmod(fd, 0644);
    // The caller gets a writer even when no temporary file could be made; the failure shows at the
    // first Append or Commit.
    return std::make_unique<PartsWriter>(target, fd >= 0 ? temporary : std::string(), fd);
}

bool DesktopFileSystem::Exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(Resolve(path), error);
}

bool DesktopFileSystem::MakeDirs(const std::string& path) {
    std::error_code error;
    fs::create_directories(Resolve(path), error);
    // create_directories returns false for a folder that is already there, so the answer comes
    // from looking at the result.
    return fs::is_directory(Resolve(path), error);
}

}  // namespace velnora::sdl
