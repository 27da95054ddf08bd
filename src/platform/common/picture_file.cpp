#include "platform/common/picture_file.h"

#include <fstream>

#include "platform/opened_pictures.h"

namespace velnora {

Bytes ReadPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    Bytes bytes(kMaxOpenedPictureBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxOpenedPictureBytes) return {};
    return bytes;
}

}  // namespace velnora
