/*
 * Reads a binary message record by record into flat lists of layouts, objects and strings, with
 * ids standing for the links between them. Run takes the header, then the body, then checks the
 * references; the first failure sets the error text and ends the reading. The body is driven by an
 * explicit stack of unfinished objects, so deep nesting lengthens a vector and not the call chain.
 * Memory is drawn from one allowance based on the input size, and what is left of it is handed on
 * in the finished message.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "base/utf8.h"
#include "codec/byte_reader.h"
#include "codec/nrbf_message.h"

namespace velnora::nrbf {
namespace {

// The memory a message may take to read, its record included. Every object, text, member name and
// array entry is charged before it is allocated, so that no count a message declares (a run of nulls
// costs a few bytes whatever its length) takes more than its size can justify. The largest record the
// game writes takes about 6 bytes for each of its own.
std::uint64_t MemoryAllowance(std::size_t inputSize) {
    // An input of 1000 bytes gets 16000 + 1048576 = 1064576 bytes; the fixed part lets small
    // messages through whatever their overhead.
    return std::uint64_t{inputSize} * 16 + (1u << 20);
}

// Type bytes from the message pass this test before they are cast to PrimitiveType, so
// ReadPrimitive and FixedSize don't have to refuse a type themselves.
bool IsValuePrimitive(std::uint8_t type) {
    return type >= 1 && type <= 16 && type != 4;
}

// A hash set's or map's node, as charged for each library and class id.
constexpr std::size_t kNodeBytes = 48;

// Where a record is read: between objects, as a class member, or as an array entry.
enum class Context { TopLevel, Member, Entry };

// Serves one message: its position, stack and error are not reset, and Run moves the message out.
// The reading methods return false once error_ is set, and their callers pass that straight up.
class Parser {
  public:
    explicit Parser(std::span<const std::uint8_t> bytes)
        : in_(bytes), memoryLeft_(MemoryAllowance(bytes.size())) {}

    // The order matters: the references can be checked only when the whole body is in, since a
    // reference may come before the object it names.
    Result<Message> Run() {
        if (!ReadHeader() || !ReadBody() || !CheckReferences()) return Result<Message>::Failure(error_);
        message_.memoryLeft = memoryLeft_;
        return Result<Message>::Success(std::move(message_));
    }

  private:
    // An object whose member values or entries are still being read.
    struct Frame {
        // An index and not a pointer, because message_.objects grows while the frame waits and may
        // move its elements.
        std::uint32_t object;
        // The number of values at which the object is complete; ReadBody compares it with
        // values.size().
        std::uint32_t expected;
    };

    // Returns false so that a caller can fail in one statement. The position is where reading
    // stopped, which is just after the offending value when that value was already taken.
    bool Fail(std::string reason) {
        error_ = std::move(reason) + " (at byte " + std::to_string(in_.Position()) + ")";
        return false;
    }
    bool Truncated() { return Fail("the message ends early"); }

    // Takes `count` things of `size` bytes from what the message may allocate.
    bool Charge(std::uint64_t count, std::size_t size) {
        // Dividing avoids the overflow that count * size could have. With 100 bytes left and a
        // size of 24, 100 / 24 allows 4 things; a fifth is refused, and taking four leaves 4
        // bytes.
        if (count > memoryLeft_ / size) return Fail(std::string(kTooLarge));
        memoryLeft_ -= count * size;
        return true;
    }

    bool ReadHeader() {
        const auto type = in_.U8();
        if (!type) return Truncated();
        if (*type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail("the message does not start with a header record");
        }
        // Testing the last value covers all four: a failed read does not advance, so once fewer
        // than four bytes remain the later reads fail too.
        const auto root = in_.I32(), header = in_.I32(), major = in_.I32(), minor = in_.I32();
        if (!minor) return Truncated();
        if (*major != 1 || *minor != 0) return Fail("unsupported format version");
        message_.rootId = *root;
        (void)header;
        return true;
    }

    // Each pass either closes a full object, reads one slot of the innermost open object or, with
    // none open, reads a top-level record. A nested object is pushed above its owner, so its
    // values are read completely before the owner's next slot.
    bool ReadBody() {
        while (true) {
            if (!stack_.empty()) {
                Frame& frame = stack_.back();
                Object& object = message_.objects[frame.object];
                // The owner already counts a nested object, because Define links it before pushing
                // its frame; closing the frame therefore has nothing to hand back.
                if (object.values.size() == frame.expected) {
                    stack_.pop_back();
                    continue;
                }
                // Reading a slot may grow both stack_ and message_.objects, so frame and object
                // must not be used after this call; the next pass fetches them again.
                if (!ReadSlot(frame.object)) return false;
                continue;
            }
            const auto type = in_.U8();
            if (!type) return Fail("the message ends before its end record");
            if (*type == static_cast<std::uint8_t>(RecordType::MessageEnd)) return true;
            if (!ReadRecord(*type, Context::TopLevel, nullptr)) return false;
        }
    }

    // Reads the next member value or entry of the object on top of the stack.
    bool ReadSlot(std::uint32_t objectIndex) {
        // Stays valid only until a record is read, which is why the context is worked out before
        // ReadRecord is called.
        const Object& object = message_.objects[objectIndex];
        if (object.kind == Object::Kind::Class) {
            const ClassLayout& layout = message_.layouts[object.layout];
            // A layout without type information sends each member through ReadRecord, with a
            // record type byte in front.
            if (!layout.memberTypes.empty()) {
                // In range because ReadBody calls this only while values are missing, and a typed
                // layout has one type for each member name.
                const MemberType& type = layout.memberTypes[object.values.size()];
                // A member declared primitive is stored as its bare value, with no record type
                // byte; reading one here would swallow part of the value.
                if (type.binary == BinaryType::Primitive) {
                    Value value;
                    if (!ReadPrimitive(type.primitive, value)) return false;
                    message_.objects[objectIndex].values.push_back(value);
                    return true;
                }
            }
        }
        const auto type = in_.U8();
        if (!type) return Truncated();
        const Context context = object.kind == Object::Kind::Class ? Context::Member : Context::Entry;
        return ReadRecord(*type, context, &objectIndex);
    }

    // Reads one record. Inside an object (owner set), the value it stands for is added to the owner.
    bool ReadRecord(std::uint8_t type, Context context, const std::uint32_t* owner) {
        // There is no default case: a byte that matches no listed record falls out of the switch
        // to the error at the end.
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                // A library adds no value to the owner. When it stands in front of a member's
                // class, the slot remains open and ReadBody comes back to it.
                return ReadLibrary();
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(static_cast<RecordType>(type), owner);
            case RecordType::BinaryObjectString:
                return ReadString(owner);
            case RecordType::BinaryArray:
                return ReadBinaryArray(owner);
            case RecordType::ArraySinglePrimitive:
                return ReadArraySinglePrimitive(owner);
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadArraySingle(static_cast<RecordType>(type), owner);
            case RecordType::MemberPrimitiveTyped:
            case RecordType::MemberReference:
            case RecordType::ObjectNull:
                // This test also protects the dereference below, since owner is null at the top
                // level.
                if (context == Context::TopLevel) return Fail("a member value outside any object");
                return ReadPlainValue(static_cast<RecordType>(type), *owner);
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                // Only arrays take runs. A class member is one slot at a time, and ReadNullRun
                // relies on the owner's array length.
                if (context != Context::Entry) return Fail("a run of nulls outside an array");
                return ReadNullRun(static_cast<RecordType>(type), *owner);
            case RecordType::SerializedStreamHeader:
                return Fail("a second header record");
            case RecordType::MessageEnd:
                return Fail("the end record inside an unfinished object");
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                return Fail("remote call records are not a stored record");
        }
        return Fail("unknown record type " + std::to_string(type));
    }

    // The length comes in groups of seven bits, lowest first, with the high bit saying that
    // another byte follows: 0xAC 0x02 gives 44 + (2 << 7) = 300. The result is a view into the
    // input, so the text itself is not charged.
    bool ReadLengthPrefixedString(std::string_view& out) {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const auto byte = in_.U8();
            if (!byte) return Truncated();
            // Four bytes have given 28 bits, so the fifth may add only three to stay within 31.
            // The test also refuses a continuation bit there, which ends the loop at the fifth
            // byte at the latest.
            if (i == 4 && *byte > 0x07) return Fail("a bad string length prefix");
            length |= static_cast<std::uint32_t>(*byte & 0x7F) << (7 * i);
            if ((*byte & 0x80) == 0) break;
        }
        const auto text = in_.Take(length);
        if (!text) return Fail("a string longer than the rest of the message");
        if (!IsValidUtf8(*text)) return Fail("a string that is not valid UTF-8");
        out = *text;
        return true;
    }

    // The name is checked and dropped; only the id is kept. Library ids live in a set of their own
    // and take no part in the duplicate check on object ids.
    bool ReadLibrary() {
        const auto id = in_.I32();
        if (!id) return Truncated();
        std::string_view name;
        if (!ReadLengthPrefixedString(name)) return false;
        if (!Charge(1, kNodeBytes)) return false;
        if (!libraries_.insert(*id).second) return Fail("library id " + std::to_string(*id) + " used twice");
        return true;
    }

    // Looks the id up at once, so a library has to be defined earlier in the message than the
    // class that names it.
    bool ReadLibraryReference() {
        const auto id = in_.I32();
        if (!id) return Truncated();
        if (!libraries_.contains(*id))
            return Fail("a class names library " + std::to_string(*id) + " that was not defined before");
        return true;
    }

    // Fills one slot of the owner with the id, not with an index, so that inline objects and
    // references look the same to a reader of the message. Without an owner there is nothing to
    // fill.
    void Link(const std::uint32_t* owner, std::int32_t id) {
        if (owner) message_.objects[*owner].values.push_back(Value{Value::Kind::Object, id});
    }

    // Adds the object, links it to its owner and, when it has values to come, makes it the current one.
    bool Define(std::int32_t id, Object object, const std::uint32_t* owner, std::uint32_t expected) {
        // Zero is kept free because IndexIds uses it to mean that no duplicate was found, and
        // Lookup finds nothing under it in the direct index.
        if (id == 0) return Fail("object id 0");
        // A frame is charged even for an object that needs none. The values or numbers inside the
        // object are charged by the callers, before they reserve them.
        if (!Charge(1, sizeof(Object) + sizeof(Message::Entry) + sizeof(Frame))) return false;
        const auto index = static_cast<std::uint32_t>(message_.objects.size());
        message_.ids.push_back({id, false, index});
        message_.objects.push_back(std::move(object));
        Link(owner, id);
        // With nothing to come the object is complete already, as an empty array or a primitive
        // array is.
        if (expected > 0) stack_.push_back(Frame{index, expected});
        return true;
    }

    bool ReadClass(RecordType type, const std::uint32_t* owner) {
        const auto id = in_.I32();
        if (!id) return Truncated();
        Object object;
        if (type == RecordType::ClassWithId) {
            const auto metadata = in_.I32();
            if (!metadata) return Truncated();
            // The id named here is that of an earlier object whose layout is shared, so the record
            // needs no names or types of its own.
            const auto model = classLayouts_.find(*metadata);
            if (model == classLayouts_.end()) {
                return Fail("a class record refers to class " + std::to_string(*metadata) +
                            " not defined before");
            }
            object.layout = model->second;
        } else {
            ClassLayout layout;
            if (!ReadClassLayout(type, layout)) return false;
            object.layout = static_cast<std::uint32_t>(message_.layouts.size());
            message_.layouts.push_back(std::move(layout));
        }
        const auto members = static_cast<std::uint32_t>(message_.layouts[object.layout].memberNames.size());
        // Charged for each object, even when the layout is shared: a short record that reuses a
        // layout of 1000 members still needs room for 1000 values.
        if (!Charge(members, sizeof(Value)) || !Charge(1, kNodeBytes)) return false;
        object.values.reserve(members);
        // Registered before the members are read, so an object nested in this one can already
        // reuse its layout. For an id seen before, emplace keeps the first layout; IndexIds
        // refuses the duplicate later.
        classLayouts_.emplace(*id, object.layout);
        return Define(*id, std::move(object), owner, members);
    }

    bool ReadClassLayout(RecordType type, ClassLayout& layout) {
        if (!ReadLengthPrefixedString(layout.name)) return false;
        const auto count = in_.I32();
        if (!count) return Truncated();
        // Each name takes at least its length byte, so a count above the remaining bytes can't be
        // met and is refused before anything is sized by it.
        if (*count < 0 || static_cast<std::size_t>(*count) > in_.Remaining()) {
            return Fail("a member count beyond the rest of the message");
        }
        if (!Charge(1, sizeof(ClassLayout)) ||
            !Charge(static_cast<std::uint64_t>(*count), sizeof(std::string_view) + sizeof(MemberType)))
            return false;
        layout.memberNames.resize(static_cast<std::size_t>(*count));
        for (std::string_view& name : layout.memberNames) {
            if (!ReadLengthPrefixedString(name)) return false;
        }
        const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                           type == RecordType::SystemClassWithMembersAndTypes;
        // The parts follow one another in the stream as names, types and library id, so these
        // reads can't change places.
        if (typed && !ReadMemberTypes(layout)) return false;
        const bool hasLibrary =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
        return !hasLibrary || ReadLibraryReference();
    }

    bool ReadMemberTypes(ClassLayout& layout) {
        const auto names = layout.memberNames.size();
        // One byte for each member is known to be there after this test, which is why the loop
        // below dereferences U8 without checking it.
        if (in_.Remaining() < names) return Truncated();
        layout.memberTypes.resize(names);
        for (MemberType& type : layout.memberTypes) {
            const std::uint8_t binary = *in_.U8();
            if (binary > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                return Fail("unknown member type " + std::to_string(binary));
            }
            type.binary = static_cast<BinaryType>(binary);
        }
        // A second pass, because the message lists the type bytes of all members first and only
        // then the extra information of those that have some.
        for (MemberType& type : layout.memberTypes) {
            if (!ReadTypeInfo(type)) return false;
        }
        return true;
    }

    // The extra information that follows some binary types.
    bool ReadTypeInfo(MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const auto primitive = in_.U8();
                if (!primitive) return Truncated();
                if (!IsValuePrimitive(*primitive)) {
                    return Fail("unknown primitive type " + std::to_string(*primitive));
                }
                type.primitive = static_cast<PrimitiveType>(*primitive);
                return true;
            }
            case BinaryType::SystemClass: {
                std::string_view name;
                return ReadLengthPrefixedString(name);
            }
            case BinaryType::Class: {
                std::string_view name;
                if (!ReadLengthPrefixedString(name)) return false;
                return in_.I32() ? true : Truncated();
            }
            default:
                return true;
        }
    }

    // A string has no values to come, so it gets no frame. Its entry points into strings and not
    // objects, and Message uses isString to choose between the two.
    bool ReadString(const std::uint32_t* owner) {
        const auto id = in_.I32();
        if (!id) return Truncated();
        std::string_view text;
        if (!ReadLengthPrefixedString(text)) return false;
        if (*id == 0) return Fail("object id 0");
        if (!Charge(1, sizeof(std::string_view) + sizeof(Message::Entry))) return false;
        message_.ids.push_back({*id, true, static_cast<std::uint32_t>(message_.strings.size())});
        message_.strings.push_back(text);
        Link(owner, *id);
        return true;
    }

    // Sets the id and length only when both were read and the length is not negative, so callers
    // may cast the length to unsigned.
    bool ReadArrayInfo(std::int32_t& id, Object& object) {
        const auto read = in_.I32(), length = in_.I32();
        if (!length) return Truncated();
        if (*length < 0) return Fail("a negative array length");
        id = *read;
        object.length = *length;
        return true;
    }

    bool ReadArraySingle(RecordType type, const std::uint32_t* owner) {
        Object object;
        object.kind =
            type == RecordType::ArraySingleString ? Object::Kind::StringArray : Object::Kind::ObjectArray;
        std::int32_t id = 0;
        if (!ReadArrayInfo(id, object)) return false;
        const auto length = static_cast<std::uint32_t>(object.length);
        // The length can't be compared with the remaining bytes as for primitive arrays, because
        // one run of nulls may fill many entries; the allowance limits it instead.
        if (!Charge(length, sizeof(Value))) return false;
        object.values.reserve(length);
        return Define(id, std::move(object), owner, length);
    }

    bool ReadArraySinglePrimitive(const std::uint32_t* owner) {
        Object object;
        object.kind = Object::Kind::PrimitiveArray;
        std::int32_t id = 0;
        if (!ReadArrayInfo(id, object)) return false;
        const auto primitive = in_.U8();
        if (!primitive) return Truncated();
        if (!IsValuePrimitive(*primitive)) return Fail("an array of an unknown primitive type");
        object.elementType = static_cast<PrimitiveType>(*primitive);
        // The numbers are read before the object is defined, so it is passed on with no values
        // expected.
        if (!ReadPrimitiveEntries(object)) return false;
        return Define(id, std::move(object), owner, 0);
    }

    bool ReadBinaryArray(const std::uint32_t* owner) {
        Object object;
        const auto id = in_.I32();
        const auto shape = in_.U8();
        const auto rank = in_.I32();
        // A missing id or shape shows up here too: with three bytes left the id fails, the shape
        // takes one byte and the rank finds only two.
        if (!rank) return Truncated();
        if (*shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            return Fail("unknown array shape " + std::to_string(*shape));
        }
        // Each dimension needs four bytes for its length, so after this test the loop can
        // dereference its reads without checking them.
        if (*rank < 1 || static_cast<std::size_t>(*rank) > in_.Remaining() / 4) {
            return Fail("an array rank beyond the rest of the message");
        }
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < *rank; ++i) {
            const auto length = in_.I32();
            if (*length < 0) return Fail("a negative array length");
            // Can't overflow: total is at most INT32_MAX before each step, and so is the length,
            // so the product fits in 64 bits.
            total *= static_cast<std::uint64_t>(*length);
            if (total > INT32_MAX) return Fail(std::string(kTooLarge));
        }
        const bool offsets = *shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
        bool zeroBased = true;
        if (offsets) {
            if (in_.Remaining() / 4 < static_cast<std::size_t>(*rank)) return Truncated();
            for (std::int32_t i = 0; i < *rank; ++i) zeroBased = zeroBased && *in_.I32() == 0;
        }
        object.length = static_cast<std::int32_t>(total);
        // An array of 2 by 3 is kept as one flat run with length 6 and plainList false, so a
        // reader can tell it from a real list of six.
        object.plainList = *rank == 1 && zeroBased &&
                           (*shape == static_cast<std::uint8_t>(BinaryArrayType::Single) ||
                            *shape == static_cast<std::uint8_t>(BinaryArrayType::SingleOffset));
        MemberType element;
        const auto binary = in_.U8();
        if (!binary) return Truncated();
        if (*binary > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail("unknown array entry type " + std::to_string(*binary));
        }
        element.binary = static_cast<BinaryType>(*binary);
        if (!ReadTypeInfo(element)) return false;
        // Only bare primitives are stored without records. An array whose entries are themselves
        // primitive arrays goes the other way, with one record or reference for each entry.
        if (element.binary == BinaryType::Primitive) {
            object.kind = Object::Kind::PrimitiveArray;
            object.elementType = element.primitive;
            if (!ReadPrimitiveEntries(object)) return false;
            return Define(*id, std::move(object), owner, 0);
        }
        object.kind =
            element.binary == BinaryType::String ? Object::Kind::StringArray : Object::Kind::ObjectArray;
        const auto length = static_cast<std::uint32_t>(object.length);
        if (!Charge(length, sizeof(Value))) return false;
        object.values.reserve(length);
        return Define(*id, std::move(object), owner, length);
    }

    // Expects length and elementType to be set. Only Int32 and Boolean entries are stored in
    // numbers; for other types the length is all that remains.
    bool ReadPrimitiveEntries(Object& object) {
        const auto count = static_cast<std::size_t>(object.length);
        // No primitive takes less than one byte, so this limits both the allocation and the number
        // of turns of the loops below.
        if (count > in_.Remaining()) return Fail("an array longer than the rest of the message");
        const bool kept =
            object.elementType == PrimitiveType::Int32 || object.elementType == PrimitiveType::Boolean;
        if (kept && !Charge(count, sizeof(std::int32_t))) return false;
        // Numbers and flags, the only arrays a record holds, are read in one block each.
        if (object.elementType == PrimitiveType::Int32) {
            const auto block = in_.Take(count * 4);
            if (!block) return Truncated();
            object.numbers.resize(count);
            if constexpr (std::endian::native == std::endian::little) {
                // An empty vector may have a null data pointer, which memcpy must not be given
                // even for zero bytes.
                if (count > 0) std::memcpy(object.numbers.data(), block->data(), count * 4);
            } else {
                for (std::size_t i = 0; i < count; ++i) {
                    std::uint32_t v = 0;
                    // Starts from the highest byte, since the message stores the lowest first: 01
                    // 02 00 00 becomes 0x0201 = 513.
                    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>((*block)[i * 4 + k]);
                    object.numbers[i] = static_cast<std::int32_t>(v);
                }
            }
            return true;
        }
        if (object.elementType == PrimitiveType::Boolean) {
            // Needs no check, because one byte for each entry was already found to remain.
            const auto block = in_.Take(count);
            object.numbers.resize(count);
            for (std::size_t i = 0; i < count; ++i) object.numbers[i] = (*block)[i] != 0 ? 1 : 0;
            return true;
        }
        // The entries are still read one by one to find where the array ends and to refuse cut-off
        // or malformed ones.
        for (std::size_t i = 0; i < count; ++i) {
            Value value;
            if (!ReadPrimitive(object.elementType, value)) return false;
        }
        return true;
    }

    bool ReadPrimitive(PrimitiveType type, Value& value) {
        switch (type) {
            case PrimitiveType::Boolean: {
                const auto byte = in_.U8();
                if (!byte) return Truncated();
                // Any byte other than zero counts as true and is stored as 1, so readers can
                // compare with 1.
                value = Value{Value::Kind::Boolean, *byte != 0 ? 1 : 0};
                return true;
            }
            case PrimitiveType::Int32: {
                const auto number = in_.I32();
                if (!number) return Truncated();
                value = Value{Value::Kind::Int32, *number};
                return true;
            }
            case PrimitiveType::Char:
                return ReadChar(value);
            case PrimitiveType::Decimal:
            case PrimitiveType::String: {
                std::string_view text;
                // The text is checked and skipped; the value records only that something was
                // there, so the owner's slots still match its members.
                value = Value{Value::Kind::OtherPrimitive, 0};
                return ReadLengthPrefixedString(text);
            }
            default:
                value = Value{Value::Kind::OtherPrimitive, 0};
                return in_.Take(FixedSize(type)) ? true : Truncated();
        }
    }

    // Called only from the default case of ReadPrimitive, so Boolean, Int32, Char, Decimal and
    // String never get here and the default of eight bytes does not apply to them.
    static std::size_t FixedSize(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                return 1;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                return 2;
            case PrimitiveType::Single:
            case PrimitiveType::UInt32:
                return 4;
            default:
                return 8;
        }
    }

    // A character is stored as its UTF-8 sequence.
    bool ReadChar(Value& value) {
        const auto lead = in_.U8();
        if (!lead) return Truncated();
        // A byte that starts no sequence is taken alone and refused by the check below.
        const int length = Utf8SequenceLength(*lead);
        // The test keeps a length of 0 from becoming -1 and then a huge unsigned count.
        const auto rest = in_.Take(length > 1 ? static_cast<std::size_t>(length - 1) : 0);
        if (!rest) return Truncated();
        std::string sequence(1, static_cast<char>(*lead));
        sequence += *rest;
        if (!IsValidUtf8(sequence)) return Fail("a character that is not valid UTF-8");
        value = Value{Value::Kind::OtherPrimitive, 0};
        return true;
    }

    bool ReadPlainValue(RecordType type, std::uint32_t owner) {
        // Starts as Null, so an ObjectNull record needs no branch of its own and is added as it
        // is.
        Value value;
        if (type == RecordType::MemberReference) {
            const auto id = in_.I32();
            if (!id) return Truncated();
            // The object may come later in the message, so the id is not looked up here but in
            // CheckReferences.
            value = Value{Value::Kind::Object, *id};
        } else if (type == RecordType::MemberPrimitiveTyped) {
            const auto primitive = in_.U8();
            if (!primitive) return Truncated();
            if (!IsValuePrimitive(*primitive)) return Fail("a typed value of an unknown primitive type");
            if (!ReadPrimitive(static_cast<PrimitiveType>(*primitive), value)) return false;
        }
        message_.objects[owner].values.push_back(value);
        return true;
    }

    bool ReadNullRun(RecordType type, std::uint32_t owner) {
        std::uint32_t count = 0;
        if (type == RecordType::ObjectNullMultiple256) {
            const auto byte = in_.U8();
            if (!byte) return Truncated();
            count = *byte;
        } else {
            const auto number = in_.I32();
            if (!number) return Truncated();
            if (*number < 0) return Fail("a negative run of nulls");
            count = static_cast<std::uint32_t>(*number);
        }
        Object& array = message_.objects[owner];
        // Doesn't wrap below zero, since a full array is closed before another slot is read. With
        // length 10 and 3 entries filled, a run of 7 completes the array and one of 8 is refused.
        const std::size_t left = static_cast<std::size_t>(array.length) - array.values.size();
        if (count > left) return Fail("a run of nulls past the end of its array");
        // New entries are Null by default, and their room was charged and reserved with the array,
        // so a run costs no more of the allowance.
        array.values.resize(array.values.size() + count);
        return true;
    }

    // Builds the id lookup; an id defined twice is found on the way.
    bool IndexIds() {
        auto& ids = message_.ids;
        // These starting values also fit a message without ids: the direct index is then a single
        // zero, in which Lookup finds nothing.
        std::int32_t lowest = 1, highest = 0;
        for (const auto& entry : ids) {
            lowest = std::min(lowest, entry.id);
            highest = std::max(highest, entry.id);
        }
        std::int32_t twice = 0;
        // The direct index only when it is small beside the ids and the memory left; sorting needs none.
        const std::uint64_t indexBytes = (static_cast<std::uint64_t>(highest) + 1) * sizeof(std::uint32_t);
        // With 100 ids the highest may be 100 * 4 + 1024 = 1424, for an index of 1425 * 4 = 5700
        // bytes. Ids that are negative, too far apart or too costly to index are sorted instead.
        if (lowest > 0 && static_cast<std::uint64_t>(highest) <= ids.size() * 4 + 1024 &&
            indexBytes <= memoryLeft_) {
            memoryLeft_ -= indexBytes;
            auto& index = message_.idIndex;
            index.assign(static_cast<std::size_t>(highest) + 1, 0);
            for (std::size_t i = 0; i < ids.size() && twice == 0; ++i) {
                // Tested before the slot is written, while it still shows whether an earlier entry
                // has the same id.
                if (index[ids[i].id] != 0) twice = ids[i].id;
                // Stored as the place plus one, so that zero can mean that there is no such id.
                index[ids[i].id] = static_cast<std::uint32_t>(i + 1);
            }
        } else {
            // Sorting moves only the entries; each keeps its index into strings or objects, so
            // nothing else has to follow. Lookup searches this order by halves, and equal ids end
            // up side by side.
            std::sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
            const auto same = std::adjacent_find(ids.begin(), ids.end(),
                                                 [](const auto& a, const auto& b) { return a.id == b.id; });
            if (same != ids.end()) twice = same->id;
        }
        if (twice != 0) {
            error_ = "object id " + std::to_string(twice) + " used twice";
            return false;
        }
        return true;
    }

    bool CheckReferences() {
        // Must come first, because Lookup needs either the finished index or the sorted ids.
        if (!IndexIds()) return false;
        for (const Object& object : message_.objects) {
            for (const Value& value : object.values) {
                // Uses Lookup and not Find, so a reference to a string counts as well.
                if (value.kind == Value::Kind::Object && !message_.Lookup(value.number)) {
                    error_ = "a reference to object " + std::to_string(value.number) + " that never comes";
                    return false;
                }
            }
        }
        // The root is named in the header, before any object is known, so it can be checked only
        // now.
        if (!message_.Lookup(message_.rootId)) {
            error_ = "the root object " + std::to_string(message_.rootId) + " never comes";
            return false;
        }
        return true;
    }

    ByteReader in_;
    Message message_;
    // The innermost unfinished object is last; empty means that the next byte starts a top-level
    // record.
    std::vector<Frame> stack_;
    std::unordered_set<std::int32_t> libraries_;
    // From an object's id to its place in message_.layouts; several ids may share one layout.
    std::unordered_map<std::int32_t, std::uint32_t> classLayouts_;
    std::uint64_t memoryLeft_;
    // Holds the reason for the failure; Run reads it only after a step has returned false.
    std::string error_;
};

}  // namespace

// The names and strings in the result point into bytes, so the caller has to keep that buffer
// alive and unchanged while the message is in use.
Result<Message> ParseMessage(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace velnora::nrbf
