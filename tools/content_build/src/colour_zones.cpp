/*
 * Finds the recolourable zones of an SVG drawing and makes the grey layer that lets a zone be
 * tinted. ZonesOf picks the zones, either from a face part's colour relations or by counting the
 * pixels of each cloth colour. ReplaceZone then rewrites a zone's colours in the source, and
 * ZoneLayer compares the original picture with renders of the white and black replacements. The
 * tones are matched by exact text, so the mixing and rounding here must give the same hex strings
 * as the drawing holds.
 */
#include "colour_zones.h"

#include "catalogue/colour_zones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

namespace velnora::content {

namespace {

using Rgb = std::array<int, 3>;

// Needs '#' and six hex digits: "#1a0f1f" gives 26, 15, 31. A string that is too short makes
// substr or stoi throw.
Rgb Parse(const std::string& hex) {
    Rgb rgb{};
    for (int i = 0; i < 3; ++i) rgb[i] = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16);
    return rgb;
}

std::string Format(const Rgb& rgb) {
    // Seven characters and the terminator fill the buffer exactly, so each channel has to be
    // within 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

// Rounds as the generators do: halves to even.
int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    Rgb out{};
    for (int i = 0; i < 3; ++i) out[i] = Round(a[i] + (b[i] - a[i]) * t);
    return out;
}

constexpr double kShadeDarkening = 0.18, kLineDarkening = 0.55, kShineLightening = 0.55;
const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kLineTone{0x1a, 0x0f, 0x1f};

// Pulls the channels below the strongest one down by a quarter of their distance to it, then
// darkens the result. For (200, 120, 120) the first step gives (200, 100, 100) and the second
// (164, 82, 82).
Rgb Shade(const Rgb& c) {
    const int m = std::max({c[0], c[1], c[2]});
    Rgb saturated{};
    for (int i = 0; i < 3; ++i) saturated[i] = std::clamp(Round(c[i] - (m - c[i]) * 0.25), 0, 255);
    return Mix(saturated, kBlack, kShadeDarkening);
}

double Lightness(double r, double g, double b) {
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// The quotes limit a replacement to a whole attribute value.
std::string Quoted(const std::string& colour) {
    return "\"" + colour + "\"";
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement equal to the searched text
    // cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string ShadeOf(const std::string& fill) {
    return Format(Shade(Parse(fill)));
}
std::string LineOf(const std::string& fill) {
    return Format(Mix(Shade(Parse(fill)), kLineTone, kLineDarkening));
}
std::string LightOf(const std::string& fill) {
    return Format(Mix(Parse(fill), kWhite, kShineLightening));
}

std::vector<std::string> PickZoneColours(const std::string& svg, const Image& picture) {
    // Matches lower-case, six-digit colours that make up a whole double-quoted attribute; other
    // notations go unseen.
    static const std::regex kColour("=\"(#[0-9a-f]{6})\"");
    std::set<std::string> named;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kColour); it != std::sregex_iterator(); ++it)
        named.insert((*it)[1].str());
    std::set<std::string> tones = {"#ffffff", "#000000"};
    for (const std::string& c : named) tones.insert({ShadeOf(c), LineOf(c), LightOf(c)});
    std::map<std::uint32_t, std::string> cloths;
    for (const std::string& c : named) {
        if (tones.contains(c)) continue;
        const Rgb rgb = Parse(c);
        // The key has full alpha, so half-covered edge pixels do not count toward a cloth.
        cloths[0xFF000000u | rgb[0] << 16 | rgb[1] << 8 | rgb[2]] = c;
    }
    std::map<std::string, int> pixels;
    for (const std::uint32_t pixel : picture.pixels) {
        if (const auto found = cloths.find(pixel); found != cloths.end()) ++pixels[found->second];
    }
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [colour, count] : pixels) ranked.emplace_back(count, colour);
    // Equal counts are ordered by colour text, which keeps the choice of main cloth the same from
    // run to run.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    constexpr double kSecondShare = 0.08;
    constexpr int kSecondPixels = 40;
    std::vector<std::string> zones;
    if (!ranked.empty()) zones.push_back(ranked[0].second);
    // With 1000 pixels in the first cloth the second needs 80; with 300 the share would be 24, so
    // the floor of 40 decides.
    if (ranked.size() > 1 &&
        ranked[1].first >= std::max<double>(kSecondPixels, kSecondShare * ranked[0].first))
        zones.push_back(ranked[1].second);
    return zones;
}

// The line tone is not part of the family, so ReplaceZone leaves outlines in that tone as drawn.
ZoneFamily GarmentZone(const std::string& fill) {
    return {fill, {ShadeOf(fill)}, {{LightOf(fill), kShineLightening}}};
}

namespace {

// `attribute` is a piece of a regular expression. A group inside it must not capture, because the
// colour is read from capture 1.
std::set<std::string> NamedColours(const std::string& svg, const std::string& attribute) {
    const std::regex colour(attribute + "=\"(#[0-9a-f]{6})\"");
    std::set<std::string> named;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), colour); it != std::sregex_iterator(); ++it)
        named.insert((*it)[1].str());
    return named;
}

std::string Mixed(const std::string& colour, const Rgb& toward, double t) {
    return Format(Mix(Parse(colour), toward, t));
}

// The face generator's tones: a brow's highlight, an iris's ring and glow.
constexpr double kBrowHighlight = 0.25, kIrisRing = 0.45, kIrisGlow = 0.45;
const Rgb kIrisRingTone{0x1d, 0x0f, 0x24};
// The mouth's colours that are not its lips.
const std::set<std::string> kNotLips = {"#a8485a", "#ef8a9a", "#ffffff"};

// The fill is the colour whose lightened tone is also named in the drawing. Without such a pair a
// single colour is taken as the fill, and several unrelated colours give no zone.
std::optional<ZoneFamily> BrowZone(const std::set<std::string>& named) {
    for (const std::string& c : named) {
        const std::string highlight = Mixed(c, kWhite, kBrowHighlight);
        if (named.contains(highlight)) return ZoneFamily{c, {}, {{highlight, kBrowHighlight}}};
    }
    if (named.size() == 1) return ZoneFamily{*named.begin(), {}, {}};
    return std::nullopt;
}

// The ring proves which colour is the iris. The glow is only computed, so a drawing without it
// still has a zone and ReplaceZone finds nothing to change for it.
std::optional<ZoneFamily> IrisZone(const std::set<std::string>& named) {
    for (const std::string& c : named) {
        const std::string ring = Mixed(c, kIrisRingTone, kIrisRing);
        if (named.contains(ring)) return ZoneFamily{c, {ring}, {{Mixed(c, kWhite, kIrisGlow), kIrisGlow}}};
    }
    return std::nullopt;
}

// The lightest of the lips' colours is the fill, so that the line shades darker than it.
std::optional<ZoneFamily> LipZone(const std::string& svg) {
    std::set<std::string> lips = NamedColours(svg, "stroke");
    // The exclusion applies to fills only; every stroke colour counts as part of the lips.
    for (const std::string& c : NamedColours(svg, "fill"))
        if (!kNotLips.contains(c)) lips.insert(c);
    if (lips.empty()) return std::nullopt;
    const auto lightness = [](const std::string& c) {
        const Rgb rgb = Parse(c);
        return Lightness(rgb[0], rgb[1], rgb[2]);
    };
    const std::string fill = *std::max_element(lips.begin(), lips.end(), [&](const auto& a, const auto& b) {
        return lightness(a) < lightness(b);
    });
    ZoneFamily zone{fill, {}, {}};
    for (const std::string& c : lips)
        if (c != fill) zone.sameTone.push_back(c);
    return zone;
}

}  // namespace

std::optional<ZoneFamily> FaceZone(char letter, const std::string& svg) {
    switch (letter) {
        case 'A': return BrowZone(NamedColours(svg, "(?:fill|stroke)"));
        case 'B': return IrisZone(NamedColours(svg, "fill"));
        case 'C': return LipZone(svg);
        default: return std::nullopt;
    }
}

std::vector<ZoneFamily> ZonesOf(char letter, const std::string& svg, const Image& picture) {
    // Categories with one zone rely on FaceZone, which gives nothing for letters other than A, B
    // and C.
    if (ZoneCountOf(CategoryOfLetter(letter)) == 1) {
        const std::optional<ZoneFamily> face = FaceZone(letter, svg);
        return face ? std::vector<ZoneFamily>{*face} : std::vector<ZoneFamily>{};
    }
    std::vector<ZoneFamily> zones;
    for (const std::string& fill : PickZoneColours(svg, picture)) zones.push_back(GarmentZone(fill));
    return zones;
}

// `to` is read as 0xRRGGBB, and its top byte is ignored.
std::string ReplaceZone(const std::string& svg, const ZoneFamily& zone, std::uint32_t to) {
    const Rgb target{static_cast<int>(Channel(to, 16)), static_cast<int>(Channel(to, 8)),
                     static_cast<int>(Channel(to, 0))};
    std::string out = svg;
    for (const std::string& tone : zone.sameTone) ReplaceAll(out, Quoted(tone), Quoted(Format(target)));
    for (const auto& [tone, t] : zone.lighter) ReplaceAll(out, Quoted(tone), Quoted(Format(Mix(target, kWhite, t))));
    ReplaceAll(out, Quoted(zone.fill), Quoted(Format(target)));
    return out;
}

Image ZoneLayer(const Image& picture, const Image& white, const Image& black, const std::string& fill) {
    const Rgb f = Parse(fill);
    // The lower bound of 1 avoids a division by zero for a black fill.
    const double fillLightness = std::max(1.0, Lightness(f[0], f[1], f[2]));
    Image layer(picture.width, picture.height);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t o = picture.pixels[i], w = white.pixels[i], k = black.pixels[i];
        std::array<double, 3> cover{}, own{};
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            cover[c] = std::max(0.0, double(Channel(w, shift)) - double(Channel(k, shift)));
            own[c] = std::max(0.0, double(Channel(o, shift)) - double(Channel(k, shift)));
        }
        const double coverage = std::min(255.0, (cover[0] + cover[1] + cover[2]) / 3);
        const int alpha = Round(coverage);
        // Skipping faint pixels also keeps a coverage of zero out of the division below.
        if (alpha < 2) continue;
        // own / coverage is the zone's drawn tone in the pixel, 0 to 255 a channel
        const double tone = Lightness(own[0], own[1], own[2]) / coverage * 255;
        const double grey = std::clamp(tone / fillLightness, 0.0, 1.0);
        // Colour is stored multiplied by alpha. A drawn tone of 150 against a fill of 200 is grey
        // 0.75, so at alpha 128 each channel becomes 96.
        const auto value = static_cast<std::uint32_t>(Round(grey * alpha));
        layer.pixels[i] = static_cast<std::uint32_t>(alpha) << 24 | value << 16 | value << 8 | value;
    }
    return layer;
}

}  // namespace velnora::content
