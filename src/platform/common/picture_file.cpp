#include "platform/common/picture_file.h"

#include <fstream>

#include "backup/backup.h"
#include "platform/opened_pictures.h"

namespace velnora {

Bytes ReadPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // A file of known size takes as much memory as it holds; one that tells none (a pipe) is read up to
    // the limit and one byte past it.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size >= 0)
        in.seekg(0, std::ios::beg);
    else
        in.clear();
    if (size > static_cast<std::streamoff>(kMaxOpenedPictureBytes)) return {};
    Bytes bytes(size >= 0 ? static_cast<std::size_t>(size) : kMaxOpenedPictureBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxOpenedPictureBytes) return {};
    return bytes;
}

OpenedPicture OpenPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(64, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (IsBackup(std::span(reinterpret_cast<const std::uint8_t*>(head.data()), head.size())))
        return {.name = path, .bytes = {}, .backupPath = path};
    return {.name = path, .bytes = ReadPictureFile(path)};
}

}  // namespace velnora
