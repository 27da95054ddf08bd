/*
 * Brings sticker poses within their limits and converts them to and from a slot's text. The
 * encoder passes each pose through Limited and rounds it, so a decoded pose may differ slightly
 * from the one in memory; the decoder checks the ranges itself and does not snap. Poses belong to
 * stickers by position, so a kind with a single changed pose is written out in full.
 */
#include "codec/sticker_poses_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velnora {

namespace {

constexpr std::string_view kPrefix = "1|";

// Four characters cover the largest scale and angle, 250 and 359, and cannot overflow an int.
std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 4) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<StickerPose> ParsePose(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<int> scale = ParseWhole(text.substr(0, at)), angle = ParseWhole(text.substr(at + 1));
    // The scale is compared in whole hundredths, 40 to 250 with both ends allowed; lround turns
    // the float limits into those whole numbers.
    if (!scale || !angle || *scale < std::lround(kStickerScaleMin * 100) || *scale > std::lround(kStickerScaleMax * 100) ||
        *angle < 0 || *angle >= 360)
        return std::nullopt;
    return StickerPose{*scale / 100.0f, static_cast<float>(*angle)};
}

}  // namespace

StickerPose Limited(StickerPose pose) {
    pose.scale = std::clamp(pose.scale, kStickerScaleMin, kStickerScaleMax);
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    float a = std::fmod(pose.angle, 360.0f);
    if (a < 0) a += 360;
    // The nearest quarter turn: 87 is 3 away from 90 and snaps, 84 is 6 away and stays. 358 snaps
    // to 360, which the last step brings back to 0.
    const float quarter = std::round(a / 90) * 90;
    if (std::fabs(a - quarter) <= kStickerSnapDegrees) a = quarter;
    pose.angle = a >= 360 ? a - 360 : a;
    return pose;
}

bool AllPlain(const StickerPoses& poses) {
    for (const auto& kind : poses)
        for (const StickerPose& pose : kind)
            if (!(pose == StickerPose{})) return false;
    return true;
}

std::string SlotStickerPosesKey(int iSlot) { return "SaveStickerPoses" + std::to_string(iSlot); }

std::string EncodeStickerPoses(const StickerPoses& poses) {
    std::string out(kPrefix);
    bool first = true;
    for (int k = 0; k < kStickerKindCount; ++k) {
        const auto& kind = poses[k];
        // An empty list passes this test as well. A skipped kind decodes to an empty list, which
        // stands for plain poses.
        if (std::all_of(kind.begin(), kind.end(), [](const StickerPose& p) { return p == StickerPose{}; })) continue;
        if (!first) out += ';';
        first = false;
        out += CategoryLetter(kStickers[k]);
        out += ':';
        for (std::size_t n = 0; n < kind.size(); ++n) {
            const StickerPose pose = Limited(kind[n]);
            if (n > 0) out += ',';
            // A scale of 1.25 turned by 87 degrees is written as "125@90", since Limited has
            // already snapped the angle.
            out += std::to_string(std::lround(pose.scale * 100)) + '@' + std::to_string(std::lround(pose.angle) % 360);
        }
    }
    return out;
}

std::optional<StickerPoses> DecodeStickerPoses(std::string_view text) {
    if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    StickerPoses poses;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (end != std::string_view::npos && text.empty()) return std::nullopt;  // a trailing ';'
        if (entry.size() < 3 || entry[1] != ':') return std::nullopt;
        const int c = CategoryOfLetter(entry[0]);
        if (!IsSticker(c)) return std::nullopt;
        auto& kind = poses[StickerOrdinal(c)];
        // A filled list means the letter came twice; the loop below adds at least one pose or
        // returns.
        if (!kind.empty()) return std::nullopt;
        entry.remove_prefix(2);
        while (true) {
            const std::size_t comma = entry.find(',');
            const std::optional<StickerPose> pose = ParsePose(entry.substr(0, comma));
            if (!pose) return std::nullopt;
            kind.push_back(*pose);
            // Leaving only when no comma is left means a trailing one is refused: "100@0," ends
            // with an empty piece, which ParsePose rejects.
            if (comma == std::string_view::npos) break;
            entry = entry.substr(comma + 1);
        }
    }
    return poses;
}

}  // namespace velnora
