/*
 * Drives the surprise button, its undo step and the tab locks through the editor and checks what
 * they leave on the doll. Many checks compare text taken before and after an action: Looks
 * describes one object, Kept one tab, and Record the whole outfit as slot 0 stores it. Dress first
 * moves the doll away from its defaults, so that anything lost or reset shows up as a difference.
 * Record overwrites slot 0 and the controller's working record, so a test that calls it cannot
 * keep anything of its own there. The two long runs seed the random source, which makes a failing
 * surprise number repeatable.
 */
#include <functional>
#include <set>

#include "editor/ui_sprites.h"
#include "engine/animator.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "engine/ui_builder.h"
#include "codec/save_data.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

std::string Picture(const GameObject* o) { return o->GetComponent<Image>()->SpriteName(); }

// What the player sees of one object: shown or not, its picture or animation, place, facing and tint.
std::string Looks(const GameObject* o) {
    const auto* image = o->GetComponent<Image>();
    const auto* animator = o->GetComponent<Animator>();
    const Vec3 p = o->LocalPosition();
    // Hidden objects all read the same, so a place or tint that changes while an object is hidden
    // does not count as a difference.
    if (!o->ActiveInHierarchy()) return "hidden";
    std::string s = "shown ";
    // A set animation names the picture; with no animator, or none set on it, the sprite does. Of
    // the scale only x is written, because that is where facing shows.
    s += (animator && animator->GetAnimation() ? animator->GetAnimation()->name : image->SpriteName()) + " at " +
         std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + " scale " +
         std::to_string(o->LocalScale().x) + " tint " + std::to_string(image->color.r) + "," +
         std::to_string(image->color.g) + "," + std::to_string(image->color.b);
    return s;
}

// Everything a lock on tab c keeps: the category's object with its hair or coat layers, its mirror
// flag, and the colour that goes with the tab.
std::string Kept(GameController& gc, int c) {
    // The background is not worn on the doll, so it is answered from the controller before Worn is
    // asked.
    if (c == kBackgrounds) return "background " + std::to_string(gc.iBackgroundIndex) + " " + Looks(gc.GO_Background);
    GameObject* o = gc.GetDoll().Worn(c);
    // The flag is written even for a hidden garment, whose look is just "hidden", so a lost mirror
    // setting is still noticed.
    std::string s = Looks(o) + " mirror " + std::to_string(gc.GetDoll().Mirror(c));
    for (const auto& child : o->Children()) s += " | " + Looks(child.get());
    const int part = Category(c).hairPart;
    // Colour keeps the skin at 0 and the hair parts after it, so hair part 0 is Colour(1) and part
    // 2 is Colour(3). A negative hairPart marks a tab without a hair colour.
    if (part >= 0) s += " colour " + std::to_string(gc.GetDoll().Colour(part + 1));
    if (Category(c).colourPanel == ColourPanel::Skin) s += " skin " + std::to_string(gc.GetDoll().Colour(0));
    return s;
}

// The whole outfit as a save writes it into a fresh record: the stored text of slot 0.
std::string Record(Game& game) {
    SaveLoadController& sl = game.SaveLoad();
    // A fresh record keeps values from an earlier save or load out of the text. The slot number
    // has to be set before SaveData, which writes to the current slot.
    sl.SD_Data = velnora::SaveData{};
    sl.iCurrentData = 0;
    sl.SaveData();
    return sl.SlotText(0);
}

// A dressed doll that differs from every default: mirrored and moved garments, colours, a coat with a
// skin-coloured part, switched layers, a background.
void Dress(Game& game, GameController& gc) {
    struct Wear {
        int category, item;
        bool mirrored;
    };
    for (const Wear& w : {Wear{kBackHair, 3, false}, Wear{kTops, 2, true}, Wear{kTrousers, 1, false}, Wear{kCoats, 1, false},
                          Wear{kBags, 2, true}, Wear{kFaceDecoration, 1, false}, Wear{kShoes, 4, false},
                          Wear{kGlasses, 1, true}, Wear{kBackgrounds, 5, false}}) {
        gc.OnClickCategory(w.category);
        // The button flips a state that may already be right, so it is pressed only when the state
        // differs from what this garment needs, and before the tap, so that the item goes on
        // facing the wanted way.
        if (gc.bMirrorToggle != w.mirrored) gc.OnClickMirror();
        game.TapItem(gc, w.item);
    }
    if (gc.bMirrorToggle) gc.OnClickMirror();
    Doll& doll = gc.GetDoll();
    GameObject* shirt = doll.Worn(kTops);
    shirt->SetLocalPosition({shirt->LocalPosition().x + 17.5f, shirt->LocalPosition().y - 9.25f, 4});
    doll.SetColour(0, 2);
    gc.GetTinting().ApplyColorSkin();
    // The two calls count differently: SetColour has the skin at 0, ApplyColorHair starts at the
    // first hair part. Colour 2 and part 1 are therefore the same hair.
    doll.SetColour(2, 3);
    gc.GetTinting().ApplyColorHair(1);
    doll.SetLayer(LayerSwitch::Shirt, 0);
    doll.SetLayer(LayerSwitch::Shoes, 1);
    gc.AdjustLayer();
    // The tab opened last stays the current one. The undo test relies on this: it edits the
    // eyebrows afterwards and asserts that their tab is open.
    gc.OnClickCategory(kEyebrows);
}

TEST(SurpriseTest, LockedTabsKeepEverythingAcrossAThousandSurprises) {
    Game game;
    GameController& gc = game.Editor();
    gc.GetSurpriseRandom().Seed(7);
    const std::vector<std::vector<int>> lockSets = {
        {},
        {kTops, kBackgrounds},
        {kTrousers},                         // the bottoms lock as one, whichever of their tabs is locked
        {kCoats},                            // with the skin colour its part is tinted in
        {kFrontHair},                        // the other hair parts take its colour
        {kBackHair, kHairExtension, kEyes},
        {kFaceDecoration, kBags, kShoes, kSocks, kNecklaces, kEarrings, kHairbands, kGlasses, kMouth, kEyebrows},
    };
    for (const auto& locks : lockSets) {
        // Without this the locks would pile up from one set to the next, and the later sets would
        // no longer test their own tabs alone.
        gc.GetCategoryMenu().UnlockAll();
        Dress(game, gc);  // locked garments that are mirrored, moved and tinted
        std::vector<std::pair<int, std::string>> kept;
        for (int c : locks) {
            gc.SetLocked(c, true);
            // Taken after Dress and before the first surprise, so each of the thousand rounds is
            // compared with the dressed state and slow drift cannot slip through.
            kept.emplace_back(c, Kept(gc, c));
        }
        std::set<std::string> seen;
        for (int n = 0; n < 1000; ++n) {
            gc.Surprise();
            for (const auto& [c, before] : kept) ASSERT_EQ(Kept(gc, c), before) << "tab " << c << ", surprise " << n;
            // The hair parts a surprise colours take the first locked part's colour, or one of their own.
            int hair = 0;
            while (hair < 2 && !gc.GetCategoryMenu().Locked(kFrontHair + hair)) ++hair;
            // The loop above stops at the first locked part but never tests part 2. With only the
            // extension locked it ends at 2, which is locked and stays. With nothing locked it
            // also ends at 2, and this line turns that into 0, so the parts are compared with the
            // front hair.
            if (!gc.GetCategoryMenu().Locked(kFrontHair + hair)) hair = 0;
            for (int part = 0; part < 3; ++part) {
                // A locked part keeps its own colour, which need not match the other locked parts.
                // With back hair and extension both locked, only the front hair is checked,
                // against the back hair.
                if (gc.GetCategoryMenu().Locked(kFrontHair + part)) continue;
                ASSERT_EQ(gc.GetDoll().Colour(part + 1), gc.GetDoll().Colour(hair + 1)) << "hair, surprise " << n;
            }
            std::string outfit;
            for (int c = 0; c < kSingleCount; ++c) outfit += Kept(gc, c);
            seen.insert(outfit + Kept(gc, kBackgrounds));
        }
        // A surprise that changed nothing would leave a single entry in the set. The limit of 900
        // in 1000 leaves room for the same outfit to come up twice, even with many tabs locked.
        EXPECT_GT(seen.size(), 900u) << "the unlocked tabs change";
    }
}

TEST(SurpriseTest, EverySurpriseIsAWearableOutfit) {
    Game game;
    GameController& gc = game.Editor();
    Doll& doll = gc.GetDoll();
    gc.OnClickMirror();  // the mirror button on: what a surprise puts on still faces forward
    // The switches are set once, before the first surprise. The order checks at the end of each
    // round then show that no surprise has moved them.
    doll.SetLayer(LayerSwitch::Shirt, 0);
    doll.SetLayer(LayerSwitch::Shoes, 1);
    doll.SetLayer(LayerSwitch::Necklace, 0);
    gc.GetSurpriseRandom().Seed(11);
    const auto& d = gc.PD_Data;
    // These collect over all rounds: which of the two lists the bottoms came from, which tabs were
    // ever empty, and which were ever worn. They are judged only after the loop.
    std::set<int> wornLists, emptied, worn;
    for (int n = 0; n < 1000; ++n) {
        gc.Surprise();
        SCOPED_TRACE("surprise " + std::to_string(n));
        for (int c = 0; c < kSingleCount; ++c) {
            GameObject* o = doll.Worn(c);
            if (Category(c).alwaysWorn) {
                ASSERT_TRUE(o->ActiveSelf()) << c;
            }
            // Bottoms and trousers share one place on the doll, and kBottoms stands for both here.
            // That is why the count expected after the loop is kSingleCount - 1.
            if (c != kTrousers) (o->ActiveSelf() ? worn : emptied).insert(c);
            if (o->ActiveSelf()) {
                ASSERT_EQ(o->LocalScale().x, 1) << c;
            }
            // Checked for hidden garments too, since the flag is kept apart from the scale and
            // could be left set on a garment that is not shown.
            ASSERT_FALSE(doll.Mirror(c)) << c;
        }
        // The bottoms come from one list or the other.
        if (doll.Worn(kBottoms)->ActiveSelf()) {
            const auto [list, index] = gc.WornEntry(doll.Worn(kBottoms), kBottoms);
            ASSERT_GE(index, 0);
            wornLists.insert(list);
        }
        // One hair colour, and every hair part shown in its tinted layers.
        const int k = doll.Colour(1);
        // Hair colours count from 1, and each owns two neighbouring palette entries, base then
        // line: k = 1 reads entries 0 and 1, k = 3 reads 4 and 5. With k = 0 the first index would
        // be -2, so the test must stop here.
        ASSERT_GE(k, 1);
        Color base, line;
        ui::ParseHtmlColor(d[kHairColours].Llist[2 * k - 2].sCode, &base);
        ui::ParseHtmlColor(d[kHairColours].Llist[2 * k - 1].sCode, &line);
        for (auto [b, l] : {std::pair{doll.Worn(kFrontHair), doll.HairLine(0)}, {doll.Worn(kBackHair), doll.HairLine(1)},
                            {doll.Worn(kHairExtension), doll.HairLine(2)}}) {
            ASSERT_EQ(doll.Colour(2), k);
            ASSERT_EQ(doll.Colour(3), k);
            // The colour numbers must agree even on hair parts that are not worn; the tints are
            // compared only on those that show.
            if (!b->ActiveSelf()) continue;
            ASSERT_EQ(b->GetComponent<Image>()->color.r, base.r);
            ASSERT_TRUE(l->ActiveSelf());
            ASSERT_EQ(l->GetComponent<Image>()->color.g, line.g);
        }
        // The face decoration over the body or under the socks, by its variant letter.
        if (doll.Worn(kFaceDecoration)->ActiveSelf()) {
            const std::string code = d[kFaceDecoration].Llist[gc.WornEntry(doll.Worn(kFaceDecoration), kFaceDecoration).second].sCode;
            // The sixth character of the code decides. With 'D' the decoration sits directly above
            // the body, so a body at index 3 puts it at 4. With any other letter it sits directly
            // below the socks, so socks at 8 put it at 7.
            const int expected = code[5] == 'D' ? doll.Body()->SiblingIndex() + 1 : doll.Worn(kSocks)->SiblingIndex() - 1;
            ASSERT_EQ(doll.Worn(kFaceDecoration)->SiblingIndex(), expected) << code;
        }
        // A coat in its own colours hides its line; any other shows it over a skin-tinted base.
        const Color skin = doll.Skin()->color;
        if (doll.Worn(kCoats)->ActiveSelf()) {
            const std::string name = Picture(doll.Worn(kCoats));
            // The length is tested first so that name[5] is there to read; a shorter name counts
            // as a coat without its own colours.
            const bool own = name.size() > 5 && name[5] == 'O';
            ASSERT_EQ(doll.CoatLine()->ActiveSelf(), !own) << name;
            // A coat in its own colours must be untinted, which means a green of 1. Any other coat
            // has to carry the green of the current skin.
            ASSERT_EQ(doll.Worn(kCoats)->GetComponent<Image>()->color.g, own ? 1.0f : skin.g) << name;
        }
        // The stored layer switches hold: top under the bottoms, shoes over them, necklace under the coat.
        ASSERT_LT(doll.Worn(kTops)->SiblingIndex(), doll.Worn(kBottoms)->SiblingIndex());
        ASSERT_LT(doll.Worn(kBottoms)->SiblingIndex(), doll.Worn(kShoes)->SiblingIndex());
        ASSERT_LT(doll.Worn(kNecklaces)->SiblingIndex(), doll.Worn(kCoats)->SiblingIndex());
    }
    EXPECT_TRUE(gc.bMirrorToggle) << "the player's mirror button is left as it was";
    EXPECT_EQ(wornLists, (std::set<int>{kBottoms, kTrousers}));
    EXPECT_EQ(worn.size(), static_cast<size_t>(kSingleCount - 1)) << "every garment is sometimes worn";
    for (int c = 0; c < kSingleCount; ++c)
        if (c != kTrousers) {
            // A set counts 0 or 1. A garment that is always worn must never have been missing, and
            // every other one must have been missing at least once in the thousand rounds.
            EXPECT_EQ(emptied.count(c), Category(c).alwaysWorn ? 0u : 1u) << c;
        }
}

TEST(SurpriseTest, UndoPutsTheWholeOutfitBackInOneStepThenWorksPerCategory) {
    Game game;
    GameController& gc = game.Editor();
    const Doll& doll = gc.GetDoll();
    Dress(game, gc);
    const std::string before = Record(game);
    std::vector<std::string> looksBefore;  // what the record leaves out: the tints the player sees
    for (int c = 0; c < kSingleCount; ++c) looksBefore.push_back(Kept(gc, c));
    game.Tap("GO_ButtonSurprise");
    const std::string surprise = Record(game);
    // If the surprise equalled the dressed outfit, the undo and redo checks below would prove
    // nothing. Comparing inside ASSERT_TRUE also keeps two long records out of the failure
    // message.
    ASSERT_TRUE(surprise != before);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Undo)), ui_sprite::kUndoAvailable);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Redo)), ui_sprite::kRedoUnavailable);

    game.Tap("GO_ButtonUndo");
    EXPECT_TRUE(Record(game) == before);
    for (int c = 0; c < kSingleCount; ++c) EXPECT_EQ(Kept(gc, c), looksBefore[c]);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Undo)), ui_sprite::kUndoUnavailable);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Redo)), ui_sprite::kRedoAvailable);
    game.Tap("GO_ButtonRedo");
    EXPECT_TRUE(Record(game) == surprise);
    // The second round shows that the step moves between the undo and redo sides and is not used
    // up by the first.
    game.Tap("GO_ButtonUndo");
    EXPECT_TRUE(Record(game) == before);
    // Ends with the surprise worn and its step back on the undo side, so that the next edit has a
    // step to replace.
    game.Tap("GO_ButtonRedo");

    // After another edit, undo is per category again: only the eyebrows go back.
    ASSERT_EQ(gc.iCurrentCategory, kEyebrows);
    const std::string browsBefore = Looks(doll.Worn(kEyebrows));
    std::string othersBefore;
    // Starts at 1 because the eyebrows are tab 0 and are compared on their own.
    for (int c = 1; c < kSingleCount; ++c) othersBefore += Kept(gc, c);
    // Taps an item that is not the one worn: item 1, or item 2 when 1 is already on. Otherwise the
    // look might not change and there would be nothing to undo.
    game.TapItem(gc, gc.WornEntry(doll.Worn(kEyebrows), kEyebrows).second == 1 ? 2 : 1);
    ASSERT_NE(Looks(doll.Worn(kEyebrows)), browsBefore);
    game.Tap("GO_ButtonUndo");
    EXPECT_EQ(Looks(doll.Worn(kEyebrows)), browsBefore);
    std::string othersAfter;
    for (int c = 1; c < kSingleCount; ++c) othersAfter += Kept(gc, c);
    EXPECT_EQ(othersAfter, othersBefore);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Redo)), ui_sprite::kRedoAvailable);

    // A tab change forgets the outfit step like any other record.
    game.Tap("GO_ButtonSurprise");
    gc.OnClickCategory(kShoes);
    // Taken after the tab change and before the undo tap. If the step had survived, the tap would
    // bring back the outfit from before the surprise and the two texts would differ.
    const std::string now = Record(game);
    game.Tap("GO_ButtonUndo");
    EXPECT_TRUE(Record(game) == now);
}

// Any edit after a surprise ends its one-step undo: undo is per category again, and there is nothing to
// undo on this tab yet.
TEST(SurpriseTest, AnyOtherEditEndsTheOutfitStep) {
    // One way of editing after a surprise. The tab is opened before the surprise, because changing
    // it afterwards would drop the step by itself and hide whether the edit does.
    struct Case {
        const char* what;
        int tab;
        std::function<void(GameController&)> edit;
    };
    const Case cases[] = {
        {"a skin colour", kEyes, [](GameController& gc) {
             // OnClickColorItem takes no argument and finds the swatch through the event system's
             // selection, so the selection has to come first.
             gc.eventSystem->SetSelected(gc.GetColourWindow().Panel(ColourPanel::Skin)->FindChild("Button_3"));
             gc.OnClickColorItem();
         }},
        {"a hair colour", kBackHair, [](GameController& gc) {
             gc.eventSystem->SetSelected(gc.GetColourWindow().Panel(ColourPanel::Hair)->FindChild("Button_2"));
             gc.OnClickColorItem();
         }},
        {"the delete button", kSocks, [](GameController& gc) { gc.OnClickDelete(); }},
        {"the layer button", kTops, [](GameController& gc) { gc.OnClickLayer(); }},
        {"a garment moved", kBags, [](GameController& gc) {
             // Nothing moves between the two calls: beginning and ending a drag is enough to count
             // as an edit.
             gc.DragBegin(gc.GetDoll().Worn(kBags));
             gc.DragEnd(gc.GetDoll().Worn(kBags), false);
         }},
    };
    Game game;
    GameController& gc = game.Editor();
    for (const Case& c : cases) {
        gc.OnClickCategory(c.tab);
        game.Tap("GO_ButtonSurprise");
        c.edit(gc);
        EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Undo)), ui_sprite::kUndoUnavailable) << c.what;
        const std::string edited = Record(game);
        game.Tap("GO_ButtonUndo");
        EXPECT_TRUE(Record(game) == edited) << c.what;
    }
}

// The backgrounds tab shows no undo or redo button of its own, so here their presence follows the
// outfit step alone: absent before the surprise, present through undo and redo, and absent after
// the next edit.
TEST(SurpriseTest, TheUndoStepIsThereOnEveryTab) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kBackgrounds);
    ASSERT_FALSE(game.Shown("GO_ButtonUndo"));
    const std::string before = Record(game);
    game.Tap("GO_ButtonSurprise");
    ASSERT_TRUE(game.Shown("GO_ButtonUndo"));
    game.Tap("GO_ButtonUndo");
    EXPECT_TRUE(Record(game) == before);
    EXPECT_TRUE(game.Shown("GO_ButtonRedo"));
    game.TapItem(gc, 2);  // another background: the step is gone, and with it the buttons of this tab
    EXPECT_FALSE(game.Shown("GO_ButtonUndo"));
    EXPECT_FALSE(game.Shown("GO_ButtonRedo"));
}

TEST(SurpriseTest, ATapSoundsAndSparklesOnGameTime) {
    Game game;
    GameController& gc = game.Editor();
    GameObject* doll = gc.GetDoll().Body()->Parent();
    // Marked just before the tap, so that exactly one sound is expected and anything played while
    // the editor opened is left out.
    const size_t mark = game.Mark();
    game.Tap("GO_ButtonSurprise");
    EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{"Play"});
    EXPECT_TRUE(gc.GO_SurpriseSparkle->ActiveSelf());
    EXPECT_NE(doll->LocalScale().x, 1);
    // The effect has to be over within 0.7 seconds of game time: the sparkle hidden and the doll
    // back at scale 1 on both axes, since a leftover scale would show in everything worn.
    game.H().Seconds(0.7);
    EXPECT_FALSE(gc.GO_SurpriseSparkle->ActiveSelf());
    EXPECT_FLOAT_EQ(doll->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(doll->LocalScale().y, 1);
}

TEST(SurpriseTest, TheButtonIsSilentAndRefusedWhileSomethingElseRuns) {
    // One busy state and how to bring it about; start must leave the game in that state, not wait
    // until it is over.
    struct Case {
        const char* what;
        std::function<void(Game&, GameController&)> start;
    };
    const Case cases[] = {
        {"a slide", [](Game& g, GameController&) {
             g.Tap("GO_ButtonToggle");
             // Two frames put the slide under way without letting it finish.
             g.H().Frames(2);
         }},
        {"the settings popup", [](Game&, GameController& gc) { gc.OnClickSetting(); }},
        {"the reset question", [](Game&, GameController& gc) { gc.OnClickInit(); }},
        {"the side menu", [](Game&, GameController& gc) { gc.OnClickMenu(); }},
        {"the full-screen view", [](Game& g, GameController& gc) {
             gc.CP_Capture->OnClickFullScreen();
             g.H().Seconds(0.5);
         }},
        {"a picture", [](Game&, GameController& gc) { gc.CP_Capture->ProcessPicture(); }},
        {"a movie", [](Game&, GameController& gc) { gc.CP_Capture->ProcessMovie(); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new game, because the popup, menu or capture it starts is never closed
        // again.
        Game game;
        GameController& gc = game.Editor();
        const std::string before = Record(game);
        c.start(game, gc);
        game.H().Frames(1);
        const size_t mark = game.Mark();
        // The handlers are called directly, so the result does not depend on whether the buttons
        // are shown or can be reached. The handlers themselves have to refuse.
        gc.OnClickSurprise();
        gc.OnClickLock();
        EXPECT_TRUE(game.SoundsSince(mark).empty()) << c.what;
        // A refused surprise must leave no trace: no outfit step, no lock, no sparkle and no
        // change in the saved text.
        EXPECT_FALSE(gc.GetUndoStack().HoldsOutfit(UndoSide::Undo)) << c.what;
        EXPECT_FALSE(gc.GetCategoryMenu().Locked(gc.iCurrentCategory)) << c.what;
        EXPECT_FALSE(gc.GO_SurpriseSparkle->ActiveSelf()) << c.what;
        EXPECT_EQ(Record(game), before) << c.what;
    }
}

TEST(SurpriseTest, TheLockShowsOnItsTabAndTheBottomsLockTogether) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.Tap("GO_ButtonLock");
    EXPECT_TRUE(gc.GetCategoryMenu().LockBadge(kTops)->ActiveSelf());
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Lock)), ui_sprite::kLockOn);
    gc.OnClickCategory(kTrousers);
    // The button shows the state of the open tab, not whether some tab is locked: the tops are
    // still locked here.
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Lock)), ui_sprite::kLockOff);
    game.Tap("GO_ButtonLock");
    // Locking from the trousers tab must mark both tabs, and the button must read as locked from
    // the bottoms tab as well.
    EXPECT_TRUE(gc.GetCategoryMenu().LockBadge(kBottoms)->ActiveSelf());
    EXPECT_TRUE(gc.GetCategoryMenu().LockBadge(kTrousers)->ActiveSelf());
    gc.OnClickCategory(kBottoms);
    EXPECT_EQ(Picture(gc.GetToolbar().Button(ToolbarButton::Lock)), ui_sprite::kLockOn);
    for (int c = 0; c < kTabCount; ++c) {
        gc.OnClickCategory(c);
        // Sticker tabs cannot be locked, so the button must be gone there and return on the next
        // tab that has a lock.
        EXPECT_EQ(game.Shown("GO_ButtonLock"), !IsSticker(c)) << c;
    }
    gc.OnClickInit();
    game.Answer("GO_ButtonAccept");
    for (int c : {kTops, kBottoms, kTrousers}) EXPECT_FALSE(gc.GetCategoryMenu().LockBadge(c)->ActiveSelf()) << "a reset unlocks " << c;
}

TEST(SurpriseTest, TheNewButtonsSlideHideAndComeBackWithTheToolbar) {
    Game game;
    GameController& gc = game.Editor();
    // Read before the first toggle, as the slide is checked as an offset from these resting
    // places.
    const float surpriseY = gc.GetToolbar().Button(ToolbarButton::Surprise)->LocalPosition().y, lockY = gc.GetToolbar().Button(ToolbarButton::Lock)->LocalPosition().y;
    game.Tap("GO_ButtonToggle");
    game.H().Seconds(0.6);
    EXPECT_FLOAT_EQ(gc.GetToolbar().Button(ToolbarButton::Surprise)->LocalPosition().y, surpriseY - 305);
    EXPECT_FLOAT_EQ(gc.GetToolbar().Button(ToolbarButton::Lock)->LocalPosition().y, lockY - 305);
    // The toolbar is brought back up before the full-screen view opens, so what hides the buttons
    // next is the view and not the slide.
    game.Tap("GO_ButtonToggle");
    game.H().Seconds(0.6);
    gc.CP_Capture->OnClickFullScreen();
    game.H().Seconds(0.5);
    EXPECT_FALSE(game.Shown("GO_ButtonSurprise"));
    EXPECT_FALSE(game.Shown("GO_ButtonLock"));
    gc.CP_Capture->OnClickFullScreenCancel();
    game.H().Seconds(0.5);
    EXPECT_TRUE(game.Shown("GO_ButtonSurprise"));
    EXPECT_TRUE(game.Shown("GO_ButtonLock"));
    game.OpenSaveLoad(gc);
    game.H().Seconds(0.5);
    EXPECT_FALSE(game.Shown("GO_ButtonSurprise"));
    EXPECT_FALSE(game.Shown("GO_ButtonLock"));
    gc.SaveLoadExit();
    // No time passes after SaveLoadExit: the buttons must be back at once, unlike after the
    // full-screen view, which is given half a second.
    EXPECT_TRUE(game.Shown("GO_ButtonSurprise"));
    EXPECT_TRUE(game.Shown("GO_ButtonLock"));
}

}  // namespace
}  // namespace velnora::testing
