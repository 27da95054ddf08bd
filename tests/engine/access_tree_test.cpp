// The controls on screen as a reader is told of them, and the keyboard's focus over them, on a small
// scene: what a tap could not reach is not on screen.
#include <gtest/gtest.h>

#include "engine/accessible.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// Builds one scene in which two controls can be tapped, "Play" and "Picture", and the others are
// each out of reach for a reason of their own: covered, clipped, marked hidden or off the canvas.
class AccessTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* root = e.CreateObject("Canvas");
        root->SetSize({kCanvasWidth, kCanvasHeight});
        Add(root, "Play", {0, 300})->AddChild("Label")->AddComponent<Text>()->text = "Play";
        Add(root, "Covered", {0, 0});
        Image* cover = root->AddChild("Cover")->AddComponent<Image>();  // drawn later, over "Covered"
        cover->Owner()->SetSize({300, 300});
        GameObject* view = root->AddChild("View");
        view->SetLocalPosition(0, -300);
        view->SetSize({200, 100});
        view->AddComponent<RectMask>();
        // The mask shows x -100 to 100 of the view, and this control spans 240 to 360, so no part
        // of it is left.
        Add(view, "Clipped", {300, 0});
        Add(root, "Backdrop", {0, -500})->AddComponent<Accessible>()->hidden = true;
        Add(root, "Off", {kCanvasWidth, 0});
        auto* named = Add(root, "Picture", {-200, 500})->AddComponent<Accessible>();
        named->name = "Settings";
        named->role = AccessRole::Switch;
        // Asked anew through `this`, so a test changes what is read by setting `on`.
        named->stateOf = [this] { return AccessState{false, on ? 1 : 0}; };
        h.Frames(1);
    }
    // Each press appends the name to `pressed`, which so keeps the order of presses. The name is
    // captured by copy, as the parameter may refer to a temporary that is gone when the click
    // comes.
    GameObject* Add(GameObject* parent, const std::string& name, Vec2 at) {
        GameObject* o = parent->AddChild(name);
        o->SetLocalPosition(at.x, at.y);
        o->SetSize({120, 80});
        o->AddComponent<Image>();
        o->AddComponent<Button>()->AddOnClick([this, name] { pressed.push_back(name); });
        return o;
    }
    std::vector<std::string> Read() {
        std::vector<std::string> out;
        for (const AccessNode& n : e.Access().Nodes()) out.push_back(n.control.description);
        return out;
    }
    Harness h;
    // Bound to the harness's engine, so it has to stay declared after h.
    Engine& e = h.GetEngine();
    std::vector<std::string> pressed;
    bool on = false;
};

TEST_F(AccessTreeTest, OnlyWhatATapReachesIsOnScreen) {
    // "Picture" stands higher than "Play" (y 500 against 300) yet is read after it: the order is
    // that of the scene, not of the screen.
    EXPECT_EQ(Read(), (std::vector<std::string>{"Play, button", "Settings, switch, off"}));
    on = true;
    e.Find("Cover")->SetActive(false);
    h.Frames(1);
    EXPECT_EQ(Read(), (std::vector<std::string>{"Play, button", "button", "Settings, switch, on"}))
        << "a control without a text is read by its role alone";
}

TEST_F(AccessTreeTest, TheFocusGoesRoundAndEnterPressesWithARingAroundIt) {
    using Key = InputEvent::Key;
    h.Key(Key::Tab, true);
    EXPECT_EQ(e.Focus().Focused(), e.Find("Picture")) << "Shift+Tab from nothing starts at the last";
    h.Key(Key::Right);
    EXPECT_EQ(e.Focus().Focused(), e.Find("Play")) << "past the last comes the first";
    h.Key(Key::Enter);
    h.Key(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Play", "Play"}));
    // Owners run parallel to quads. The ring counts as quads of the focused control in the ring's
    // colour, one for each of its four sides.
    const DrawList& list = e.LastDrawList();
    int ring = 0;
    for (std::size_t i = 0; i < list.quads.size(); ++i)
        ring += list.owners[i] == e.Find("Play") && list.quads[i].tint == e.Focus().ringColor;
    EXPECT_EQ(ring, 4);
    e.Find("Play")->SetActive(false);
    h.Frames(2);
    EXPECT_EQ(e.Focus().Focused(), nullptr) << "a control that leaves the screen takes the focus with it";
}

}  // namespace
}  // namespace velnora
