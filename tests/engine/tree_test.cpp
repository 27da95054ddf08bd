/*
 * Checks the object tree: sibling order and what it means for drawing and hits, lookup by name,
 * path and tag, world positions under a scaled parent, and removal during a step. The tests build
 * a few objects, change the tree and read the result directly, and just the removal test needs a
 * frame to run.
 */
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// With one-letter names, a letter's position in the result is that child's sibling index, which
// the sibling test relies on.
std::string Names(const GameObject& parent) {
    std::string out;
    for (const auto& c : parent.Children()) out += c->Name();
    return out;
}

class TreeTest : public ::testing::Test {
protected:
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* root = e.CreateObject("Root");
};

TEST_F(TreeTest, SiblingIndexRemovesThenInserts) {
    struct Case {
        std::string move;
        int to;
        std::string expected;
    };
    // The target index counts after the child is taken out: A to 2 leaves BCD and then gives BCAD.
    // Indexes beyond the ends are clamped, so 99 means last and -5 first.
    const Case cases[] = {
        {"A", 2, "BCAD"}, {"A", 3, "BCDA"}, {"D", 0, "DABC"}, {"B", 99, "ACDB"}, {"C", -5, "CABD"}, {"B", 1, "ABCD"},
    };
    for (const Case& c : cases) {
        GameObject* parent = e.CreateObject("P" + c.move + std::to_string(c.to));
        for (const char* n : {"A", "B", "C", "D"}) parent->AddChild(n);
        parent->FindChild(c.move)->SetSiblingIndex(c.to);
        EXPECT_EQ(Names(*parent), c.expected) << c.move << " to " << c.to;
        EXPECT_EQ(parent->FindChild(c.move)->SiblingIndex(), static_cast<int>(c.expected.find(c.move)));
    }
}

TEST_F(TreeTest, LastSiblingIsDrawnLastAndHitFirst) {
    for (const char* n : {"Back", "Middle", "Front"}) {
        GameObject* o = root->AddChild(n);
        o->AddComponent<Image>();
    }
    root->FindChild("Back")->SetAsLastSibling();
    DrawList list;
    BuildDrawList(e, list);
    ASSERT_EQ(list.owners.size(), 3u);
    EXPECT_EQ(list.owners.back()->Name(), "Back");
    // The three images share the same default position, so one point hits them all and sibling
    // order alone decides the front.
    const auto hits = e.Events().RaycastAll({0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits.front()->Name(), "Back");
}

TEST_F(TreeTest, FindSkipsInactiveAndFindsByPathAndTag) {
    GameObject* a = root->AddChild("A");
    GameObject* b = a->AddChild("B");
    b->SetTag("Pet");
    root->AddChild("C")->SetTag("Pet");
    EXPECT_EQ(e.Find("B"), b);
    EXPECT_EQ(e.FindPath("Root/A/B"), b);
    EXPECT_EQ(e.FindAllWithTag("Pet").size(), 2u);
    a->SetActive(false);
    // B is still active itself; its inactive parent is enough to hide it from Find and from the
    // tag search.
    EXPECT_EQ(e.Find("B"), nullptr);
    EXPECT_EQ(e.FindAllWithTag("Pet").size(), 1u);
    EXPECT_EQ(e.FindPath("Root/A/B"), b);  // a path reaches hidden objects; scripts check visibility
}

TEST_F(TreeTest, WorldPositionFollowsParentScaleAndMirroring) {
    GameObject* parent = root->AddChild("Parent");
    parent->SetLocalPosition(100, 50);
    parent->SetLocalScale({-2, 1});
    GameObject* child = parent->AddChild("Child");
    child->SetLocalPosition(10, 10);
    child->SetSize({30, 20});
    // The parent's scale applies before its offset: 100 + 10 * -2 = 80 and 50 + 10 * 1 = 60. The
    // width stays positive despite the mirroring, 30 * 2 = 60.
    EXPECT_EQ(child->WorldPosition(), (Vec3{80, 60, 0}));
    const Rect r = child->WorldRect();
    EXPECT_FLOAT_EQ(r.w, 60);
    EXPECT_FLOAT_EQ(r.h, 20);
    child->SetWorldPosition({0, 0, 0});
    // The way back divides by the scale: (0 - 100) / -2 = 50 and (0 - 50) / 1 = -50.
    EXPECT_EQ(child->LocalPosition(), (Vec3{50, -50, 0}));
}

TEST_F(TreeTest, DestroyIsDeferredDuringAStep) {
    GameObject* doomed = root->AddChild("Doomed");
    struct Killer : Behaviour {
        GameObject* target = nullptr;
        // Stays -1 if Update does not run, so the check for 1 also proves that it did.
        int childrenSeen = -1;
        void Update() override {
            GetEngine().Destroy(target);
            // The target may still be used here after Destroy, as removal waits for the end of the
            // step; once the frame is over, the pointer must not be followed.
            childrenSeen = target->Parent()->ChildCount();
        }
    };
    auto* k = root->AddComponent<Killer>();
    k->target = doomed;
    h.Frames(1);
    EXPECT_EQ(k->childrenSeen, 1);  // still in the tree during the step
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(e.Find("Doomed"), nullptr);
}

}  // namespace
}  // namespace velnora
