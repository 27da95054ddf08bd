#include "editor/nuvel_data.h"

#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "catalogue/colour_zones.h"

#include "engine/resources.h"

namespace velnora {

NuvelData NuvelData::Load(Resources& resources, char letter) {
    return LoadPath(resources, std::string("Data/Data") + letter);
}

namespace {

// The int at key, or its fallback when the key is absent; nothing when it holds anything but a whole
// number the int range holds.
std::optional<int> IntField(const nlohmann::json& e, const char* key, int fallback) {
    if (!e.contains(key)) return fallback;
    const nlohmann::json& v = e[key];
    // An unsigned number counts as an integer too, and one past the signed range would read as negative.
    if (v.is_number_unsigned()) {
        if (v.get<unsigned long long>() <= std::numeric_limits<int>::max())
            return static_cast<int>(v.get<unsigned long long>());
    } else if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace

// A catalogue with a value of the wrong kind is refused whole, with its path and the reason: the
// category then offers nothing, and the game goes on.
NuvelData NuvelData::LoadPath(Resources& resources, const std::string& path) {
    NuvelData data;
    const DataAsset* asset = resources.LoadData(path);
    if (!asset || !asset->json || !asset->json->contains("Llist")) return data;
    const nlohmann::json& list = (*asset->json)["Llist"];
    auto refuse = [&path](const std::string& reason) {
        LogWarning(path + ": " + reason + "; the catalogue is left out");
        return NuvelData{};
    };
    if (!list.is_array()) return refuse("Llist is not a list");
    for (std::size_t n = 0; n < list.size(); ++n) {
        const nlohmann::json& e = list[n];
        if (!e.is_object()) continue;
        const std::string where = "entry " + std::to_string(n) + ": ";
        Contents c;
        if (e.contains("sCode") && !e["sCode"].is_string()) return refuse(where + "sCode is not a text");
        c.sCode = e.value("sCode", "");
        const std::pair<const char*, int Contents::*> numbers[] = {
            {"iNumber", &Contents::iNumber},   {"iWidth", &Contents::iWidth},
            {"iHeight", &Contents::iHeight},   {"iWidthCollider", &Contents::iWidthCollider},
            {"iHeightCollider", &Contents::iHeightCollider}, {"iOffsetX", &Contents::iOffsetX},
            {"iOffsetY", &Contents::iOffsetY}, {"iXPosition", &Contents::iXPosition},
            {"iYPosition", &Contents::iYPosition},
        };
        for (const auto& [key, member] : numbers) {
            const std::optional<int> v = IntField(e, key, 0);
            if (!v) return refuse(where + key + " is not a whole number");
            c.*member = *v;
        }
        if (e.contains("sZones")) {
            const nlohmann::json& zones = e["sZones"];
            if (!zones.is_array() || zones.size() > kColourZoneCount)
                return refuse(where + "sZones is not a list of at most " + std::to_string(kColourZoneCount) + " colours");
            for (const nlohmann::json& zone : zones) {
                if (!zone.is_string()) return refuse(where + "sZones holds something other than a colour");
                c.sZones.push_back(zone.get<std::string>());
            }
        }
        data.Llist.push_back(std::move(c));
    }
    return data;
}

int NuvelData::IndexOfCode(const std::string& sCode) const {
    for (size_t i = 0; i < Llist.size(); ++i)
        if (Llist[i].sCode == sCode) return static_cast<int>(i);
    return 0;
}

}  // namespace velnora
