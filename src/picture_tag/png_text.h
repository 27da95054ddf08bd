#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace velnora {

using PictureBytes = std::vector<std::uint8_t>;

// The CRC-32 of PNG chunks and zlib (ISO 3309, reflected, 0xEDB88320).
std::uint32_t Crc32(std::span<const std::uint8_t> data);
// A check as the scene tag and the backups write it: eight lower-case hex digits.
std::string Hex8(std::uint32_t check);
// A text's bytes, for the checks and the compression.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool IsPng(std::span<const std::uint8_t> file);

// The PNG with one more iTXt chunk under `keyword` (1 to 79 Latin-1 characters), its text compressed,
// before the picture data, so that a reader finds it without reading the pixels. Refused when the bytes
// are not a PNG with a header and picture data.
Result<PictureBytes> AddPngText(std::span<const std::uint8_t> png, std::string_view keyword,
                                std::string_view text);

// The first iTXt chunk under `keyword`, its text uncompressed (at most `limit` bytes). Nothing when the
// file holds none; a failure, with the reason, when the chunk is there but damaged (its CRC, its
// layout or its compressed text).
std::optional<Result<std::string>> FindPngText(std::span<const std::uint8_t> png, std::string_view keyword,
                                               std::size_t limit);

}  // namespace velnora
