#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velnora {

// The zlib stream format (RFC 1950) that PNG text chunks hold: zlib on the host, stb in the browser.
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data);
// Nothing when the stream is damaged or would come to more than `limit` bytes (a small stream can
// claim a huge output).
std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> stream, std::size_t limit);

}  // namespace velnora
