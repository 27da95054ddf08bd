/*
 * Converts between the picker's Hsv and packed 0xRRGGBB with two functions that share no state;
 * each channel is rounded to eight bits, so a trip through ToRgb and back can shift an Hsv
 * slightly.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velnora {

// A colour as the picker shows it: hue in degrees (0 to 360), saturation and value from 0 to 1.
struct Hsv {
    double h = 0, s = 0, v = 0;
};

inline std::uint32_t ToRgb(Hsv c) {
    // The second fmod is needed because the first keeps a negative sign: -30 becomes 330 and then
    // 5.5, in sector 5, while 360 wraps to 0.
    const double h = std::fmod(std::fmod(c.h, 360.0) + 360.0, 360.0) / 60.0;
    const double s = std::clamp(c.s, 0.0, 1.0), v = std::clamp(c.v, 0.0, 1.0);
    const double chroma = v * s, x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - chroma;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    auto byte = [m](double value) { return static_cast<std::uint32_t>(std::lround((value + m) * 255)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

inline Hsv ToHsv(std::uint32_t rgb) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    double h = 0;
    // A grey has no spread to divide by, so its hue stays 0.
    if (d > 0) {
        // With red highest the quotient can be negative, so 6 is added before fmod: -0.5 gives 330
        // degrees.
        if (hi == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0);
        else if (hi == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    return {h, hi > 0 ? d / hi : 0, hi};
}

}  // namespace velnora
