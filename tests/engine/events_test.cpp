/*
 * Drives taps, presses and drags through the harness and checks which objects receive them. The
 * fixture builds buttons under a common root, and their click handlers count clicks and note the
 * current selection. Drag tests attach event triggers and compare the order or number of the
 * events. Positions are chosen around the objects' sizes and the drag threshold, so changing
 * either can change what a test proves.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "harness/harness.h"

namespace velnora {
namespace {

class EventsTest : public ::testing::Test {
protected:
    // The handler keeps the clicks pointer and the fixture itself, so both must outlive the
    // button.
    GameObject* MakeButton(const std::string& name, GameObject* parent, int* clicks) {
        GameObject* o = parent->AddChild(name);
        o->SetSize({200, 100});
        o->AddComponent<Image>();
        o->AddComponent<Button>()->AddOnClick([this, clicks] {
            ++*clicks;
            // The selection is read inside the handler, which proves that the button was selected
            // before its click was delivered.
            selectedAtClick = e.Events().CurrentSelected() ? e.Events().CurrentSelected()->Name() : "";
        });
        return o;
    }
    // Members are initialised in this order: the harness must exist before its engine is taken,
    // and the engine before root is created.
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* root = e.CreateObject("Root");
    std::string selectedAtClick;
};

TEST_F(EventsTest, TapClicksAndSelectsTheButton) {
    int clicks = 0;
    MakeButton("Button_7", root, &clicks);
    ASSERT_TRUE(h.Tap("Button_7"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedAtClick, "Button_7");
    // Released outside: no click.
    h.PointerDown({0, 0});
    // The press began on the button, but 300, 300 lies outside its 200 x 100 box.
    h.PointerUp({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, BackdropBlocksTheSceneAndPassThroughDoesNot) {
    int clicks = 0;
    MakeButton("Under", root, &clicks);
    // Added after the button, the panel lies over it.
    GameObject* panel = root->AddChild("Panel");
    panel->SetStretch(true);
    auto* image = panel->AddComponent<Image>();
    h.Tap("Under");
    EXPECT_EQ(clicks, 0);
    image->raycastTarget = false;
    h.Tap("Under");
    EXPECT_EQ(clicks, 1);
    panel->SetActive(false);
    // The panel could block again, but it is inactive, so this tap must still reach the button.
    image->raycastTarget = true;
    h.Tap("Under");
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventsTest, DragStartsOnlyPastTheThresholdAndKeepsThePointerCaptured) {
    GameObject* item = root->AddChild("Item");
    item->SetSize({100, 100});
    item->AddComponent<Image>();
    std::vector<std::string> log;
    auto* trigger = item->AddComponent<EventTrigger>();
    // Each handler keeps its own string copy of the name, since the loop's pair is gone by the
    // time an event arrives.
    for (auto [kind, name] : {std::pair{PointerEventKind::Down, "down"}, {PointerEventKind::Up, "up"},
                              {PointerEventKind::BeginDrag, "begin"}, {PointerEventKind::Drag, "drag"},
                              {PointerEventKind::EndDrag, "end"}})
        trigger->Add(kind, [&log, name = std::string(name)](PointerEventData&) { log.push_back(name); });
    e.Events().dragThreshold = 10;
    h.PointerDown({0, 0});
    h.PointerMove({6, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    // From 6 to 12 the distance passes the threshold of 10, and this single move gives both
    // "begin" and "drag".
    h.PointerMove({12, 0});
    h.PointerMove({400, 400});  // far outside the item: still its drag
    h.PointerUp({400, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(EventsTest, DragOfAnEnclosingHandlerCancelsTheButtonPress) {
    int clicks = 0;
    GameObject* scroll = root->AddChild("Scroll");
    scroll->SetSize({400, 400});
    int drags = 0;
    scroll->AddComponent<EventTrigger>()->Add(PointerEventKind::Drag, [&](PointerEventData&) { ++drags; });
    MakeButton("Item", scroll, &clicks);
    h.PointerDown({0, 0});
    h.PointerMove({0, 30});
    // The pointer returns to where it was pressed, so only the drag in between can have cancelled
    // the click. Both moves count as drags.
    h.PointerMove({0, 0});
    h.PointerUp({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags, 2);
}

}  // namespace
}  // namespace velnora
