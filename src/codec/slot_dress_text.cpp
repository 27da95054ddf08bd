/*
 * Stores a slot's one-piece as five fields joined by '|' behind a prefix, and reads it back.
 * Decoding checks the number of fields first, which makes the indexing that follows valid, then
 * each field in turn, so the caller gets a complete SlotDress or nothing.
 */
#include "codec/slot_dress_text.h"

#include <charconv>
#include <vector>

#include "catalogue/categories.h"
#include "codec/slot_colours_text.h"

namespace velnora {

namespace {

constexpr std::string_view kPrefix = "1|";

// Empty fields are kept and the piece after the last bar is added too: "a||b" gives three fields,
// and an empty text gives one. The views point into `text`.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t bar; (bar = text.find('|')) != std::string_view::npos; text.remove_prefix(bar + 1))
        out.push_back(text.substr(0, bar));
    out.push_back(text);
    return out;
}

// The number must fill the whole text: "-5" passes, while "12x" and a value outside int are
// refused.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty() || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Checks the shape alone, the category's letter and four digits, not whether the catalogue holds
// such an item.
bool PlausibleCode(std::string_view code) {
    if (code.size() != 5 || code[0] != CategoryLetter(kDresses)) return false;
    for (char c : code.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string SlotDressKey(int iSlot) {
    return std::string("Save") + Category(kDresses).storedName + std::to_string(iSlot);
}

std::string EncodeSlotDress(const SlotDress& dress) {
    return std::string(kPrefix) + dress.code + "|" + std::to_string(dress.x) + "|" + std::to_string(dress.y) + "|" +
           (dress.mirror ? "1" : "0") + "|" + EncodeZoneColours(dress.colours);
}

std::optional<SlotDress> DecodeSlotDress(std::string_view text) {
    if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    const std::vector<std::string_view> fields = Fields(text.substr(kPrefix.size()));
    if (fields.size() != 5 || !PlausibleCode(fields[0])) return std::nullopt;
    SlotDress dress{std::string(fields[0])};
    if (!ParseInt(fields[1], dress.x) || !ParseInt(fields[2], dress.y)) return std::nullopt;
    if (fields[3] != "0" && fields[3] != "1") return std::nullopt;
    dress.mirror = fields[3] == "1";
    const std::optional<ZoneColours> zones = DecodeZoneColours(fields[4]);
    if (!zones) return std::nullopt;
    dress.colours = *zones;
    return dress;
}

}  // namespace velnora
