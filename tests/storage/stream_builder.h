/*
 * The writing methods append a record or a field to bytes_ and return the builder, so a stream is
 * written as one chain. Records that stand for a value or an array entry, such as strings and
 * nulls, must follow their class or array in order. Nothing here checks counts, ids or order, so
 * malformed streams can be built as easily as valid ones.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace velnora::test {

// Writes binary object format records by hand, to make streams the game's writer never would.
class StreamBuilder {
  public:
    StreamBuilder& U8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBuilder& I32(std::int32_t v) {
        // Lowest byte first on every host: 305 (0x131) becomes 31 01 00 00.
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBuilder& Text(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        // Seven bits go out per byte, lowest first, with the high bit marking that more follow: a
        // length of 200 becomes C8 01.
        for (; n >= 0x80; n >>= 7) U8(static_cast<std::uint8_t>(n | 0x80));
        U8(static_cast<std::uint8_t>(n));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id = 2) { return U8(12).I32(id).Text("Lib"); }
    // A class record with member types: each member is (name, binary type, primitive type or -1).
    struct Member {
        std::string_view name;
        std::uint8_t binary;
        int primitive = -1;
    };
    // Writes only the description; the caller appends the member values after it, in the order of
    // members.
    StreamBuilder& Class(std::int32_t id, std::string_view name, std::initializer_list<Member> members,
                         std::int32_t library = 2) {
        U8(5).I32(id).Text(name).I32(static_cast<std::int32_t>(members.size()));
        for (const Member& m : members) Text(m.name);
        for (const Member& m : members) U8(m.binary);
        for (const Member& m : members) {
            // Without a primitive type nothing is written, not even a placeholder.
            if (m.primitive >= 0) U8(static_cast<std::uint8_t>(m.primitive));
        }
        return I32(library);
    }
    StreamBuilder& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Text(text); }
    StreamBuilder& Reference(std::int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& NullRun(std::uint8_t count) { return U8(13).U8(count); }
    StreamBuilder& LongNullRun(std::int32_t count) { return U8(14).I32(count); }
    // Writes only the head; the caller adds entries that make up length, where a null run of 2
    // counts as two.
    StreamBuilder& StringArray(std::int32_t id, std::int32_t length) { return U8(17).I32(id).I32(length); }
    StreamBuilder& IntArray(std::int32_t id, std::initializer_list<std::int32_t> values) {
        U8(15).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(8);
        for (const std::int32_t v : values) I32(v);
        return *this;
    }
    StreamBuilder& End() { return U8(11); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Binary and primitive type numbers used by the tests.
inline constexpr std::uint8_t kPrimitive = 0, kString = 1, kObject = 2, kStringArray = 6, kPrimitiveArray = 7;
inline constexpr int kInt32 = 8, kBoolean = 1, kInt64 = 9;

}  // namespace velnora::test
