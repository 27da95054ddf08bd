#pragma once
#include <string>
#include <vector>

#include "catalogue/categories.h"

namespace velnora {

class Resources;

// One catalogue entry.
struct Contents {
    int iNumber = 0;
    std::string sCode;
    int iWidth = 0, iHeight = 0;
    int iWidthCollider = 0, iHeightCollider = 0;
    int iOffsetX = 0, iOffsetY = 0;
    int iXPosition = 0, iYPosition = 0;
};

// One category's catalogue: the entries in list order (an item's index is its position).
struct NuvelData {
    std::vector<Contents> Llist;

    // Reads "Data/Data" + letter; an empty catalogue when it is missing or not the catalogue's shape.
    static NuvelData Load(Resources& resources, char letter);
    static NuvelData LoadPath(Resources& resources, const std::string& path);
    // Index of the first entry with this code, or 0.
    int IndexOfCode(const std::string& sCode) const;
};

}  // namespace velnora
