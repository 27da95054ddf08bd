#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace velnora::content {

// Written through a temporary name and renamed into place, so a half-written file is never read.
bool WriteJson(const nlohmann::ordered_json& value, const std::filesystem::path& path);

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path);

}  // namespace velnora::content
