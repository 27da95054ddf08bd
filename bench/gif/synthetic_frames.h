#pragma once
// Frames that look like a recording of the game: soft gradients, flat shapes with smooth edges, and
// small pieces that move from frame to frame over a still middle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velnora::bench {

inline std::vector<std::uint8_t> SceneFrame(int w, int h, int index) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 3];
            float r = 252 - y * 30.0f / h, g = 228 + x * 12.0f / w, b = 236 - y * 10.0f / h;
            // Falling petals: the part that changes.
            const float fx = std::fmod(x + index * 7.0f, 90.0f) - 45, fy = std::fmod(y + index * 11.0f, 120.0f) - 60;
            const float petal = 1 - std::clamp((fx * fx / 60 + fy * fy / 25 - 4) / 2, 0.0f, 1.0f);
            r += (236 - r) * petal, g += (140 - g) * petal, b += (170 - b) * petal;
            // The doll: a still figure in the middle.
            const float dx = (x - w / 2.0f) / (w * 0.18f), dy = (y - h * 0.45f) / (h * 0.35f);
            const float body = 1 - std::clamp((dx * dx + dy * dy - 1) * 20, 0.0f, 1.0f);
            r += (250 - r) * body, g += (214 - g) * body, b += (190 - b) * body;
            p[0] = static_cast<std::uint8_t>(r), p[1] = static_cast<std::uint8_t>(g), p[2] = static_cast<std::uint8_t>(b);
        }
    }
    return px;
}

}  // namespace velnora::bench
