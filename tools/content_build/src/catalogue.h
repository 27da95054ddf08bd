#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "area_plan.h"
#include "image.h"

namespace velnora::content {

struct Board {
    int width = 0;
    int height = 0;
};

// The catalogue entry of a picture trimmed to `box` on the board: size and touch box from the box (or the
// authored touch box), position of the box centre relative to the board centre with y up.
nlohmann::ordered_json MeasuredEntry(int number, const ManifestItem& item, const Box& box, const Board& board);

// The whole catalogue: `boxes` holds each item's trimmed box, in plan order (unused for colour entries).
// A speech bubble is followed by the entry of its text box.
nlohmann::ordered_json BuildCatalogue(const AreaPlan& plan, const std::vector<Box>& boxes,
                                      const Board& board);

}  // namespace velnora::content
