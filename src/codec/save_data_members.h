#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "codec/save_data.h"

namespace velnora {

inline constexpr std::size_t kSaveDataMemberCount = 102;

// Which member of SaveData a stored member name stands for; the variant's alternative is its type.
using MemberPointer = std::variant<NullableString SaveData::*, std::int32_t SaveData::*, bool SaveData::*,
                                   StringArray SaveData::*, IntArray SaveData::*, BoolArray SaveData::*>;

struct MemberInfo {
    std::string_view name;
    MemberPointer pointer;
};

// Every member in declaration order, as the stored form lists them.
const std::array<MemberInfo, kSaveDataMemberCount>& SaveDataMembers();

// The member of that stored name if it has type T, or null.
template <typename T>
T SaveData::*MemberNamed(std::string_view name) {
    for (const MemberInfo& member : SaveDataMembers())
        if (member.name == name)
            if (T SaveData::* const* pointer = std::get_if<T SaveData::*>(&member.pointer)) return *pointer;
    return nullptr;
}

}  // namespace velnora
