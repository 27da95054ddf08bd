/*
 * Converts an outfit's garment colours to a compact text and back. The encoder leaves out
 * categories with nothing coloured; the decoder splits at ';' and then at ',', and returns nothing
 * at the first piece it cannot accept. EncodeZoneColours and DecodeZoneColours handle a single
 * category and also serve the one-piece's text, so a change to their form affects both stored
 * entries.
 */
#include "codec/slot_colours_text.h"

#include <cctype>
#include <cstdio>

namespace velnora {

namespace {

constexpr std::string_view kPrefix = "1|";

// Upper-case digits are refused, so a colour has one spelling. On failure `out` keeps its old
// value.
bool ParseZone(std::string_view text, ZoneColour& out) {
    if (text == "-") {
        out.reset();
        return true;
    }
    if (text.size() != 6) return false;
    std::uint32_t rgb = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
        // Each digit shifts the earlier ones up by four bits: "2a" gives 2 * 16 + 10 = 42.
        rgb = rgb * 16 + static_cast<std::uint32_t>(
                             std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
    }
    out = rgb;
    return true;
}

}  // namespace

std::string SlotColoursKey(int iSlot) {
    return "SaveColours" + std::to_string(iSlot);
}

std::string EncodeSlotColours(const OutfitColours& colours) {
    std::string out(kPrefix);
    bool first = true;
    for (int c = 0; c < kSingleCount; ++c) {
        // DecodeSlotColours refuses the same categories, so the two conditions must change
        // together, or one entry written here would make the whole text unreadable.
        if (!HasColourZones(c) || c == kTrousers || IsBesideRecord(c) || colours.Of(c) == ZoneColours{}) continue;
        if (!first) out += ';';
        first = false;
        out += CategoryLetter(c);
        out += ':';
        out += EncodeZoneColours(colours.Of(c));
    }
    return out;
}

std::string EncodeZoneColours(const ZoneColours& zones) {
    std::string out;
    for (int zone = 0; zone < kColourZoneCount; ++zone) {
        if (zone > 0) out += ',';
        if (const ZoneColour& colour = zones[zone]) {
            // Six digits and the terminator; the mask keeps the number from needing more.
            char hex[7];
            std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(*colour & 0xFFFFFF));
            out += hex;
        } else {
            out += '-';
        }
    }
    return out;
}

std::optional<OutfitColours> DecodeSlotColours(std::string_view text) {
    if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    OutfitColours colours;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (end != std::string_view::npos && text.empty()) return std::nullopt;  // a trailing ';'
        if (entry.size() < 2 || entry[1] != ':') return std::nullopt;
        const int c = CategoryOfLetter(entry[0]);
        // The last test catches a category that appears twice. It can rely on a filled value
        // because an entry with no coloured zone is refused below.
        if (!HasColourZones(c) || c == kTrousers || IsBesideRecord(c) || colours.Of(c) != ZoneColours{})
            return std::nullopt;
        const std::optional<ZoneColours> zones = DecodeZoneColours(entry.substr(2));
        if (!zones || *zones == ZoneColours{}) return std::nullopt;
        colours.Of(c) = *zones;
        // The text holds kColourZoneCount zones for any category, so those past the category's own
        // count must be '-'.
        for (int zone = ZoneCountOf(c); zone < kColourZoneCount; ++zone)
            if (colours.Of(c)[zone]) return std::nullopt;
    }
    return colours;
}

std::optional<ZoneColours> DecodeZoneColours(std::string_view text) {
    ZoneColours zones;
    for (int zone = 0; zone < kColourZoneCount; ++zone) {
        const std::size_t comma = text.find(',');
        const bool last = zone == kColourZoneCount - 1;
        // A comma must follow each zone but the last, so both too few and too many zones are
        // refused.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        if (!ParseZone(text.substr(0, comma), zones[zone])) return std::nullopt;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return zones;
}

}  // namespace velnora
