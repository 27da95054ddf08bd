#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "editor/item_colour_panel.h"
#include "game_fixture.h"

namespace velnora::testing {

// What a scan looks at on one screen: the game as it stands, the screen's name for failure lines, and the
// top-most window shown (null when the whole screen is the player's).
using ScreenVisit = std::function<void(Game&, const std::string& screen, GameObject* top)>;

// Opens every screen a player meets, one after another, and lets `visit` look at each: the main menu and
// its review prompt, the tutorial, the editor on every tab with its colour window out, the item colour
// panel, the side menu and its popups, the save/load window, the full-screen view and the recording.
inline void TourScreens(const ScreenVisit& visit) {
    {
        Game game;
        game.Start("02.Main");
        game.H().RealSeconds(1);
        visit(game, "main menu", nullptr);
        game.Tap("GO_ButtonReview");
        game.H().RealSeconds(0.5);
        visit(game, "review prompt", game.E().FindAny("GO_WindowReview"));
    }
    Game game;
    game.Start("04.Game");
    game.H().RealSeconds(0.5);
    visit(game, "tutorial", game.E().FindAny("GO_WindowTutorial"));
    game.Tap("ButtonClose");
    game.H().RealSeconds(0.6);
    GameController& gc = game.Editor();
    visit(game, "editor", nullptr);
    gc.OnClickColor();
    game.H().RealSeconds(0.5);
    for (int c = 0; c < kTabCount; ++c) {
        gc.OnClickCategory(c);
        game.H().Frames(2);
        visit(game, "editor tab " + std::to_string(c), nullptr);
    }
    gc.OnClickCategory(kTops);
    game.H().Frames(1);
    const auto& tops = gc.PD_Data[kTops].Llist;
    const auto zoned =
        std::find_if(tops.begin(), tops.end(), [](const Contents& e) { return e.sZones.size() == 2; });
    if (zoned != tops.end()) {
        game.TapItem(gc, static_cast<int>(zoned - tops.begin()));
        auto* panel = game.E().FindAny("ItemColourPanel")->GetComponent<ItemColourPanel>();
        panel->OnClickOpen();
        for (int i = 0; i < ItemColourPanel::kRecentCount; ++i)
            panel->OnClickSwatch(3 * i);  // every recent shown
        game.H().RealSeconds(0.6);
        visit(game, "colour panel", game.E().FindAny("GO_WindowItemColour"));
        panel->Close();
        game.H().RealSeconds(0.6);
    }
    gc.OnClickMenu();
    game.H().RealSeconds(0.5);
    visit(game, "side menu", nullptr);
    struct Popup {
        const char* button;
        const char* window;
    };
    for (const Popup& p : {Popup{"ButtonExit", "GO_WindowInfo"},
                           {"ButtonSetting", "GO_WindowSetting"},
                           {"ButtonOutfitCode", "GO_WindowOutfitCode"},
                           {"ButtonMoreApps", "GO_WindowMoreApps"}}) {
        if (!gc.GetSideMenu().IsOpen()) gc.OnClickMenu();
        game.H().RealSeconds(0.5);
        game.Tap(p.button);
        game.H().RealSeconds(0.6);
        GameObject* window = game.E().FindAny(p.window);
        EXPECT_NE(window, nullptr) << p.window;
        if (window) visit(game, p.window, window);
        game.H().Back();
        game.H().RealSeconds(0.6);
    }
    game.OpenSaveLoad(gc);
    game.H().RealSeconds(1);
    visit(game, "save/load", nullptr);
    game.H().Back();
    game.H().RealSeconds(1);
    gc.CP_Capture->OnClickFullScreen();
    game.H().RealSeconds(1);
    visit(game, "full screen", nullptr);
    game.Tap("GO_ButtonMovie");
    game.H().Frames(2);
    visit(game, "movie", game.E().FindAny("GO_Recording"));
}

}  // namespace velnora::testing
