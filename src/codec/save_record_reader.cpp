/*
 * Turns a binary message into a SaveData by parsing it into objects, checking the class of the
 * root and then walking its member names alongside its values. Each name is mapped to a pointer to
 * member, whose type selects the MemberFiller overload that checks and copies the value. One
 * memory allowance, starting at what parsing left over, runs through all these copies. The first
 * error ends the read, and the partly filled record is dropped.
 */
#include <unordered_map>

#include "codec/nrbf_message.h"
#include "codec/save_data_members.h"
#include "codec/save_record.h"

namespace velnora {
namespace {

using nrbf::Message;
using nrbf::Object;
using nrbf::Value;

const MemberInfo* FindMember(std::string_view name) {
    // Built on the first call and kept. Keys and pointers refer into the array behind
    // SaveDataMembers(), so that array has to stay in place for as long as lookups happen.
    static const std::unordered_map<std::string_view, const MemberInfo*> byName = [] {
        std::unordered_map<std::string_view, const MemberInfo*> map;
        for (const MemberInfo& member : SaveDataMembers()) map.emplace(member.name, &member);
        return map;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Accepts the bare name or one qualified by a namespace: "Game.SaveData" passes because a dot
// precedes the suffix, "OldSaveData" does not.
bool IsSaveDataClass(std::string_view name) {
    constexpr std::string_view kName = "SaveData";
    return name == kName || (name.size() > kName.size() && name.ends_with(kName) &&
                             name[name.size() - kName.size() - 1] == '.');
}

// Fills one member from its stored value; returns a reason when the value does not fit the member.
// What it copies is charged against what the message may still allocate, so that members sharing one
// long array cannot take its size many times over.
class MemberFiller {
  public:
    MemberFiller(const Message& message, SaveData& data, std::string_view name, const Value& value,
                 std::uint64_t& memoryLeft)
        : message_(message), data_(data), name_(name), value_(value), memoryLeft_(memoryLeft) {}

    std::string operator()(NullableString SaveData::*member) {
        std::string error;
        data_.*member = Text(value_, error);
        return error;
    }

    std::string operator()(std::int32_t SaveData::*member) {
        // Kinds must match exactly, with no conversion. A null is refused here too, unlike for
        // texts and arrays.
        if (value_.kind != Value::Kind::Int32) return Mismatch("a 32-bit integer");
        data_.*member = value_.number;
        return {};
    }

    std::string operator()(bool SaveData::*member) {
        if (value_.kind != Value::Kind::Boolean) return Mismatch("a flag");
        data_.*member = value_.number != 0;
        return {};
    }

    std::string operator()(StringArray SaveData::*member) {
        // A null is a valid value for an array and leaves the member absent, as it was
        // initialised.
        if (value_.kind == Value::Kind::Null) return {};
        const Object* array = Resolve(value_);
        if (!array || array->kind != Object::Kind::StringArray || !array->plainList) {
            return Mismatch("an array of strings");
        }
        // Charged before reserving, so an oversized array is refused before memory is taken for
        // it. This covers the entries themselves; Text charges the characters of each one.
        if (!Charge(array->values.size(), sizeof(NullableString))) return std::string(nrbf::kTooLarge);
        auto& texts = (data_.*member).emplace();
        texts.reserve(array->values.size());
        std::string error;
        for (const Value& entry : array->values) {
            texts.push_back(Text(entry, error));
            // Text returns an absent value both for a null entry and on failure, so only the error
            // tells them apart.
            if (!error.empty()) return error;
        }
        return {};
    }

    std::string operator()(IntArray SaveData::*member) {
        if (value_.kind == Value::Kind::Null) return {};
        const Object* array = PrimitiveList(nrbf::PrimitiveType::Int32);
        if (!array) return Mismatch("an array of 32-bit integers");
        if (!Charge(array->numbers.size(), sizeof(std::int32_t))) return std::string(nrbf::kTooLarge);
        data_.*member = array->numbers;
        return {};
    }

    std::string operator()(BoolArray SaveData::*member) {
        if (value_.kind == Value::Kind::Null) return {};
        const Object* array = PrimitiveList(nrbf::PrimitiveType::Boolean);
        if (!array) return Mismatch("an array of flags");
        // Counts the flags as packed bits, rounded up to at least one byte: 20 flags cost 20 / 8 +
        // 1 = 3.
        if (!Charge(array->numbers.size() / 8 + 1, 1)) return std::string(nrbf::kTooLarge);
        // Flags are mostly false: setting only the true ones is cheaper than converting each.
        auto& flags = (data_.*member).emplace(array->numbers.size(), false);
        for (std::size_t i = 0; i < array->numbers.size(); ++i)
            if (array->numbers[i] != 0) flags[i] = true;
        return {};
    }

  private:
    // Dividing the allowance avoids the overflow that count * size could cause. With 10 bytes left
    // and size 4, a count of 2 passes and leaves 2, while 3 is refused and leaves the 10
    // untouched.
    bool Charge(std::uint64_t count, std::size_t size) {
        if (count > memoryLeft_ / size) return false;
        memoryLeft_ -= count * size;
        return true;
    }

    const Object* Resolve(const Value& value) const {
        return value.kind == Value::Kind::Object ? message_.Find(value.number) : nullptr;
    }

    const Object* PrimitiveList(nrbf::PrimitiveType type) const {
        const Object* array = Resolve(value_);
        if (!array || array->kind != Object::Kind::PrimitiveArray || array->elementType != type ||
            !array->plainList) {
            return nullptr;
        }
        return array;
    }

    NullableString Text(const Value& value, std::string& error) {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        const std::string_view* text =
            value.kind == Value::Kind::Object ? message_.FindString(value.number) : nullptr;
        if (!text) {
            error = Mismatch("a string");
            return std::nullopt;
        }
        // The extra byte gives even an empty text a cost, so a long run of references to one
        // shared string still uses up the allowance.
        if (!Charge(text->size() + 1, 1)) {
            error = nrbf::kTooLarge;
            return std::nullopt;
        }
        return std::string(*text);
    }

    std::string Mismatch(std::string_view expected) const {
        return "member " + std::string(name_) + " does not hold " + std::string(expected);
    }

    // The references make a filler valid only while the message, record and value live;
    // ReadSaveRecord builds a temporary one for each member.
    const Message& message_;
    SaveData& data_;
    std::string_view name_;
    const Value& value_;
    // Refers to the caller's counter, so charges add up across members instead of starting afresh
    // with each filler.
    std::uint64_t& memoryLeft_;
};

}  // namespace

Result<SaveData> ReadSaveRecord(std::span<const std::uint8_t> bytes) {
    using R = Result<SaveData>;
    auto parsed = nrbf::ParseMessage(bytes);
    if (!parsed.Ok()) return R::Failure(parsed.error);
    const Message& message = *parsed.value;
    const Object* root = message.Find(message.rootId);
    if (!root || root->kind != Object::Kind::Class || !IsSaveDataClass(message.layouts[root->layout].name)) {
        return R::Failure("the message does not hold a SaveData record");
    }
    const auto& names = message.layouts[root->layout].memberNames;
    SaveData data;
    std::uint64_t memoryLeft = message.memoryLeft;
    std::vector<bool> seen(kSaveDataMemberCount, false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Members usually come in declaration order, which spares the lookup by name.
        const MemberInfo* member = i < kSaveDataMemberCount && SaveDataMembers()[i].name == names[i]
                                       ? &SaveDataMembers()[i]
                                       : FindMember(names[i]);
        // Skipped before the duplicate check, so an unknown name may repeat without an error.
        if (!member) continue;
        // Both ways of finding the member yield a pointer into the same array, which makes this
        // subtraction a valid index into seen.
        const auto slot = static_cast<std::size_t>(member - SaveDataMembers().data());
        if (seen[slot]) return R::Failure("member " + std::string(names[i]) + " appears twice");
        seen[slot] = true;
        // Names and values are paired by position, so i must index both even when the member was
        // found by name.
        std::string error = std::visit(MemberFiller(message, data, member->name, root->values[i], memoryLeft),
                                       member->pointer);
        if (!error.empty()) return R::Failure(std::move(error));
    }
    return R::Success(std::move(data));
}

}  // namespace velnora
