#pragma once
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace velnora {

// Reads little-endian values from a byte span; every read checks the remaining length first.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - pos_; }
    std::size_t Position() const { return pos_; }

    std::optional<std::uint8_t> U8() {
        if (Remaining() < 1) return std::nullopt;
        return bytes_[pos_++];
    }
    std::optional<std::int32_t> I32() {
        if (Remaining() < 4) return std::nullopt;
        const std::uint32_t v = static_cast<std::uint32_t>(bytes_[pos_]) |
                                static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8 |
                                static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16 |
                                static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }
    // A view of the next n bytes, or nothing when fewer remain.
    std::optional<std::string_view> Take(std::size_t n) {
        if (Remaining() < n) return std::nullopt;
        std::string_view view(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return view;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace velnora
