/*
 * Compresses and expands whole zlib streams in memory. Deflate reports failure as an empty vector,
 * which cannot be mistaken for a result, since even empty input gives a stream with a header.
 */
#include "deflate/deflate.h"

#include <zlib.h>

namespace velnora {

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data) {
    // Holds the worst-case capacity going in and the actual length after compress2.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        return {};
    out.resize(size);
    return out;
}

std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> stream, std::size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        const std::size_t made = sizeof chunk - z.avail_out;
        // Tested before appending, so `out` stays within the limit; the error status ends the loop
        // and still lets inflateEnd run.
        if (out.size() + made > limit)
            status = Z_BUF_ERROR;
        else
            out.insert(out.end(), chunk, chunk + made);
        if (status == Z_OK && made == 0 && z.avail_in == 0) status = Z_DATA_ERROR;  // the stream stops short
    }
    inflateEnd(&z);
    // The stream must end exactly where the input does, so bytes left over are refused.
    if (status != Z_STREAM_END || z.avail_in != 0) return std::nullopt;
    return out;
}

}  // namespace velnora
