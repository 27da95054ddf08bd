#pragma once
#include <string>
#include <vector>

#include "catalogue/categories.h"
#include "catalogue/contents.h"

namespace velnora {

class Resources;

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
