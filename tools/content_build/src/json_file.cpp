/*
 * Saves and loads JSON files, reporting failure through the return value.
 */
#include "json_file.h"

#include <fstream>

namespace velnora::content {

bool WriteJson(const nlohmann::ordered_json& value, const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename, so the file is no longer open when
        // it takes its final name.
        std::ofstream out(temporary);
        out << value.dump(2) << '\n';
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(in, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace velnora::content
