#include "editor/nuvel_data.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace velnora {

NuvelData NuvelData::Load(Resources& resources, char letter) {
    return LoadPath(resources, std::string("Data/Data") + letter);
}

NuvelData NuvelData::LoadPath(Resources& resources, const std::string& path) {
    NuvelData data;
    const DataAsset* asset = resources.LoadData(path);
    if (!asset || !asset->json || !asset->json->contains("Llist")) return data;
    for (const auto& e : (*asset->json)["Llist"]) {
        if (!e.is_object()) continue;
        Contents c;
        c.iNumber = e.value("iNumber", 0);
        c.sCode = e.value("sCode", "");
        c.iWidth = e.value("iWidth", 0);
        c.iHeight = e.value("iHeight", 0);
        c.iWidthCollider = e.value("iWidthCollider", 0);
        c.iHeightCollider = e.value("iHeightCollider", 0);
        c.iOffsetX = e.value("iOffsetX", 0);
        c.iOffsetY = e.value("iOffsetY", 0);
        c.iXPosition = e.value("iXPosition", 0);
        c.iYPosition = e.value("iYPosition", 0);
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
