/*
 * Walks a message with one cursor, replaces ids in place and steps over everything else by its
 * size. Record() handles one record and is entered again through Values() and Value() for records
 * nested as members or entries, so nesting uses the call stack. Class layouts are remembered,
 * because a later object of the same class names only an earlier one's id. The first failure
 * clears ok_, which Run() and the loops over values check before going on.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "codec/nrbf_format.h"

namespace velnora::test {

// Rewrites every object and library id of a binary object message (the records a save record uses)
// to 1, 2, 3, ... in the order the ids first appear, whether as a definition or a reference. Two
// messages that hold the same records then compare equal byte for byte even when their writers
// numbered the objects differently. Returns false (with the reason) on a record it does not know.
class IdRenumbering {
public:
    explicit IdRenumbering(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Call it once, then take Bytes(). Bytes after the end record stay as they are, and after a
    // false result the message may be partly renumbered.
    bool Run() {
        while (ok_ && pos_ < bytes_.size()) {
            const std::uint8_t type = Byte();
            if (type == static_cast<std::uint8_t>(nrbf::RecordType::MessageEnd)) return ok_;
            Record(type);
        }
        return Fail("no end record");
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    const std::string& Error() const { return error_; }

private:
    using R = nrbf::RecordType;
    using B = nrbf::BinaryType;
    using P = nrbf::PrimitiveType;
    struct Member {
        B binary;
        P primitive;
    };

    // Keeps only the first reason, since later failures follow from it. Returning false lets
    // callers hand the result straight on.
    bool Fail(const std::string& why) {
        if (ok_) error_ = why + " at byte " + std::to_string(pos_);
        ok_ = false;
        return false;
    }
    bool Need(std::size_t n) { return pos_ + n <= bytes_.size() || Fail("the message ends early"); }
    std::uint8_t Byte() { return Need(1) ? bytes_[pos_++] : 0; }
    std::int32_t Int() {
        if (!Need(4)) return 0;
        std::int32_t v;
        std::memcpy(&v, &bytes_[pos_], 4);
        pos_ += 4;
        return v;
    }
    void Skip(std::size_t n) {
        if (Need(n)) pos_ += n;
    }
    // An id field: replaced by its number in order of first appearance.
    std::int32_t Id() {
        if (!Need(4)) return 0;
        std::int32_t old;
        std::memcpy(&old, &bytes_[pos_], 4);
        // The new number is worked out before the insertion, and emplace leaves a known id alone:
        // 7, 40, 7 become 1, 2, 1. The old id is returned because layouts_ is keyed by it.
        const auto [it, added] = ids_.emplace(old, static_cast<std::int32_t>(ids_.size() + 1));
        std::memcpy(&bytes_[pos_], &it->second, 4);
        pos_ += 4;
        return old;
    }
    void String() {
        // The length comes in groups of 7 bits, lowest first, with the high bit set while more
        // follow: 0xAC 0x02 is 44 + 2 * 128 = 300.
        std::uint32_t length = 0;
        for (int shift = 0; ok_ && shift < 35; shift += 7) {
            const std::uint8_t b = Byte();
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        Skip(length);
    }
    void Primitive(P type) {
        switch (type) {
            case P::Boolean: case P::Byte: case P::SByte: Skip(1); break;
            case P::Int16: case P::UInt16: Skip(2); break;
            case P::Int32: case P::UInt32: case P::Single: Skip(4); break;
            case P::Int64: case P::UInt64: case P::Double: case P::TimeSpan: case P::DateTime: Skip(8); break;
            case P::String: case P::Decimal: String(); break;
            default: Fail("a primitive type this reader does not size");
        }
    }
    // One value of a member or array entry; returns how many entries it stands for.
    int Value() {
        const std::uint8_t type = Byte();
        // A run of nulls is one record for several entries, its count in one byte here and in four
        // below. In an array of 3, a run of 2 and one string add up to 3.
        if (type == static_cast<std::uint8_t>(R::ObjectNullMultiple256)) return Byte();
        if (type == static_cast<std::uint8_t>(R::ObjectNullMultiple)) return Int();
        Record(type);
        return 1;
    }
    void Values(const std::vector<Member>& members) {
        for (std::size_t i = 0; ok_ && i < members.size();) {
            if (members[i].binary == B::Primitive) {
                Primitive(members[i].primitive);
                ++i;
            } else {
                i += static_cast<std::size_t>(Value());
            }
        }
    }
    void ClassWithTypes(bool withLibrary) {
        const std::int32_t id = Id();
        String();
        const std::int32_t count = Int();
        // Checked before the count is used to size the vector of members.
        if (count < 0 || count > 100000) {
            Fail("a bad member count");
            return;
        }
        for (std::int32_t i = 0; i < count; ++i) String();
        std::vector<Member> members(static_cast<std::size_t>(count));
        // Two passes, because the format writes the type bytes of all members first and their
        // extra details afterwards.
        for (Member& m : members) m.binary = static_cast<B>(Byte());
        for (Member& m : members) {
            m.primitive = P::Null;
            if (m.binary == B::Primitive || m.binary == B::PrimitiveArray) m.primitive = static_cast<P>(Byte());
            else if (m.binary == B::SystemClass) String();
            else if (m.binary == B::Class) {
                String();
                Id();
            }
        }
        if (withLibrary) Id();
        // Stored before the values are read, since an object nested among them may already name
        // this class by its id.
        layouts_[id] = members;
        Values(members);
    }
    void Record(std::uint8_t type) {
        switch (static_cast<R>(type)) {
            // The root id is renumbered; the 12 bytes skipped are the header id and the two
            // version numbers.
            case R::SerializedStreamHeader: Id(); Skip(12); break;
            case R::BinaryLibrary: Id(); String(); break;
            case R::ClassWithMembersAndTypes: ClassWithTypes(true); break;
            case R::SystemClassWithMembersAndTypes: ClassWithTypes(false); break;
            case R::ClassWithId: {
                Id();
                const std::int32_t layout = Id();
                const auto it = layouts_.find(layout);
                if (it == layouts_.end()) {
                    Fail("a class that names no earlier class");
                    return;
                }
                // A copy, because a class nested in the values may assign to the same entry of
                // layouts_ while it is in use.
                const std::vector<Member> members = it->second;
                Values(members);
                break;
            }
            case R::BinaryObjectString: Id(); String(); break;
            case R::MemberReference: Id(); break;
            case R::ObjectNull: break;
            case R::MemberPrimitiveTyped: Primitive(static_cast<P>(Byte())); break;
            case R::ArraySinglePrimitive: {
                Id();
                const std::int32_t length = Int();
                const P element = static_cast<P>(Byte());
                // Entries carry no record type of their own. A length beyond the input stops at
                // the first entry that does not fit.
                for (std::int32_t i = 0; ok_ && i < length; ++i) Primitive(element);
                break;
            }
            case R::ArraySingleObject:
            case R::ArraySingleString: {
                Id();
                const std::int32_t length = Int();
                for (std::int32_t i = 0; ok_ && i < length;) i += Value();
                break;
            }
            default: Fail("record type " + std::to_string(type));
        }
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    std::string error_;
    std::map<std::int32_t, std::int32_t> ids_;
    // Keyed by the ids as the message had them, not by the new numbers.
    std::map<std::int32_t, std::vector<Member>> layouts_;
};

}  // namespace velnora::test
