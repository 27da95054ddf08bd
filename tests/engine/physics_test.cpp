/*
 * Checks point queries and trigger messages between box colliders. The first test stacks boxes and
 * asks which lie under a point; the second moves an item in and out of a trigger area and steps
 * frames so that contacts are noticed. The names collected in the log show both the order and the
 * number of messages.
 */
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "harness/harness.h"

namespace velnora {
namespace {

struct TrashLike : Behaviour {
    std::vector<std::string> log;
    void OnTriggerEnter2D(BoxCollider2D& other) override { log.push_back("enter " + other.Owner()->Name()); }
    void OnTriggerExit2D(BoxCollider2D& other) override { log.push_back("leave " + other.Owner()->Name()); }
};

TEST(PhysicsTest, PointQueryReturnsTopMostLast) {
    Harness h;
    GameObject* root = h.GetEngine().CreateObject("Root");
    // All three boxes share one place, so only sibling order can decide which is on top. Moving
    // Shirt to the end makes it the last hit.
    for (const char* n : {"Shirt", "Pants", "Coat"}) root->AddChild(n)->AddComponent<BoxCollider2D>();
    root->FindChild("Shirt")->SetAsLastSibling();
    root->AddChild("Far")->SetLocalPosition(500, 0);
    root->FindChild("Far")->AddComponent<BoxCollider2D>();
    const auto hits = h.GetEngine().Physics().OverlapPointAll({10, 10});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits.back()->Owner()->Name(), "Shirt");
    EXPECT_TRUE(h.GetEngine().Physics().OverlapPointAll({0, 300}).empty());
}

TEST(PhysicsTest, TriggerEnterAndLeaveAreDeliveredOnceEach) {
    Harness h;
    GameObject* root = h.GetEngine().CreateObject("Root");
    GameObject* trash = root->AddChild("Trash");
    auto* area = trash->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->body = true;
    auto* log = trash->AddComponent<TrashLike>();
    GameObject* item = root->AddChild("Item");
    item->AddComponent<BoxCollider2D>()->offset = {0, 0};
    item->SetLocalPosition(500, 0);
    h.Frames(2);
    EXPECT_TRUE(log->log.empty());
    // At 50 the boxes overlap, and staying there for three frames must still give a single enter.
    item->SetLocalPosition(50, 0);
    h.Frames(3);
    item->SetLocalPosition(500, 0);
    h.Frames(3);
    EXPECT_EQ(log->log, (std::vector<std::string>{"enter Item", "leave Item"}));
    // This third contact adds one more enter, bringing the log to 3 before the item is destroyed
    // inside the area.
    item->SetLocalPosition(0, 0);
    h.Frames(1);
    h.GetEngine().Destroy(item);
    h.Frames(3);
    EXPECT_EQ(log->log.size(), 3u);  // a destroyed item sends no leave to a dangling collider
}

}  // namespace
}  // namespace velnora
