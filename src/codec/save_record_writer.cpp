/*
 * Turns a SaveData into one binary message: a fixed preamble, the member values, the arrays those
 * values refer to, and an end record. The preamble describes the class from the same member table
 * that RecordWriter later walks for the values, so names, types and values are matched by position
 * alone. Object ids tie the parts together: a member holds just an array's id, and the array
 * itself follows under that id after the last member. The output goes straight into the caller's
 * vector, whose old contents are replaced.
 */
#include <bit>
#include <cstring>

#include "codec/nrbf_format.h"
#include "codec/save_data_members.h"
#include "codec/save_record.h"
#include "base/utf8.h"

namespace velnora {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

static_assert(std::endian::native == std::endian::little, "the writer copies integers as they lie in memory");

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kLibraryName =
    "VelnoraData, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The game writes one constant text for every empty garment category, so it is stored once.
constexpr std::string_view kNoneText = "none";

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    void I32(std::int32_t v) { Raw(&v, sizeof v); }
    void Raw(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), bytes, bytes + size);
    }
    // The length counts bytes and goes out seven bits at a time, lowest first, with the high bit
    // set on each byte but the last. A text of 300 bytes gets the prefix AC 02: 300 | 0x80 cut to
    // a byte is 0xAC, and 300 >> 7 leaves 2. An empty text is a single 0.
    void LengthPrefixed(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        Raw(text.data(), text.size());
    }

  private:
    std::vector<std::uint8_t>& out_;
};

struct TypeTag {
    BinaryType binary;
    std::optional<PrimitiveType> primitive;
};

// The cases go by the position of the alternative in MemberPointer, so reordering that variant
// changes the tags with no compile error. An index above 4 is tagged as a Boolean array.
TypeTag TagOf(const MemberPointer& pointer) {
    switch (pointer.index()) {
        case 0:
            return {BinaryType::String, std::nullopt};
        case 1:
            return {BinaryType::Primitive, PrimitiveType::Int32};
        case 2:
            return {BinaryType::Primitive, PrimitiveType::Boolean};
        case 3:
            return {BinaryType::StringArray, std::nullopt};
        case 4:
            return {BinaryType::PrimitiveArray, PrimitiveType::Int32};
        default:
            return {BinaryType::PrimitiveArray, PrimitiveType::Boolean};
    }
}

// Header, library and class description: the same for every record.
const std::vector<std::uint8_t>& Preamble() {
    // A function-local static is initialised once, even when several threads arrive together, so
    // later calls just read the finished bytes.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> out;
        out.reserve(4096);
        ByteWriter w(out);
        w.Record(RecordType::SerializedStreamHeader);
        w.I32(kRootId);
        w.I32(-1);
        w.I32(1);
        w.I32(0);
        w.Record(RecordType::BinaryLibrary);
        w.I32(kLibraryId);
        w.LengthPrefixed(kLibraryName);
        w.Record(RecordType::ClassWithMembersAndTypes);
        w.I32(kRootId);
        w.LengthPrefixed("SaveData");
        w.I32(static_cast<std::int32_t>(kSaveDataMemberCount));
        // Three passes over one table: all names, then all type bytes, then the extra type bytes.
        // The last pass writes a byte just for members whose tag has a primitive, so an Int32
        // array adds one and a string adds none; a reader pairs them up by order.
        for (const MemberInfo& member : SaveDataMembers()) w.LengthPrefixed(member.name);
        for (const MemberInfo& member : SaveDataMembers()) {
            w.U8(static_cast<std::uint8_t>(TagOf(member.pointer).binary));
        }
        for (const MemberInfo& member : SaveDataMembers()) {
            if (const auto primitive = TagOf(member.pointer).primitive) {
                w.U8(static_cast<std::uint8_t>(*primitive));
            }
        }
        w.I32(kLibraryId);
        return out;
    }();
    return bytes;
}

class RecordWriter {
  public:
    RecordWriter(const SaveData& data, std::vector<std::uint8_t>& out) : data_(data), w_(out) {}

    // Runs once per object, since the ids and arrays_ are not reset. The second loop may iterate
    // arrays_ directly because WriteArray adds nothing to it. noneId_ carries over from the
    // members, so an array element can refer back to a text written as a member.
    void Write() {
        for (const MemberInfo& member : SaveDataMembers()) {
            std::visit([this](auto pointer) { WriteMember(pointer); }, member.pointer);
        }
        for (const auto& [pointer, id] : arrays_) {
            // The pointer's type picks the WriteArray overload. The array can be dereferenced
            // there because WriteMember queues an array only when it is present.
            std::visit([this, id = id](auto p) { WriteArray(data_.*p, id); }, pointer);
        }
        w_.Record(RecordType::MessageEnd);
    }

  private:
    using ArrayPointer = std::variant<StringArray SaveData::*, IntArray SaveData::*, BoolArray SaveData::*>;

    void WriteMember(NullableString SaveData::*member) { WriteText(data_.*member); }
    void WriteMember(std::int32_t SaveData::*member) { w_.I32(data_.*member); }
    void WriteMember(bool SaveData::*member) { w_.U8(data_.*member ? 1 : 0); }

    // Arrays follow the class record; here they are only referred to.
    template <typename Array>
    void WriteMember(Array SaveData::*member) {
        if (!(data_.*member)) {
            w_.Record(RecordType::ObjectNull);
            return;
        }
        // The id is fixed here, before the array is written, so the reference and the later array
        // record agree. If two strings came first and took 3 and 4, the first array gets 5. A null
        // array takes no id.
        const std::int32_t id = nextId_++;
        arrays_.emplace_back(member, id);
        w_.Record(RecordType::MemberReference);
        w_.I32(id);
    }

    void WriteText(const NullableString& text) {
        if (!text) {
            w_.Record(RecordType::ObjectNull);
            return;
        }
        // Only kNoneText is shared; other equal texts each get a record and an id. An noneId_ of 0
        // means it has not been written yet, which no real id can be. The texts "none", "a",
        // "none" at the start give a string with id 3, a string with id 4 and a reference to 3.
        if (*text == kNoneText && noneId_ != 0) {
            w_.Record(RecordType::MemberReference);
            w_.I32(noneId_);
            return;
        }
        const std::int32_t id = nextId_++;
        if (*text == kNoneText) noneId_ = id;
        w_.Record(RecordType::BinaryObjectString);
        w_.I32(id);
        // Readers refuse malformed UTF-8, so a malformed text must not cost the player the whole record.
        if (IsValidUtf8(*text)) {
            w_.LengthPrefixed(*text);
        } else {
            w_.LengthPrefixed(RepairUtf8(*text));
        }
    }

    void WriteArray(const StringArray& array, std::int32_t id) {
        const auto& texts = *array;
        w_.Record(RecordType::ArraySingleString);
        w_.I32(id);
        w_.I32(static_cast<std::int32_t>(texts.size()));
        for (std::size_t i = 0; i < texts.size();) {
            if (texts[i]) {
                WriteText(texts[i++]);
                continue;
            }
            // Neighbouring nulls are gathered into one record, so {"a", null, null, "b"} becomes a
            // string, a run of 2 and a string. The run starts at 1 because texts[i] is already
            // known to be null, which also keeps the loop moving.
            std::size_t run = 1;
            while (i + run < texts.size() && !texts[i + run]) ++run;
            WriteNullRun(run);
            i += run;
        }
    }

    // Picks the shortest record that can hold the run, which is at least 1: a single null takes
    // one byte, 2 to 255 take two bytes, and 256 or more take five.
    void WriteNullRun(std::size_t run) {
        if (run == 1) {
            w_.Record(RecordType::ObjectNull);
        } else if (run < 256) {
            w_.Record(RecordType::ObjectNullMultiple256);
            w_.U8(static_cast<std::uint8_t>(run));
        } else {
            w_.Record(RecordType::ObjectNullMultiple);
            w_.I32(static_cast<std::int32_t>(run));
        }
    }

    void WritePrimitiveHeader(std::int32_t id, std::size_t size, PrimitiveType type) {
        w_.Record(RecordType::ArraySinglePrimitive);
        w_.I32(id);
        w_.I32(static_cast<std::int32_t>(size));
        w_.U8(static_cast<std::uint8_t>(type));
    }

    void WriteArray(const IntArray& array, std::int32_t id) {
        WritePrimitiveHeader(id, array->size(), PrimitiveType::Int32);
        // The elements are copied as one block, which relies on the byte order asserted at the
        // top.
        w_.Raw(array->data(), array->size() * sizeof(std::int32_t));
    }

    void WriteArray(const BoolArray& array, std::int32_t id) {
        WritePrimitiveHeader(id, array->size(), PrimitiveType::Boolean);
        for (const bool flag : *array) w_.U8(flag ? 1 : 0);
    }

    const SaveData& data_;
    ByteWriter w_;
    // Ids are handed out in the order objects are first met, after the root and the library.
    std::int32_t nextId_ = kLibraryId + 1;
    std::int32_t noneId_ = 0;
    // Arrays already referred to but not yet written, in rising id order.
    std::vector<std::pair<ArrayPointer, std::int32_t>> arrays_;
};

}  // namespace

void WriteSaveRecordInto(const SaveData& data, std::vector<std::uint8_t>& out) {
    const std::vector<std::uint8_t>& preamble = Preamble();
    out.assign(preamble.begin(), preamble.end());
    // Room to grow without repeated reallocation, not a limit. A reused buffer that already has
    // the capacity is left as it is.
    out.reserve(out.size() + 64 * 1024);
    RecordWriter(data, out).Write();
}

std::vector<std::uint8_t> WriteSaveRecord(const SaveData& data) {
    std::vector<std::uint8_t> out;
    WriteSaveRecordInto(data, out);
    return out;
}

}  // namespace velnora
