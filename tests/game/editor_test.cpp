/*
 * Checks the editor screen from the outside: it taps buttons, switches category tabs, sends the
 * back key and runs the clock, then compares sprite names, positions, states and whole
 * screenshots. Each test builds its own Game; those on the menus, toolbar and doll reach them
 * through the controller from Editor(). Animations advance as frames or seconds are run, so the
 * order of taps, waits and checks is part of what is tested.
 */
#include "editor/ui_sprites.h"
#include "engine/resources.h"
#include "engine/scroll_rect.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

std::string Picture(GameObject* o) { return o->GetComponent<Image>()->SpriteName(); }

TEST(EditorTest, EveryPictureTheEditorNamesIsInTheUiSheet) {
    Game game;
    const SpriteSheet* sheet = game.E().GetResources().LoadSheet("UI/UI");
    ASSERT_NE(sheet, nullptr);
    using namespace ui_sprite;
    for (const char* name : {kSlideOpen, kSlideClosed, kLayer0, kLayer1, kMirrorOn, kMirrorOff, kUndoUnavailable,
                             kUndoAvailable, kRedoUnavailable, kRedoAvailable})
        EXPECT_NE(sheet->Find(name), nullptr) << name;
    // Both states of each tab are looked up, as switching tabs exchanges one sprite name for the
    // other.
    for (int c = 0; c < kTabCount; ++c)
        for (bool selected : {false, true}) EXPECT_NE(sheet->Find(TabSpriteName(c, selected)), nullptr) << c;
}

TEST(EditorTest, SlideButtonTappedTwiceQuicklySlidesOnce) {
    Game game;
    GameController& gc = game.Editor();
    const float y = gc.GetCategoryMenu().Area()->LocalPosition().y;
    // Sounds are counted as a difference, since voices may already exist before the first tap.
    const size_t before = game.H().Backend().audio.Voices().size();
    game.Tap("GO_ButtonToggle");
    game.H().Frames(2);
    game.Tap("GO_ButtonToggle");  // ignored while sliding: no sound either
    EXPECT_EQ(game.H().Backend().audio.Voices().size(), before + 1);
    // The slide takes 0.3 s and the menu counts as closed 0.2 s after it.
    game.H().Seconds(0.33);
    // 0.33 s is past the 0.3 s slide but short of the 0.5 s at which the menu counts as closed.
    // The further 0.15 s makes 0.48, and the frames run before carry it over 0.5.
    EXPECT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Closing);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Toggle)), "SlideOpen");
    game.H().Seconds(0.15);
    EXPECT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Closed);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Toggle)), "SlideClosed");
    EXPECT_FLOAT_EQ(gc.GetCategoryMenu().Area()->LocalPosition().y, y - 305);
    EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 30);
    game.Tap("GO_ButtonToggle");
    game.H().Frames(2);
    // Set after the accepted tap, so its sound lies before the mark and one from the ignored tap
    // would show up behind it.
    const size_t mark = game.Mark();
    game.Tap("GO_ButtonToggle");  // ignored while opening too
    EXPECT_TRUE(game.SoundsSince(mark).empty());
    game.H().Seconds(0.6);
    EXPECT_EQ(gc.GetCategoryMenu().State(), ClothesMenu::Open);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Toggle)), "SlideOpen");
    EXPECT_FLOAT_EQ(gc.GetCategoryMenu().Area()->LocalPosition().y, y);
    EXPECT_FLOAT_EQ(gc.GO_GameObjects->LocalPosition().y, 155);
}

TEST(EditorTest, SideMenuOpensInTheLanguageAndTheBackKeyClosesIt) {
    MemoryPreferences store;
    // The preferences are filled before the game is built on them, and as the store is declared
    // first it is destroyed after the game that uses it.
    store.SetInt("Language", 9);
    store.SetBool("Tutorial", false);
    Game game(&store);
    GameController& gc = game.Editor();
    game.H().Back();  // closed side menu: nothing happens
    EXPECT_FALSE(gc.GetSideMenu().IsOpen());
    game.Tap("GO_ButtonMenu");
    EXPECT_TRUE(gc.GetSideMenu().IsOpen());
    EXPECT_EQ(game.Find("Txt_FullScreen")->GetComponent<Text>()->text, "Полный Экран");
    game.H().Back();
    EXPECT_FALSE(gc.GetSideMenu().IsOpen());
    EXPECT_FALSE(game.Shown("GO_SubMenu"));
}

TEST(EditorTest, TabsSwitchPanelsAndTheirControls) {
    Game game;
    GameController& gc = game.Editor();
    // skinPanel counts only where colour is true; elsewhere it is not checked. Tabs 10 and 5 both
    // have the colour button, but of the two only 10 brings up the skin panel.
    struct Case {
        int tab;
        bool colour, skinPanel, layer, undo;
    };
    const Case cases[] = {{10, true, true, false, true}, {7, false, false, true, true}, {5, true, false, false, true},
                          {12, false, false, true, true}, {13, false, false, true, true}, {19, false, false, false, false},
                          {23, false, false, false, false}};
    for (const Case& c : cases) {
        // Read before the click, which overwrites iCurrentCategory; the tab being left must go
        // back to its unselected picture.
        const int old = gc.iCurrentCategory;
        gc.OnClickCategory(c.tab);
        EXPECT_EQ(Picture(gc.GetCategoryMenu().Tab(old)->Owner()), TabSpriteName(old, false));
        EXPECT_EQ(Picture(gc.GetCategoryMenu().Tab(c.tab)->Owner()), TabSpriteName(c.tab, true));
        EXPECT_EQ(gc.iCurrentCategory, c.tab);
        EXPECT_TRUE(gc.GetCategoryMenu().Panel(c.tab)->ActiveSelf());
        EXPECT_EQ(gc.GetCategoryMenu().AreaScroll()->content, gc.GetCategoryMenu().Panel(c.tab));
        EXPECT_EQ(gc.GetToolbar().Button(ToolbarButton::Colour)->ActiveSelf(), c.colour) << c.tab;
        if (c.colour) {
            EXPECT_EQ(gc.GetColourWindow().Panel(ColourPanel::Skin)->ActiveSelf(), c.skinPanel) << c.tab;
        }
        EXPECT_EQ(gc.GetToolbar().Button(ToolbarButton::Layer)->ActiveSelf(), c.layer) << c.tab;
        // Default layers: the top and the necklace over their neighbours, the shoes under the bottoms.
        if (c.layer) {
            EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Layer)), c.tab == 12 ? "Layer0" : "Layer1") << c.tab;
        }
        EXPECT_EQ(gc.GetToolbar().Button(ToolbarButton::Undo)->ActiveSelf(), c.undo) << c.tab;
        // Moving between tabs leaves nothing to undo, even where the button is shown.
        EXPECT_EQ(gc.GetUndoStack().Record(UndoSide::Undo), nullptr);
        int shownPanels = 0;
        for (int t = 0; t < kTabCount; ++t) shownPanels += gc.GetCategoryMenu().Panel(t)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shownPanels, 1);
    }
}

// How many of the doll's pixels differ between two pictures of the screen (the doll stands in its upper
// part, above the menus).
int DollPixelsChanged(const ImageRgb& a, const ImageRgb& b) {
    int changed = 0;
    const int rows = a.height * 3 / 4;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < a.width; ++x) {
            // Pixels lie row by row, three values each: at width 100, x 5 and y 2 start at (2 *
            // 100 + 5) * 3 = 615. Both pictures must have the same size, as only that of a is
            // consulted.
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
            if (a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] || a.pixels[i + 2] != b.pixels[i + 2]) ++changed;
        }
    return changed;
}

// Wearing an item shows: the doll's picture moves for a moment after the tap (a bounce and a sparkle
// over the item), then settles, on game time.
TEST(EditorTest, WearingAnItemBouncesTheDollAndSparklesOverItThenSettles) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.H().Seconds(1);
    game.TapItem(gc, 3);  // one frame after the tap
    const ImageRgb first = game.H().Screenshot();
    game.H().Frames(3);
    const ImageRgb fourth = game.H().Screenshot();
    // With the three frames above this is 69 frames after the first picture. A second settled
    // picture 30 frames later must be identical, which a still running effect would break.
    game.H().Frames(66);
    const ImageRgb settled = game.H().Screenshot();
    game.H().Frames(30);
    EXPECT_GT(DollPixelsChanged(first, settled), 2000);
    EXPECT_GT(DollPixelsChanged(fourth, settled), 2000);
    EXPECT_EQ(DollPixelsChanged(settled, game.H().Screenshot()), 0);
    GameObject* sparkle = gc.GO_GameObjects->FindChild("GO_WearSparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->ActiveSelf());
    EXPECT_FLOAT_EQ(gc.GetDoll().Body()->Parent()->LocalScale().x, 1);
}

TEST(EditorTest, ResetAsksFirstAndPutsTheDefaultFaceOnMirroredWhenTheMirrorIsOn) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    gc.OnClickCategory(kBackHair);
    game.TapItem(gc, 2);
    ASSERT_TRUE(doll.Worn(kBackHair)->ActiveSelf());
    // 1, 0 and 1 are the defaults, so each switch is set to the opposite first; otherwise the
    // checks at the end would pass without a reset.
    doll.SetLayer(LayerSwitch::Shirt, 0);
    doll.SetLayer(LayerSwitch::Shoes, 1);
    doll.SetLayer(LayerSwitch::Necklace, 0);
    gc.AdjustLayer();
    gc.OnClickMirror();
    // This only brings up the question; the reset is run by accepting it below.
    gc.OnClickInit();
    game.H().Frames(1);
    EXPECT_TRUE(game.S().Popups().IsOpen(Popup::Info));
    EXPECT_TRUE(doll.Worn(kBackHair)->ActiveSelf());  // nothing happens before the answer
    game.Tap("GO_ButtonAccept");
    game.H().RealSeconds(0.5);
    EXPECT_FALSE(doll.Worn(kBackHair)->ActiveSelf());
    EXPECT_EQ(gc.iCurrentCategory, 0);
    EXPECT_FLOAT_EQ(doll.Worn(kEyes)->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(doll.Worn(kFrontHair)->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(game.E().GetTime().timeScale, 1);
    // The layers are back at their defaults: shoes, bottoms, then the top; the necklace over the coat.
    EXPECT_EQ(doll.Layer(LayerSwitch::Shirt), 1);
    EXPECT_EQ(doll.Layer(LayerSwitch::Shoes), 0);
    EXPECT_EQ(doll.Layer(LayerSwitch::Necklace), 1);
    // The switch values alone could be right while the drawing order is stale, so the sibling
    // indexes are compared too; a lower index lies beneath.
    EXPECT_LT(doll.Worn(kShoes)->SiblingIndex(), doll.Worn(kBottoms)->SiblingIndex());
    EXPECT_LT(doll.Worn(kBottoms)->SiblingIndex(), doll.Worn(kTops)->SiblingIndex());
    EXPECT_GT(doll.Worn(kNecklaces)->SiblingIndex(), doll.Worn(kCoats)->SiblingIndex());
}

}  // namespace
}  // namespace velnora::testing
