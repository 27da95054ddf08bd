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

}  // namespace velnora
