/*
 * Works out what an item's button shows: which pictures it needs, which part of them is cut out,
 * how large the result is and under which path it is kept.
 */
#include "icons.h"

#include <algorithm>
#include <cmath>

namespace velnora::content {

Box IconCut(char letter, int width, int height) {
    const bool pair = letter == 'D' || letter == 'O';
    // Only pictures at least 2.5 times as wide as high are cut: at 200 x 50 a 'D' keeps 0.45 * 200
    // = 90 columns and an 'O' max(55, 20) = 55.
    if (!pair || height <= 0 || width < 2.5 * height) return {0, 0, width, height};
    // An earring is about as wide as it hangs long; a face decoration's half reaches to the face's middle.
    const double keep = letter == 'O' ? std::max(1.1 * height, 0.1 * width) : 0.45 * width;
    return {0, 0, std::clamp(static_cast<int>(std::lround(keep)), 1, width), height};
}

Size IconSize(const Box& cut) {
    if (cut.Empty()) return {};
    // The tighter side decides: 180 x 60 scales by 0.5 to 90 x 30. The lower bound of 1 keeps very
    // thin cuts from vanishing.
    const double scale = std::min({1.0, static_cast<double>(kIconBox) / cut.width,
                                   static_cast<double>(kIconBox) / cut.height});
    return {std::max(1, static_cast<int>(std::lround(cut.width * scale))),
            std::max(1, static_cast<int>(std::lround(cut.height * scale)))};
}

std::vector<std::string> IconPictures(char letter, const ItemPlan& item) {
    if (!item.source || !item.source->colour.empty()) return {};
    std::vector<std::string> names = {item.source->code};
    const std::string& code = item.source->code;
    if (letter == 'K' && code.size() > 5 && code[5] != 'O') names.push_back(code.substr(0, 5) + "C");
    return names;
}

std::string IconPath(char letter, const std::string& name) {
    return "Icons/" + std::string(1, letter) + "/" + name;
}

}  // namespace velnora::content
