#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "codec/save_data.h"

namespace velnora {

// What an unoccupied slot holds.
inline constexpr std::string_view kEmptySlotText = "empty";

// The record as one binary message, without padding.
std::vector<std::uint8_t> WriteSaveRecord(const SaveData& data);
// The same into a buffer the caller keeps (its old content is replaced), so that writing one record
// after another reuses its memory.
void WriteSaveRecordInto(const SaveData& data, std::vector<std::uint8_t>& out);

// Any well-formed message whose root is a SaveData record; members are matched by name, members it does
// not know are skipped and missing ones keep their initial values.
Result<SaveData> ReadSaveRecord(std::span<const std::uint8_t> bytes);

// The most a slot text may hold. The largest outfit the game writes (every sticker kind full, every
// bubble's text at its limit) takes about 270 KB; a longer text is refused as damaged, unread, so one
// slot cannot cost more than a few megabytes to look at.
inline constexpr std::size_t kMaxSaveTextBytes = 1 << 20;

// The slot text: the Base64 text of the message.
std::string EncodeSaveText(const SaveData& data);
// Refuses a text longer than kMaxSaveTextBytes before decoding anything.
Result<SaveData> DecodeSaveText(std::string_view text);

}  // namespace velnora
