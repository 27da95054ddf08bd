#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velnora::gif {

// Appends the image data of a GIF picture: the minimum code size byte (8), the variable-length LZW
// codes (at most 12 bits, a clear code whenever the table is full) packed least significant bit first,
// cut into sub-blocks of at most 255 bytes, and the empty block that ends them.
void AppendLzw(const std::uint8_t* indices, std::size_t count, std::vector<std::uint8_t>& out);

}  // namespace velnora::gif
