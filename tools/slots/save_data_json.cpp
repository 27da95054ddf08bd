/*
 * Converts a SaveData to JSON text and back, with both directions driven by the table that
 * SaveDataMembers() returns. Writing walks that table and lets std::visit pick the Format overload
 * for each member pointer. Reading walks the parsed object instead, looks each key up in the table
 * and visits its member pointer with a JsonFiller, which checks the JSON type before it stores. An
 * empty string from the filler means success; the first reason given ends the read with a failure.
 */
#include "save_data_json.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "codec/save_data_members.h"

namespace velnora {
namespace {

using Json = nlohmann::json;

std::string Quoted(const std::string& text) {
    // The replace handler writes invalid UTF-8 as U+FFFD, where the default handler would throw;
    // such bytes therefore do not survive a round trip.
    return Json(text).dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::string Format(const NullableString& text) {
    return text ? Quoted(*text) : "null";
}
std::string Format(std::int32_t number) {
    return std::to_string(number);
}
std::string Format(bool flag) {
    return flag ? "true" : "false";
}

template <typename Array>
std::string Format(const std::optional<Array>& array) {
    // An absent array becomes null and an empty one [], so the reader can tell the two apart.
    if (!array) return "null";
    std::string out = "[";
    bool first = true;
    for (const auto& entry : *array) {
        if (!first) out += ',';
        first = false;
        // Iterating a std::vector<bool> may yield a proxy object; the cast makes sure the bool
        // overload is chosen.
        if constexpr (std::is_same_v<typename Array::value_type, bool>) {
            out += Format(static_cast<bool>(entry));
        } else {
            out += Format(entry);
        }
    }
    return out + "]";
}

std::string Describe(std::string_view key, std::string_view expected) {
    return "key " + std::string(key) + " must hold " + std::string(expected);
}

// Reads one JSON value into a member; returns a reason when it does not fit.
class JsonFiller {
  public:
    // Keeps references and a view, not copies, so a filler must not outlive the key and value it
    // was built from.
    JsonFiller(SaveData& data, std::string_view key, const Json& value)
        : data_(data), key_(key), value_(value) {}

    std::string operator()(NullableString SaveData::*member) { return Text(value_, data_.*member); }
    std::string operator()(std::int32_t SaveData::*member) { return Number(value_, data_.*member); }
    std::string operator()(bool SaveData::*member) {
        if (!value_.is_boolean()) return Describe(key_, "true or false");
        data_.*member = value_.get<bool>();
        return {};
    }

    template <typename Array>
    std::string operator()(std::optional<Array> SaveData::*member) {
        if (value_.is_null()) {
            (data_.*member).reset();
            return {};
        }
        if (!value_.is_array()) return Describe(key_, "an array or null");
        // Drops any initial entries first, so the JSON array replaces them. An entry that fails
        // later leaves the array partly filled, which is harmless because SaveDataFromJson then
        // discards the whole object.
        Array& entries = (data_.*member).emplace();
        for (const Json& entry : value_) {
            // Filled as a local because an element of std::vector<bool> cannot bind to the bool&
            // that Entry takes.
            typename Array::value_type item{};
            if (std::string error = Entry(entry, item); !error.empty()) return error;
            entries.push_back(item);
        }
        return {};
    }

  private:
    std::string Text(const Json& value, NullableString& out) const {
        if (value.is_null()) {
            out.reset();
        } else if (value.is_string()) {
            out = value.get<std::string>();
        } else {
            return Describe(key_, "strings or null");
        }
        return {};
    }

    std::string Number(const Json& value, std::int32_t& out) const {
        // Refuses 1.0 as well as 1.5, since both parse as floating point.
        if (!value.is_number_integer()) return Describe(key_, "32-bit integers");
        const auto wide = value.get<std::int64_t>();
        // Checked unsigned because the conversion to int64 can wrap: 18446744073709551615 becomes
        // -1 in wide and would pass the range test below.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            return Describe(key_, "32-bit integers");
        }
        if (wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max()) {
            return Describe(key_, "32-bit integers");
        }
        out = static_cast<std::int32_t>(wide);
        return {};
    }

    std::string Entry(const Json& value, NullableString& out) const { return Text(value, out); }
    std::string Entry(const Json& value, std::int32_t& out) const { return Number(value, out); }
    std::string Entry(const Json& value, bool& out) const {
        if (!value.is_boolean()) return Describe(key_, "true or false entries");
        out = value.get<bool>();
        return {};
    }

    SaveData& data_;
    std::string_view key_;
    const Json& value_;
};

// Exact, case-sensitive match; null when no member has the name.
const MemberInfo* FindMember(std::string_view name) {
    for (const MemberInfo& member : SaveDataMembers()) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

}  // namespace

std::string SaveDataToJson(const SaveData& data) {
    std::string out = "{\n";
    bool first = true;
    for (const MemberInfo& member : SaveDataMembers()) {
        if (!first) out += ",\n";
        first = false;
        // The name goes in unescaped, so member names must not contain quotes, backslashes or
        // control characters.
        out += "  \"" + std::string(member.name) + "\": ";
        out += std::visit([&data](auto pointer) { return Format(data.*pointer); }, member.pointer);
    }
    return out + "\n}\n";
}

Result<SaveData> SaveDataFromJson(std::string_view text) {
    using R = Result<SaveData>;
    // With exceptions off, a syntax error yields a discarded value instead of a throw.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return R::Failure("the text is not valid JSON");
    if (!root.is_object()) return R::Failure("the JSON is not an object");
    SaveData data;
    // Json keeps object keys sorted, so with several bad keys the error names the first in sort
    // order, not in the text.
    for (const auto& [key, value] : root.items()) {
        const MemberInfo* member = FindMember(key);
        if (!member) return R::Failure("unknown key " + key);
        std::string error = std::visit(JsonFiller(data, key, value), member->pointer);
        if (!error.empty()) return R::Failure(std::move(error));
    }
    return R::Success(std::move(data));
}

}  // namespace velnora
