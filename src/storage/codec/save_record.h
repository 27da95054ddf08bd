#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "storage/codec/save_data.h"

namespace velnora {

// What an unoccupied slot holds.
inline constexpr std::string_view kEmptySlotText = "empty";

// The record as one binary message, without padding.
std::vector<std::uint8_t> WriteSaveRecord(const SaveData& data);

// Any well-formed message whose root is a SaveData record; members are matched by name, members it does
// not know are skipped and missing ones keep their initial values.
Result<SaveData> ReadSaveRecord(std::span<const std::uint8_t> bytes);

// The slot text: the Base64 text of the message.
std::string EncodeSaveText(const SaveData& data);
Result<SaveData> DecodeSaveText(std::string_view text);

}  // namespace velnora
