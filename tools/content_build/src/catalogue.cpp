/*
 * Turns an area's plan and the trimmed boxes of its pictures into the JSON catalogue.
 * BuildCatalogue walks the items in plan order and appends one entry for each, plus one for a text
 * box where the item has it. Every entry is built by Entry, so the field names and their order are
 * set in one place.
 */
#include "catalogue.h"

namespace velnora::content {

namespace {

using json = nlohmann::ordered_json;

// `touch` is read as width, height, x offset, y offset. The ordered JSON type writes the fields in
// the order they are assigned here.
json Entry(int number, const std::string& code, std::array<int, 2> size, std::array<int, 4> touch,
           std::array<int, 2> position) {
    json entry = json::object();
    entry["iNumber"] = number;
    entry["sCode"] = code;
    entry["iWidth"] = size[0];
    entry["iHeight"] = size[1];
    entry["iWidthCollider"] = touch[0];
    entry["iHeightCollider"] = touch[1];
    entry["iOffsetX"] = touch[2];
    entry["iOffsetY"] = touch[3];
    entry["iXPosition"] = position[0];
    entry["iYPosition"] = position[1];
    return entry;
}

// The colour goes into sCode, which is how a reader of the list can tell a text box from a
// picture.
json TextBoxEntry(int number, const TextBox& box) {
    return Entry(number, box.colour, {box.width, box.height}, {0, 0, 0, 0}, {box.x, box.y});
}

}  // namespace

// On a 640 by 960 board, a 40 by 60 box at (300, 100) gives x = 300 + 20 - 320 = 0 and y = 480 -
// (100 + 30) = 350.
json MeasuredEntry(int number, const ManifestItem& item, const Box& box, const Board& board) {
    // Boxes are even-sized, so the centre is a whole unit and no rounding happens here.
    const int x = box.x + box.width / 2 - board.width / 2;
    const int y = board.height / 2 - (box.y + box.height / 2);
    const std::array<int, 4> touch = item.touch.value_or(std::array<int, 4>{box.width, box.height, 0, 0});
    return Entry(number, item.code, {box.width, box.height}, touch, {x, y});
}

json BuildCatalogue(const AreaPlan& plan, const std::vector<Box>& boxes, const Board& board) {
    json list = json::array();
    // The number is the list's length at the moment of the call, thus the index the new entry will
    // get. A bubble numbered 3 has its text box at 4, and the next item gets 5.
    auto next = [&list] { return static_cast<int>(list.size()); };
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        const ManifestItem& item = *plan.items[i].source;
        if (!item.colour.empty()) {
            list.push_back(Entry(next(), item.colour, {0, 0}, {0, 0, 0, 0}, {0, 0}));
            continue;
        }
        // `boxes` is indexed by plan position, not by entry number, since text boxes and colours
        // make the two differ.
        list.push_back(MeasuredEntry(next(), item, boxes[i], board));
        if (!plan.items[i].zones.empty()) list.back()["sZones"] = plan.items[i].zones;
        if (item.textBox) list.push_back(TextBoxEntry(next(), *item.textBox));
    }
    return json{{"Llist", list}};
}

}  // namespace velnora::content
