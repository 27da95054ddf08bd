#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velnora {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(Vec3, Vec3) = default;
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

// Axis-aligned rectangle given by its centre and size, in canvas units (y up).
struct Rect {
    float cx = 0, cy = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const {
        return p.x >= cx - w / 2 && p.x <= cx + w / 2 && p.y >= cy - h / 2 && p.y <= cy + h / 2;
    }
    // The part both rectangles cover; of zero size where they do not meet.
    Rect Intersect(const Rect& o) const {
        const float l = std::max(cx - w / 2, o.cx - o.w / 2), r = std::min(cx + w / 2, o.cx + o.w / 2);
        const float d = std::max(cy - h / 2, o.cy - o.h / 2), u = std::min(cy + h / 2, o.cy + o.h / 2);
        return {(l + r) / 2, (d + u) / 2, std::max(0.0f, r - l), std::max(0.0f, u - d)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The point turned about a centre by that many degrees, counter-clockwise (y up).
inline Vec2 TurnAbout(Vec2 p, Vec2 centre, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * 3.14159265358979f / 180, c = std::cos(r), s = std::sin(r);
    const Vec2 d = p - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// The rectangle turned about its centre by that many degrees contains the point.
inline bool TurnedBoxContains(const Rect& box, float degrees, Vec2 p) {
    return box.Contains(TurnAbout(p, {box.cx, box.cy}, -degrees));
}

// Integer pixel rectangle, top-left origin (texture space).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

// 8-bit RGBA pixels, rows top to bottom, straight alpha.
struct ImageRgba {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// 8-bit RGB pixels, rows top to bottom.
struct ImageRgb {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// The layout canvas: 720 x 1280 units, portrait, origin at the centre, y up.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

}  // namespace velnora
