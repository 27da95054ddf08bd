#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "storage/codec/nrbf_format.h"
#include "storage/codec/result.h"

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
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record carried no type information
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, StringArray, ObjectArray, PrimitiveArray };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::uint32_t layout = 0;                         // Class: index into Message::layouts
    std::string text;                                 // String
    std::vector<Value> values;                        // Class: one per member; record arrays: one per entry
    PrimitiveType elementType = PrimitiveType::Null;  // PrimitiveArray
    std::vector<std::int32_t> numbers;                // PrimitiveArray of Int32 or Boolean (as 0 or 1)
    std::int32_t length = 0;                          // arrays
    bool plainList = true;                            // arrays: one dimension starting at index 0
};

// A whole message, every reference checked to name an object of the message.
struct Message {
    std::int32_t rootId = 0;
    std::vector<ClassLayout> layouts;
    std::vector<Object> objects;
    std::unordered_map<std::int32_t, std::uint32_t> byId;

    const Object* Find(std::int32_t id) const {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : &objects[it->second];
    }
};

// Reads one message up to its end record; bytes after it are ignored.
Result<Message> ParseMessage(std::span<const std::uint8_t> bytes);

}  // namespace velnora::nrbf
