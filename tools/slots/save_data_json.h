#pragma once
#include <string>
#include <string_view>

#include "base/result.h"
#include "codec/save_data.h"

namespace velnora {

// One key per member in declaration order, each on its own line; arrays on one line; characters beyond
// ASCII as \u escapes (surrogate pairs beyond the BMP).
std::string SaveDataToJson(const SaveData& data);

// The same shape back. Every key must name a member and hold a value of its type; missing keys keep
// the initial values.
Result<SaveData> SaveDataFromJson(std::string_view text);

}  // namespace velnora
