// The browser build has no zlib: stb's compressor and decoder write and read the same stream format.
#include "deflate/deflate.h"

#include <cstdlib>
#include <limits>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace velnora {

// Failure gives an empty vector, as in the zlib build, so callers need not know which one they
// have. The length check comes first because stb takes an int, and a larger size would not survive
// the cast.
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data) {
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    int size = 0;
    unsigned char* made =
        stbi_zlib_compress(const_cast<unsigned char*>(data.data()), static_cast<int>(data.size()), &size, 8);
    if (!made) return {};
    std::vector<std::uint8_t> out(made, made + size);
    // The buffer came from stb's allocator, so it goes back through stb's own macro once the bytes
    // are copied.
    STBIW_FREE(made);
    return out;
}

std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> stream, std::size_t limit) {
    if (stream.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int size = 0;
    char* made = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(stream.data()),
                                         static_cast<int>(stream.size()), &size);
    if (!made) return std::nullopt;
    // Stays without a value when the result is over the limit. A result of exactly `limit` bytes
    // is accepted, and the decoded buffer is freed either way.
    std::optional<std::vector<std::uint8_t>> out;
    if (static_cast<std::size_t>(size) <= limit) out.emplace(made, made + size);
    STBI_FREE(made);
    return out;
}

}  // namespace velnora
