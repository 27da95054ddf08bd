#pragma once

#include <functional>
#include <string>
#include <vector>

#include "manifest.h"

namespace velnora::content {

struct AnimPlan {
    std::string name;  // the animation's name: the code (or layer) with its '1' mark
    std::vector<std::string> frames;
    int fps = 8;
    bool loop = true;
};

// One catalogue entry and every picture that must share its box (layers, frames, the still of an animation).
struct ItemPlan {
    const ManifestItem* source = nullptr;
    std::vector<std::string> stills;            // pictures that become sprites, the item's own first
    std::vector<AnimPlan> animations;           // one per still, for animated items
    std::vector<std::string> zones;             // the drawn colour of each colour zone, main cloth first
    std::vector<std::string> Pictures() const;  // every picture of the item, each once
};

struct AreaPlan {
    std::vector<ItemPlan> items;
    std::vector<std::string> errors;  // naming-rule breaks; any one fails the build
};

// Decides which pictures each item needs, by the naming rules of item codes, and checks that they exist.
// `exists` answers whether a picture name has its SVG source.
AreaPlan PlanArea(const AreaManifest& area, const std::function<bool(const std::string&)>& exists);

bool IsColourString(const std::string& text);

}  // namespace velnora::content
