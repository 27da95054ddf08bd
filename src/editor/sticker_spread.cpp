#include "editor/sticker_spread.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "editor/menus.h"
#include "editor/sticker_layer.h"
#include "engine/collider.h"
#include "engine/game_object.h"

namespace velnora {

namespace {

// Canvas units between neighbours: half the sticker's touch box on each axis, so a wide label moves
// sideways further than a small pet, but never less than enough to see both, nor a screen's third.
constexpr float kLeastStep = 48, kMostStep = 160;
constexpr int kRings = 6;  // a sticker finding every place on them taken stays at the spot

struct Cell {
    int i, j;  // steps right and up from the spot
};

// The places around the spot, nearest ring first; in a ring the nearer places first, then higher
// (below is where the menus are), then further right.
const std::vector<Cell>& Places() {
    static const std::vector<Cell> places = [] {
        std::vector<Cell> cells;
        for (int i = -kRings; i <= kRings; ++i)
            for (int j = -kRings; j <= kRings; ++j)
                if (i != 0 || j != 0) cells.push_back({i, j});
        const auto key = [](const Cell& c) {
            return std::tuple(std::max(std::abs(c.i), std::abs(c.j)), std::abs(c.i) + std::abs(c.j), -c.j,
                              -c.i);
        };
        std::sort(cells.begin(), cells.end(),
                  [&key](const Cell& a, const Cell& b) { return key(a) < key(b); });
        return cells;
    }();
    return places;
}

Rect TouchBox(const GameObject& o) {
    const auto* box = o.GetComponent<BoxCollider2D>();
    return box ? box->WorldBox() : o.WorldRect();
}

float StepFor(float size) {
    return std::clamp(size / 2, kLeastStep, kMostStep);
}

// The box there is no more hidden than at the spot: within the canvas's sides and top and above the
// open clothes menu, or no further out than the spot's box already was.
bool OnView(const Rect& at, const Rect& spot) {
    const auto low = [](const Rect& r) { return r.cy - r.h / 2; };
    const auto high = [](const Rect& r) { return r.cy + r.h / 2; };
    const auto left = [](const Rect& r) { return r.cx - r.w / 2; };
    const auto right = [](const Rect& r) { return r.cx + r.w / 2; };
    return low(at) >= std::min(low(spot), kClothesMenuTop) &&
           high(at) <= std::max(high(spot), kCanvasHeight / 2) &&
           left(at) >= std::min(left(spot), -kCanvasWidth / 2) &&
           right(at) <= std::max(right(spot), kCanvasWidth / 2);
}

bool Free(const StickerLayer& layer, const GameObject& sticker, Vec3 at, Vec2 step) {
    for (const GameObject* other : layer.Objects()) {
        if (other == &sticker || other->IsDestroyed()) continue;
        const Vec3 p = other->LocalPosition();
        if (std::abs(p.x - at.x) < step.x && std::abs(p.y - at.y) < step.y) return false;
    }
    return true;
}

}  // namespace

void MoveClearOfOthers(const StickerLayer& layer, GameObject& sticker) {
    const Vec3 spot = sticker.LocalPosition();
    const Rect box = TouchBox(sticker);
    const Vec2 step{StepFor(box.w), StepFor(box.h)};
    if (Free(layer, sticker, spot, step)) return;
    for (const Cell& c : Places()) {
        const Vec2 shift{step.x * static_cast<float>(c.i), step.y * static_cast<float>(c.j)};
        const Vec3 at{spot.x + shift.x, spot.y + shift.y, spot.z};
        const Rect moved{box.cx + shift.x, box.cy + shift.y, box.w, box.h};
        if (!Free(layer, sticker, at, step) || !OnView(moved, box)) continue;
        sticker.SetLocalPosition(at);
        return;
    }
}

}  // namespace velnora
