// The back key closes the top-most thing only, one press at a time.
#include <functional>
#include <string>
#include <vector>

#include "engine/dropdown.h"
#include "engine/input_field.h"
#include "game_fixture.h"
#include "popups/setting_controller.h"

namespace velnora::testing {
namespace {

// One pile of open things and the order in which the presses must take it down. The two members
// run in opposite directions: the colour strip opened first and the side menu second are listed as
// sideMenu, colours.
struct Case {
    const char* what;
    // Opens the things, the top-most last.
    std::function<void(Game&, GameController&)> open;
    // What the player sees after each press, the top-most first.
    std::vector<std::function<bool(Game&, GameController&)>> openAfterEachPress;
};

// The wait lets a closing window finish, so that the next check and the next press do not meet it
// half closed.
void Press(Game& game) {
    game.H().Back();
    game.H().RealSeconds(0.6);
}

TEST(BackKeyTest, ClosesTheTopMostThingOnly) {
    // Each of these asks the running game afresh, so the same check serves before and after a
    // press. They share one signature to fit in one list, though each needs only one of its
    // arguments.
    const auto fullScreen = [](Game&, GameController& gc) { return gc.CP_Capture->GetFullScreen(); };
    const auto message = [](Game& g, GameController&) { return g.S().Popups().IsOpen(Popup::Info); };
    const auto sideMenu = [](Game&, GameController& gc) { return gc.GetSideMenu().IsOpen(); };
    const auto colours = [](Game&, GameController& gc) { return gc.GetColourWindow().IsOpen(); };
    const auto settings = [](Game& g, GameController&) { return g.Shown("GO_WindowSetting"); };
    const auto list = [](Game& g, GameController&) {
        return g.E().FindAny("GO_WindowSetting")->GetComponent<SettingController>()->D_Language->IsOpen();
    };
    const auto typing = [](Game& g, GameController&) { return g.E().Events().Focused() != nullptr; };
    const auto tools = [](Game& g, GameController&) { return g.Shown("GO_PieceTools"); };
    const Case cases[] = {
        {"the picture's message over the view",
         [](Game& g, GameController& gc) {
             gc.CP_Capture->OnClickFullScreen();
             g.H().Seconds(0.6);
             g.Tap("GO_ButtonPicture");
             g.H().Seconds(1.2);
         },
         {message, fullScreen}},
        {"the colour strip, then the side menu over it",
         [](Game& g, GameController& gc) {
             gc.OnClickCategory(kEyebrows);
             gc.OnClickColor();
             gc.OnClickMenu();
             g.H().Frames(1);
         },
         {sideMenu, colours}},
        {"the language list inside Settings",
         [](Game& g, GameController& gc) {
             gc.OnClickSetting();
             g.H().Frames(2);
             g.E().FindAny("GO_WindowSetting")->GetComponent<SettingController>()->D_Language->Show();
             g.H().Frames(1);
         },
         {list, settings}},
        {"typing in a speech bubble, with the colour strip open",
         [](Game& g, GameController& gc) {
             gc.OnClickCategory(kEyebrows);
             gc.OnClickColor();
             // Changing the category leaves the colour strip open, which is why it is still there
             // for the third press.
             gc.OnClickCategory(kSpeechBubbles);
             g.TapItem(gc, 0);
             // The bubble is pressed at its centre, wherever it was placed, to put the focus in
             // its text before typing.
             const Rect r = gc.Stickers(kSpeechBubbles)->Objects()[0]->WorldRect();
             g.H().PointerDown({r.cx, r.cy});
             g.H().PointerUp({r.cx, r.cy});
             g.H().Type("Hi");
         },
         {typing, tools, colours}},
    };
    for (const Case& c : cases) {
        // A new game for each case, so nothing left open by one can take a press meant for the
        // next.
        Game game;
        GameController& gc = game.Editor();
        c.open(game, gc);
        const size_t n = c.openAfterEachPress.size();
        for (size_t top = 0; top < n; ++top) {
            // Everything not yet closed must be open before the press, or its outcome would prove
            // nothing. With three things, the rounds check 0, 1, 2, then 1, 2, then 2.
            for (size_t k = top; k < n; ++k)
                ASSERT_TRUE(c.openAfterEachPress[k](game, gc))
                    << c.what << ": thing " << k << " before press " << top;
            Press(game);
            EXPECT_FALSE(c.openAfterEachPress[top](game, gc))
                << c.what << ": press " << top << " left it open";
            // The other half of the rule: after press 0 of three, things 1 and 2 must still be
            // open, so a press that closes two at once fails here.
            for (size_t k = top + 1; k < n; ++k)
                EXPECT_TRUE(c.openAfterEachPress[k](game, gc))
                    << c.what << ": press " << top << " closed thing " << k;
        }
        // There were exactly as many presses as things, so none was left over to reach the editor
        // itself.
        EXPECT_FALSE(game.S().Popups().IsOpen(Popup::Info)) << c.what;  // nor asked to leave the game
        EXPECT_FALSE(game.E().QuitRequested()) << c.what;
    }
}

}  // namespace
}  // namespace velnora::testing
