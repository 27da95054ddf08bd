// Every text the game shows, in every language, laid out with the real fonts in its real box: none may
// run out of it. The screens are opened on the headless backend; each visible text is then rendered by
// the desktop's text rasteriser at the size its box has on screen.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../game/game_fixture.h"
#include "../game/touch_boxes.h"
#include "catalogue/skin_tones.h"
#include "catalogue/swatches.h"
#include "editor/item_colour_panel.h"
#include "editor/skin_tone_name.h"
#include "engine/text.h"
#include "localisation/language_index.h"
#include "platform/sdl/desktop_file_system.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "engine/slider.h"
#include "app/scene_controllers.h"
#include "popups/info_controller.h"
#include "popups/outfit_code_controller.h"
#include "engine/input_field.h"
#include "../storage/outfit_code_forge.h"
#include "storage/outfit_code_editor.h"
#include "popups/tutorial_controller.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

class TextFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        files_ = new sdl::DesktopFileSystem(VELNORA_ASSETS_DIR, "");
        std::string error;
        // Ownership passes to the raw static pointer, which TearDownTestSuite deletes.
        rasterizer_ = sdl::TtfTextRasterizer::Create(*files_, &error).release();
        ASSERT_NE(rasterizer_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        // Teardown reverses setup: the rasteriser goes before the file system it was created from,
        // and SDL_ttf is shut down last.
        delete rasterizer_;
        delete files_;
        TTF_Quit();
    }

    // A line for every visible text that runs out of its box, or whose ink comes closer than a few units
    // to a control it is not part of, or (when it is not the title) to a window's title band.
    void Check(Game& game, const std::string& where, std::vector<std::string>& out) {
        game.H().Frames(1);
        std::vector<Text*> texts;
        std::vector<const GameObject*> headers;
        game.E().ForEachRoot([&](const GameObject& root) { Collect(root, texts, headers); });
        // Only controls a finger can reach now: what a popup's backdrop covers does not count.
        std::vector<TouchBox> controls;
        for (const TouchBox& c : TouchBoxes(game.E())) {
            const auto hits = game.E().Events().RaycastAll({(c.left + c.right) / 2, (c.bottom + c.top) / 2});
            if (hits.empty() || !(hits.front() == c.object || Encloses(c.object, hits.front()))) continue;
            controls.push_back(c);
            // A slider's handle reaches past its track at either end.
            if (const auto* slider = c.object->GetComponent<Slider>(); slider && slider->handle) {
                const Rect h = slider->handle->WorldRect();
                for (float end : {c.left, c.right})
                    controls.push_back({c.object, end - h.w / 2, end + h.w / 2, h.cy - h.h / 2, h.cy + h.h / 2});
            }
        }
        for (Text* t : texts) {
            const Vec2 box = t->Owner()->Size();
            TextRequest request{t->text, t->fontSize, box.x, box.y, t->align, t->wrap, t->bestFit, t->minSize, t->bold,
                                game.E().textLanguage};
            const TextImage image = rasterizer_->Render(request, 1);
            const std::string what = where + ": " + t->Owner()->Name() + " \"" + t->text + "\"";
            if (image.overflows) {
                out.push_back(what + " runs out of its box");
                continue;
            }
            TouchBox ink{};
            if (!InkBox(*t, image.image, &ink)) continue;
            CheckPillLabel(*t, image, ink, what, out);
            for (const TouchBox& c : controls) {
                if (c.object == t->Owner() || Encloses(c.object, t->Owner())) continue;
                if ((c.right - c.left) * (c.top - c.bottom) > 0.8f * kCanvasWidth * kCanvasHeight) continue;  // a backdrop
                if (Near(ink, c)) out.push_back(what + " touches " + c.object->Name());
            }
            for (const GameObject* h : headers) {
                const Rect r = h->WorldRect();
                const TouchBox band{h, r.cx - r.w / 2, r.cx + r.w / 2, r.cy - r.h / 2, r.cy + r.h / 2};
                const Rect own = t->Owner()->WorldRect();
                const bool title = own.cy > band.bottom && own.cy < band.top && own.cx > band.left && own.cx < band.right;
                if (!title && Near(ink, band)) out.push_back(what + " runs into the title band");
            }
        }
    }

    // A label on a pill-shaped button keeps to the pill's flat middle and its round ends' near half, and
    // shrinks to no less than kLeastShare of its size: one rule for every language's words.
    static void CheckPillLabel(const Text& t, const TextImage& image, const TouchBox& ink, const std::string& what,
                               std::vector<std::string>& out) {
        constexpr float kLeastShare = 0.7f, kPad = 12;  // the pill pictures' shadow room, in picture units
        const GameObject* pill = t.Owner()->Parent();
        const Image* shape = pill ? pill->GetComponent<Image>() : nullptr;
        const std::string name = shape ? shape->SpriteName() : std::string();
        if (!shape || !shape->sprite || (name.rfind("Pill", 0) != 0 && name != "SideMenuButton")) return;
        const Rect r = pill->WorldRect();
        const float width = r.w - 2 * kPad * r.w / shape->sprite->width, height = r.h - 2 * kPad * r.h / shape->sprite->height;
        const float reach = width / 2 - height / 4 + 1;  // a unit for the ink's rounding to pixels
        if (ink.left < r.cx - reach || ink.right > r.cx + reach) out.push_back(what + " runs into its pill's round ends");
        if (image.usedSize < kLeastShare * t.fontSize - 0.5f) out.push_back(what + " shrinks below " + std::to_string(kLeastShare));
    }

    // The box of the text's ink on the canvas.
    static bool InkBox(const Text& t, const ImageRgba& image, TouchBox* out) {
        // The bounds start inside out, so the first inked pixel sets all four, and right staying
        // below left means there was no ink. Alpha of 64 or less is ignored, which keeps faint
        // edges from widening the box.
        int left = image.width, right = -1, top = image.height, bottom = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < left) return false;
        const Rect r = t.Owner()->WorldRect();
        // Scales image pixels to canvas units. Right and bottom are the last inked pixels, so one
        // is added to reach their far edge, and y is flipped because image rows run downwards. In
        // a box 100 wide centred at 0, with an image 200 wide, ink from pixel 20 to 179 spans -40
        // to 40.
        const float sx = r.w / static_cast<float>(image.width), sy = r.h / static_cast<float>(image.height);
        *out = {t.Owner(), r.cx - r.w / 2 + static_cast<float>(left) * sx, r.cx - r.w / 2 + static_cast<float>(right + 1) * sx,
                r.cy + r.h / 2 - static_cast<float>(bottom + 1) * sy, r.cy + r.h / 2 - static_cast<float>(top) * sy};
        return true;
    }

    // True when the boxes overlap or are less than 6 units apart on both axes. A box ending at 100
    // is near one starting at 105, but not one starting at 106.
    static bool Near(const TouchBox& a, const TouchBox& b) {
        constexpr float kGap = 6;
        return a.left < b.right + kGap && b.left < a.right + kGap && a.bottom < b.top + kGap && b.bottom < a.top + kGap;
    }

    static void Collect(const GameObject& o, std::vector<Text*>& out, std::vector<const GameObject*>& headers) {
        // Returning here skips the whole subtree, so an active child of an inactive parent is not
        // collected.
        if (!o.ActiveSelf() || o.IsDestroyed()) return;
        if (auto* t = o.GetComponent<Text>(); t && !t->text.empty()) out.push_back(t);
        // Title bands are recognised by this object name alone; a window that names its band
        // otherwise gets no band check.
        if (o.Name() == "Header") headers.push_back(&o);
        for (const auto& child : o.Children()) Collect(*child, out, headers);
    }

    static sdl::DesktopFileSystem* files_;
    static sdl::TtfTextRasterizer* rasterizer_;
};

// Null until setup runs, so teardown can delete both even if setup stopped early.
sdl::DesktopFileSystem* TextFitTest::files_ = nullptr;
sdl::TtfTextRasterizer* TextFitTest::rasterizer_ = nullptr;

// The store's start-up notices with the reasons they come with (the longer consequence with each one).
const std::pair<std::string, WriteBlock> kStoreNotices[] = {
    {"Your saved data could not be read. It was kept as a copy, and the game starts with fresh settings.\n\n"
     "preferences.db.damaged-20261224093015-2",
     WriteBlock::None},
    {"A part of your saved data could not be read. It was kept apart, and everything else is as it was.\n\n"
     "SaveData17, SaveData2048",
     WriteBlock::None},
    {"Your outfits are shown, but nothing new can be saved.", WriteBlock::OtherCopy},
    {"Your saved data cannot be opened. It is left as it is, and nothing new can be saved.", WriteBlock::Protected},
    {"Your saved data cannot be opened. It is left as it is, and nothing new can be saved.", WriteBlock::Full},
    {"Your saved data cannot be opened. It is left as it is, and nothing new can be saved.", WriteBlock::InUse},
    {"Your saved data cannot be opened. It is left as it is, and nothing new can be saved.", WriteBlock::Fault},
};

// The longest in the player's language of `count` names.
template <typename Name>
int Longest(Game& game, int count, const Name& name) {
    int longest = 0;
    for (int i = 1; i < count; ++i)
        if (game.S().Text(name(i)).size() > game.S().Text(name(longest)).size()) longest = i;
    return longest;
}

// The item colour panel of a top with two zones, showing the swatch with the longest name, and of each
// face part, and the skin panel naming the tone with the longest name.
void CheckColourPanels(Game& game, const std::string& tag, std::vector<std::string>& overflows,
                       const std::function<void(Game&, const std::string&, std::vector<std::string>&)>& check) {
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.H().Frames(1);
    const auto& tops = gc.PD_Data[kTops].Llist;
    const auto two = std::find_if(tops.begin(), tops.end(), [](const Contents& e) { return e.sZones.size() == 2; });
    ASSERT_NE(two, tops.end());
    game.TapItem(gc, static_cast<int>(two - tops.begin()));
    auto* panel = game.E().FindAny("ItemColourPanel")->GetComponent<ItemColourPanel>();
    panel->OnClickOpen();
    panel->OnClickSwatch(Longest(game, kSwatchCount, [](int i) { return kSwatches[static_cast<std::size_t>(i)].name; }));
    game.H().RealSeconds(0.6);
    check(game, tag + " colour panel", overflows);
    panel->Close();
    game.H().RealSeconds(0.6);
    // A face part's one zone is named for the part.
    for (int c : {kEyebrows, kEyes, kMouth}) {
        gc.OnClickCategory(c);
        game.H().Frames(1);
        panel->OnClickOpen();
        game.H().RealSeconds(0.6);
        check(game, tag + " colour panel of the " + Category(c).label, overflows);
        panel->Close();
        game.H().RealSeconds(0.6);
    }
    gc.OnClickCategory(kEyes);
    game.H().Frames(1);
    if (!gc.GetColourWindow().IsOpen()) gc.OnClickColor();
    gc.GetDoll().SetColour(0, Longest(game, kSkinToneCount, [](int i) { return SkinToneLabel(i); }));
    check(game, tag + " skin panel", overflows);
}

// No lines give an empty string, which is what the test compares with.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    std::vector<std::string> overflows;
    for (int i = 0; i < kLanguageCount; ++i) {
        const std::string tag(LanguageCode(i));
        {
            MemoryPreferences store;
            Game game(&store, tag);
            game.Start("02.Main");
            Check(game, tag + " menu", overflows);
            game.E().FindAny("MenuController")->GetComponent<MenuController>()->OnClickWindowReview();
            Check(game, tag + " review", overflows);
            game.E().FindAny("GO_WindowReview")->SetActive(false);
            // Each notice the store can give, over the menu, with each reason it can come with.
            for (const auto& [notice, block] : kStoreNotices) {
                store.SetStartupNotice(notice);
                store.Block(block);
                game.S().TakeStoreNotice();
                game.Start("02.Main");
                Check(game, tag + " menu notice", overflows);
            }
        }
        MemoryPreferences store;
        Game game(&store, tag);
        game.Start("04.Game");
        auto* tutorial = game.E().FindAny("GO_WindowTutorial")->GetComponent<TutorialController>();
        for (int page = 1; page <= 11; ++page) {
            tutorial->ShowPage(page);
            Check(game, tag + " tutorial page " + std::to_string(page), overflows);
        }
        tutorial->OnClickClose();
        game.H().RealSeconds(0.6);
        GameController& gc = game.Editor();
        gc.OnClickMenu();
        Check(game, tag + " side menu", overflows);
        gc.GetSideMenu().Close();
        gc.OnClickSetting();
        Check(game, tag + " settings", overflows);
        game.H().Back();
        game.H().RealSeconds(0.6);
        gc.OnClickMoreApps();
        Check(game, tag + " more games", overflows);
        game.H().Back();
        game.H().RealSeconds(0.6);
        // The outfit-code window with each message it can show.
        gc.OnClickOutfitCode();
        game.H().Frames(1);
        Check(game, tag + " outfit code", overflows);
        auto* codes = game.E().FindAny("GO_WindowOutfitCode")->GetComponent<OutfitCodeController>();
        const std::string code = OutfitCodeOf(Face(gc)).value_or("");
        for (const std::string& text : {std::string("?"), WithVersion(code, 2)}) {
            codes->IF_Code->SetValue(text);
            codes->OnClickWear();
            Check(game, tag + " outfit code: " + codes->Txt_Status->text, overflows);
        }
        codes->OnClickCopy();
        Check(game, tag + " outfit code copied", overflows);
        game.H().Back();
        game.H().RealSeconds(0.6);
        gc.OnClickSaveLoad();
        game.H().Seconds(1);
        Check(game, tag + " save/load", overflows);
        game.H().Back();
        game.H().RealSeconds(0.6);
        for (const auto& [name, question] :
             {std::pair{"reset", kResetQuestion}, std::pair{"exit", kExitQuestion}, std::pair{"delete", kDeleteSaveQuestion},
              std::pair{"overwrite", kOverwriteQuestion}, std::pair{"delete stickers", kDeleteAllItemsQuestions[3]}}) {
            gc.Info()->Ask(question, {});
            Check(game, tag + " " + name + " question", overflows);
            game.H().Back();
            game.H().RealSeconds(0.6);
        }
        // A failed save: the retry it promises, or why nothing can be saved here.
        for (const WriteBlock block : {WriteBlock::None, WriteBlock::OtherCopy, WriteBlock::Protected,
                                       WriteBlock::Full, WriteBlock::InUse, WriteBlock::Fault}) {
            store.Block(block);
            gc.Info()->FailSave();
            Check(game, tag + " failed save", overflows);
            game.H().Back();
            game.H().RealSeconds(0.6);
        }
        gc.Info()->FailShare();
        Check(game, tag + " failed share", overflows);
        game.H().Back();
        game.H().RealSeconds(0.6);
        CheckColourPanels(game, tag, overflows, [this](Game& g, const std::string& where, std::vector<std::string>& out) {
            Check(g, where, out);
        });
    }
    EXPECT_EQ(Joined(overflows), "");
}

}  // namespace
}  // namespace velnora::testing
