#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/nrbf_format.h"
#include "base/result.h"

namespace velnora::nrbf {

// One member value or array entry. Objects, inline or referenced, are named by their id.
struct Value {
    enum class Kind : std::uint8_t { Null, Object, Int32, Boolean, OtherPrimitive };
    Kind kind = Kind::Null;
    std::int32_t number = 0;  // the object id, or the value of an Int32 or Boolean
};

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
};

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record carried no type information
};

// A class or an array; strings are kept apart as plain views.
struct Object {
    enum class Kind : std::uint8_t { Class, StringArray, ObjectArray, PrimitiveArray };
    Kind kind = Kind::Class;
    std::uint32_t layout = 0;                         // Class: index into Message::layouts
    std::vector<Value> values;                        // Class: one per member; record arrays: one per entry
    PrimitiveType elementType = PrimitiveType::Null;  // PrimitiveArray
    std::vector<std::int32_t> numbers;                // PrimitiveArray of Int32 or Boolean (as 0 or 1)
    std::int32_t length = 0;                          // arrays
    bool plainList = true;                            // arrays: one dimension starting at index 0
};

// A whole message, every reference checked to name an object of the message. Texts are views into
// the bytes that were parsed.
struct Message {
    struct Entry {
        std::int32_t id;
        bool isString;
        std::uint32_t index;  // into strings or objects
    };

    std::int32_t rootId = 0;
    std::vector<ClassLayout> layouts;
    std::vector<Object> objects;
    std::vector<std::string_view> strings;
    std::vector<Entry> ids;
    // Ids are usually small and close together: then idIndex[id] is one more than the id's place in
    // ids (0: no such id). Otherwise idIndex is empty and ids is sorted by id.
    std::vector<std::uint32_t> idIndex;
    // What the record read from the message may still allocate (see MemoryAllowance).
    std::uint64_t memoryLeft = 0;

    const Entry* Lookup(std::int32_t id) const {
        if (!idIndex.empty()) {
            if (id <= 0 || static_cast<std::size_t>(id) >= idIndex.size() || idIndex[id] == 0) return nullptr;
            return &ids[idIndex[id] - 1];
        }
        const auto it = std::lower_bound(ids.begin(), ids.end(), id,
                                         [](const Entry& e, std::int32_t v) { return e.id < v; });
        return it != ids.end() && it->id == id ? &*it : nullptr;
    }
    const Object* Find(std::int32_t id) const {
        const Entry* e = Lookup(id);
        return e && !e->isString ? &objects[e->index] : nullptr;
    }
    const std::string_view* FindString(std::int32_t id) const {
        const Entry* e = Lookup(id);
        return e && e->isString ? &strings[e->index] : nullptr;
    }
};

// Why a message or its record is refused for what it would allocate.
inline constexpr std::string_view kTooLarge = "more memory than the message's size can justify";

// Reads one message up to its end record; bytes after it are ignored. Reading it and its record may
// take 16 bytes of memory for each byte of input, plus 1 MiB; a message that would take more is refused.
Result<Message> ParseMessage(std::span<const std::uint8_t> bytes);

}  // namespace velnora::nrbf
