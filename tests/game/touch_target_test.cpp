// Every control a finger can reach on every screen measures at least 48 dp each way, counting the hit
// margin its picture may carry past its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screen_tour.h"
#include "touch_boxes.h"

namespace velnora::testing {
namespace {

// The controls a finger reaches now: what a popup's backdrop covers does not count, nor the backdrop.
std::vector<TouchBox> Reachable(Game& game) {
    std::vector<TouchBox> out;
    for (const TouchBox& c : TouchBoxes(game.E())) {
        const auto hits = game.E().Events().RaycastAll({(c.left + c.right) / 2, (c.bottom + c.top) / 2});
        if (hits.empty() || !(hits.front() == c.object || Encloses(c.object, hits.front()))) continue;
        if ((c.right - c.left) * (c.top - c.bottom) < 0.8f * kCanvasWidth * kCanvasHeight) out.push_back(c);
    }
    return out;
}

// The reachable controls of the screen whose full touch box (before a list's mask cuts it) is too small,
// and those whose touch boxes reach under one another (a hit margin must not take another's touches).
std::vector<std::string> SmallTargets(Game& game, const std::string& screen) {
    game.H().Frames(1);
    std::vector<std::string> out;
    const auto boxes = Reachable(game);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const TouchBox &a = boxes[i], &b = boxes[j];
            if (Encloses(a.object, b.object) || Encloses(b.object, a.object)) continue;
            const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
            const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            if (w > 0.5f && h > 0.5f)
                out.push_back(screen + ": " + PathOf(b.object) + " over " + PathOf(a.object));
        }
    for (const TouchBox& c : boxes) {
        const Rect r = c.object->GetComponent<Graphic>()->HitRect(c.object->WorldRect());
        if (r.w >= kLeastTouchUnits && r.h >= kLeastTouchUnits) continue;
        std::ostringstream line;
        line << screen << ": " << PathOf(c.object) << " " << r.w << "x" << r.h;
        out.push_back(line.str());
    }
    return out;
}

TEST(TouchTargetTest, EveryReachableControlIsAFingerWideOnEveryScreen) {
    std::vector<std::string> small;
    TourScreens([&small](Game& game, const std::string& screen, GameObject*) {
        const auto more = SmallTargets(game, screen);
        small.insert(small.end(), more.begin(), more.end());
    });
    std::ostringstream all;
    for (const std::string& s : small) all << s << "\n";
    EXPECT_TRUE(small.empty()) << all.str();
}

}  // namespace
}  // namespace velnora::testing
