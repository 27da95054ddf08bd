// A turned object is drawn, hit and placed by its turned box: a long thin bar turned a quarter lies
// across where it stood.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// A white bar 200 wide and 40 high at the centre, turned a quarter counter-clockwise: it now stands
// upright, so (0, 80) is on it and (80, 0), on the bar as it was, is not.
struct TurnedBar {
    Harness h;
    GameObject* bar = nullptr;
    TurnedBar() {
        GameObject* root = h.GetEngine().CreateObject("Root");
        bar = ui::AddImage(root, "Bar", {0, 0}, {200, 40}, {1, 1, 1, 1})->Owner();
        bar->AddComponent<BoxCollider2D>()->size = {200, 40};
        bar->SetLocalRotation(90);
    }
};

TEST(TurnTest, TouchesAndPointQueriesFollowTheTurnedBox) {
    TurnedBar t;
    const struct {
        Vec2 at;
        bool hit;
    } cases[] = {{{0, 80}, true}, {{0, -95}, true}, {{80, 0}, false}, {{-95, 0}, false}, {{25, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(!t.h.GetEngine().Physics().OverlapPointAll(c.at).empty(), c.hit);
        const auto hits = t.h.GetEngine().Events().RaycastAll(c.at);
        EXPECT_EQ(!hits.empty() && hits.front() == t.bar, c.hit);
    }
}

TEST(TurnTest, TheScreenShowsTheBarTurned) {
    TurnedBar t;
    t.h.Frames(1);
    const ImageRgb screen = t.h.Screenshot();
    const auto white = [&](Vec2 at) {
        const int x = static_cast<int>(at.x + kCanvasWidth / 2), y = static_cast<int>(kCanvasHeight / 2 - at.y);
        const std::uint8_t* p = &screen.pixels[(static_cast<std::size_t>(y) * screen.width + x) * 3];
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    EXPECT_TRUE(white({0, 80}));
    EXPECT_TRUE(white({-15, -90}));
    EXPECT_FALSE(white({80, 0}));
    EXPECT_FALSE(white({25, 0}));
}

TEST(TurnTest, ChildrenTurnWithTheirParentAndAMirroringParentReversesTheirTurn) {
    Harness h;
    GameObject* parent = h.GetEngine().CreateObject("Parent");
    parent->SetLocalPosition(10, 20);
    parent->SetLocalRotation(90);
    GameObject* child = parent->AddChild("Child");
    child->SetLocalPosition(100, 0);
    child->SetLocalRotation(30);
    const Vec3 at = child->WorldPosition();
    EXPECT_NEAR(at.x, 10, 1e-3);
    EXPECT_NEAR(at.y, 120, 1e-3);
    EXPECT_NEAR(child->WorldRotation(), 120, 1e-3);
    child->SetWorldPosition({-40, 20, 0});  // and back: the local place is found through the turn
    EXPECT_NEAR(child->LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(child->LocalPosition().y, 50, 1e-3);
    parent->SetLocalScale({-1, 1});
    EXPECT_NEAR(child->WorldRotation(), 60, 1e-3);
}

}  // namespace
}  // namespace velnora
