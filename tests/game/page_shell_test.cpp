// The game in a web page: no Exit or Review on the menu, pictures told as downloaded, a copy told once
// the browser's clipboard has answered, the page's link to an outfit, pictures opened from the page's
// file chooser (with the QR code the browser read), the address's outfit code worn when the editor
// opens, and a save told to the page.
#include "engine/png.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "popups/info_controller.h"
#include "storage/outfit_code_editor.h"
#include "storage/outfit_members.h"

namespace velnora::testing {
namespace {

constexpr int kPage = 1;  // a Game's fourth argument: in a web page

std::string Status(Game& game) { return game.Find("Txt_Status")->GetComponent<Text>()->text; }

SaveData Outfit(const GameController& gc) {
    SaveData d;
    GatherOutfit(Face(gc), d);
    return d;
}

void Wear(GameController& gc, int c, int i) {
    gc.iCurrentCategory = c;
    gc.GetWardrobe().ApplyClothes(gc.GetDoll().Worn(c), i);
}

// A code of an outfit the fresh doll does not wear.
std::string DressedCode() {
    Game game;
    GameController& gc = game.Editor();
    Wear(gc, kTops, 4);
    Wear(gc, kShoes, 2);
    return OutfitCodeOf(Face(gc)).value_or("");
}

void OpenCodeWindow(Game& game, GameController& gc) {
    gc.OnClickMenu();
    game.Tap("ButtonOutfitCode");
    game.H().Frames(1);
}

TEST(PageShellTest, AMenuInAPageShowsNeitherExitNorReviewAndBackLeavesIt) {
    for (const bool inPage : {false, true}) {
        SCOPED_TRACE(inPage ? "in a page" : "an app");
        Game game(nullptr, "en", 0, inPage);
        game.Start("02.Main");
        EXPECT_TRUE(game.Shown("ButtonPlay"));
        EXPECT_EQ(game.Shown("GO_ButtonExit"), !inPage);
        EXPECT_EQ(game.Shown("GO_ButtonReview"), !inPage);
        game.H().Back();
        game.H().Frames(1);
        EXPECT_TRUE(game.H().Backend().system.QuitRequested());
    }
}

// The browser puts downloads where the game cannot name: no folder is told.
TEST(PageShellTest, APagesPicturesAreToldAsDownloaded) {
    struct Case {
        bool doll;
        const char* message;
    } cases[] = {{false, "The screenshot image has been downloaded."}, {true, "The doll picture has been downloaded."}};
    for (const Case& c : cases) {
        Game game(nullptr, "en", 0, kPage);
        GameController& gc = game.Editor();
        gc.CP_Capture->SetDollPictureThread(false);
        gc.CP_Capture->OnClickFullScreen();
        game.H().Frames(1);
        c.doll ? gc.CP_Capture->ProcessDollPicture() : gc.CP_Capture->ProcessPicture();
        game.H().Seconds(1.5);
        EXPECT_EQ(game.H().Backend().gallery.saved.size(), 1u) << c.message;
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.message);
    }
}

// The browser's clipboard answers later: nothing is said (or heard) until it has, then what it said.
TEST(PageShellTest, ACopyIsToldOnlyOnceTheClipboardHasAnswered) {
    Game game(nullptr, "en", 0, kPage);
    GameController& gc = game.Editor();
    FakeClipboard& clipboard = game.H().Backend().clipboard;
    clipboard.readable = false;
    clipboard.later = ClipboardAnswer::Waiting;
    OpenCodeWindow(game, gc);
    const std::string code = OutfitCodeOf(Face(gc)).value_or("");
    struct Case {
        const char* button;
        std::string text;
        ClipboardAnswer answer;
        const char* told;
        const char* sound;
    } cases[] = {
        {"GO_ButtonCopy", code, ClipboardAnswer::Copied, "Code copied.", "Click"},
        {"GO_ButtonCopy", code, ClipboardAnswer::Refused, "The code could not be copied.", "Warning"},
        {"GO_ButtonLink", "https://play.test/?code=" + code, ClipboardAnswer::Copied, "Link copied.", "Click"},
        {"GO_ButtonLink", "https://play.test/?code=" + code, ClipboardAnswer::Refused, "The link could not be copied.",
         "Warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        clipboard.later = ClipboardAnswer::Waiting;
        const std::size_t mark = game.Mark();
        game.Tap(c.button);
        game.H().RealSeconds(0.5);
        EXPECT_EQ(clipboard.copied.back(), c.text);
        EXPECT_EQ(Status(game), "");
        EXPECT_TRUE(game.SoundsSince(mark).empty());
        clipboard.later = c.answer;
        game.H().Frames(1);
        EXPECT_EQ(Status(game), c.told);
        EXPECT_EQ(game.SoundsSince(mark), std::vector<std::string>{c.sound});
    }
}

TEST(PageShellTest, APagesCodeWindowOpensAPictureWhereAnAppPastes) {
    for (const bool inPage : {false, true}) {
        SCOPED_TRACE(inPage ? "in a page" : "an app");
        Game game(nullptr, "en", 0, inPage);
        GameController& gc = game.Editor();
        game.H().Backend().clipboard.readable = !inPage;
        OpenCodeWindow(game, gc);
        EXPECT_EQ(game.Shown("GO_ButtonPaste"), !inPage);
        EXPECT_EQ(game.Shown("GO_ButtonOpenPicture"), inPage);
        EXPECT_EQ(game.Shown("GO_ButtonLink"), inPage);
        EXPECT_EQ(game.Find("GO_ButtonCopy")->LocalPosition().x, inPage ? -130 : 0);
        EXPECT_EQ(game.Find("GO_ButtonWear")->LocalPosition().x, 130);
        if (!inPage) continue;
        // The window makes way for the picture, which is worn on the editor.
        game.Tap("GO_ButtonOpenPicture");
        game.H().RealSeconds(0.6);
        EXPECT_EQ(game.H().Backend().page.choosers, 1);
        EXPECT_FALSE(game.Shown("GO_WindowOutfitCode"));
    }
}

// The address's code waits for the first start's tutorial, is checked as a typed code, and is taken once.
TEST(PageShellTest, TheAddresssCodeIsWornWhenTheEditorIsFree) {
    const std::string code = DressedCode();
    struct Case {
        std::string linkCode;
        bool worn;
        const char* told;
    } cases[] = {
        {code, true, "The outfit of the link is on the doll now."},
        {code.substr(0, code.size() - 1) + (code.back() == 'A' ? "B" : "A"), false,
         "This is not an outfit code, or a character is wrong."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        Game game(nullptr, "en", 0, kPage);
        game.H().Backend().page.linkCode = c.linkCode;
        game.Start("04.Game");
        ASSERT_TRUE(game.Shown("GO_WindowTutorial"));
        GameController& gc = *game.Find("GameController")->GetComponent<GameController>();
        game.H().Frames(3);
        EXPECT_NE(OutfitCodeOf(Face(gc)).value_or(""), code);  // not under the tutorial
        EXPECT_FALSE(game.Shown("GO_WindowInfo"));
        const SaveData plain = Outfit(gc);
        game.Tap("ButtonClose");
        game.H().RealSeconds(0.6);
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.told);
        EXPECT_EQ(OutfitCodeOf(Face(gc)).value_or("") == code, c.worn);
        if (!c.worn) {
            EXPECT_EQ(Outfit(gc), plain);
        }
        EXPECT_TRUE(game.H().Backend().page.linkCode.empty());
    }
}

// A browser reads a picture's QR code before the game sees the file; one without a reader says so.
TEST(PageShellTest, APictureIsWornByTheQrCodeTheBrowserRead) {
    const std::string code = DressedCode();
    const Bytes plain = EncodePng(ImageRgba{4, 4, std::vector<std::uint8_t>(64, 255)});
    struct Case {
        std::optional<std::string> qr;
        bool unreadable;
        const char* told;
    } cases[] = {
        {code, false, "The outfit in the picture is on the doll now."},
        {std::nullopt, false, "This picture carries no outfit."},
        {std::nullopt, true, "This browser cannot read the QR code of a picture."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        Game game(nullptr, "en", 0, kPage);
        GameController& gc = game.Editor();
        game.H().Backend().opened.Give({"picture.png", plain, c.qr, c.unreadable});
        game.H().Frames(2);
        EXPECT_EQ(gc.Info()->Txt_Info->text, c.told);
        EXPECT_EQ(OutfitCodeOf(Face(gc)).value_or("") == code, c.qr.has_value());
    }
}

TEST(PageShellTest, ASaveInAPageIsToldToThePage) {
    Game game(nullptr, "en", 0, kPage);
    GameController& gc = game.Editor();
    game.OpenSaveLoad(gc);
    game.Tap("Slot_1");
    game.Tap("ButtonSave");
    EXPECT_EQ(game.H().Backend().page.saves, 1);
}

}  // namespace
}  // namespace velnora::testing
