/*
 * Shows an illustrated guide one page at a time. Start draws page 1, and Next and Previous move
 * iPage by one; each of them goes through ShowPage, which fills the picture, texts and counter
 * together. The first ten pages come from a fixed table, while the last is put together on each
 * showing because its wording depends on the build and the device. The texts are translated as
 * they are shown, so redrawing a page is enough to change its language.
 */
#include "popups/tutorial_controller.h"

#include <vector>

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "platform/device_plugin.h"

namespace velnora {

namespace {

struct Page {
    const char* title;
    const char* text1;
    std::vector<const char*> text2;  // pieces shown one after the other
};

// Page n is at index n - 1, and the last page comes from LastPage, so the table is one shorter
// than kPageCount. The strings double as the keys handed to Singleton's Text, piece by piece, so
// both the wording and the way text2 is split must agree with the translations.
const Page kPages[TutorialController::kPageCount - 1] = {
    {"[ Categories and Items ]", "Swipe the tab strip left and right to see more categories.", {"Swipe the item list left and right to see more items."}},
    {"[ Animation Images ]", "Item buttons with a colored mark in their top right corner are animated items.", {"Tap a marked button to see its animation."}},
    {"[ Changing Colors ]", "Choose a category such as Eyebrows, Eyes, Mouth, Facial Features and Makeup, or Coats to turn on the color button and change the skin color.", {"Choose a category such as Front Hair, Backside Hair or Hair Extensions to turn on the color button and change the hair color."}},
    {"[ Drag & Drop ]", "Drag clothes and items to wherever you like.", {"Items of these categories stay where they are, though.\n\n※ Facial Expressions, Facial Features and Makeup, Front Hair, Backside Hair, Necklaces, and Earrings"}},
    {"[ Delete ]", "To take off clothes or remove items, drag them onto the trash area and let go there.", {"Items that cannot be dragged, or all the items of one category, can be removed at once:\n\n", "1) Tap the category's button, then\n2) Tap the trash button on the toolbar on the right."}},
    {"[ Side Menu : Reversing / Layers ]", "Tap 'Reverse', then an item button, to wear the item flipped left to right.", {"Choosing Tops, Necklaces or Shoes turns on the Layer button.\n", "For example, it puts the shoes over or under the pants."}},
    {"[ Undo / Redo ]", "Tap 'Undo' to go back to the item worn before, flipped and placed as it was.", {"Tap 'Redo' to wear the last item again, flipped and placed as it was.\n\n", "※ 'Undo' and 'Redo' do not work for backgrounds and the other items."}},
    {"[ Placing Multiple Items ]", "Items of the Misc., Wings, Pets, Speech Bubbles and Text categories can be placed as often as you like.", {"Each tap on an item button places one more.\nThen drag each one to where you want it."}},
    {"[ Speech Bubble ]", "Tap the middle of a speech bubble to type in it.", {"Drag a speech bubble to move it."}},
    {"[ Save / Load ]", "Items cannot be dragged while this window is open. Tap the page number to go to another page.", {"Save into the slot chosen below to keep your character's look there.\n\nThe small preview shows dragged items at their usual places."}},
};

// The last page names where pictures and movies are stored, which depends on the build and device.
Page LastPage(Market market, int androidSdk) {
    Page page{"[ Saving Screenshots / Videos ]",
              "'Menu' → 'Full Screen': the buttons at the bottom save a screenshot, a video or the doll alone without a background; 'Stickers' chooses whether her stickers come too. 'Menu' → 'Share' sends the scene to an app.",
              {}};
    // The App Store is settled first, so androidSdk matters only to the other builds, where
    // StoresThroughPlugin decides between the two folder texts.
    if (market == Market::AppStore)
        page.text2 = {"Screenshots are saved as JPG files, and videos are saved as GIF files in the Velnora album.\n\n"};
    else if (!StoresThroughPlugin(androidSdk))
        page.text2 = {"Screenshots are saved as JPG files, and videos are saved as GIF files in the following folder.\n\n",
                      "1. Save Screenshot : Velnora/Pictures\n2. Save Video : Velnora/Movies"};
    else
        page.text2 = {"Screenshots are saved as JPG files, and videos are saved as GIF files in the following folder.\n\nPictures"};
    return page;
}

}  // namespace

// Nothing is drawn here until Start has cleared bFirst. Later openings redraw iPage, so the guide
// resumes at the page where it was left.
void TutorialController::OnEnable() {
    PopupController::OnEnable();
    if (!bFirst) ShowPage(iPage);  // a language changed since the last opening shows now
}

void TutorialController::Start() {
    S_Singleton = Singleton::instance;
    bFirst = false;
    ShowPage(1);
}

void TutorialController::OnDestroy() {
    PopupController::OnDestroy();
    Img_Capture = nullptr;
    GO_2 = nullptr;
    Txt_Title = Txt_Page = Txt_Tutorial1 = Txt_Tutorial2 = nullptr;
    // Emptied as well: ShowPage tests it before calling and takes the level as 0 without it.
    androidApiLevel = nullptr;
}

void TutorialController::OnClickNext() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    // On the last page the click still sounds but the page stays; it does not wrap round to the
    // first.
    if (iPage < kPageCount) ShowPage(iPage + 1);
}

void TutorialController::OnClickPrev() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (iPage > 1) ShowPage(iPage - 1);
}

void TutorialController::ShowPage(int n) {
    // A number out of range leaves the shown page and iPage as they were, and keeps the kPages
    // index below within 0 to 9.
    if (n < 1 || n > kPageCount) return;
    iPage = n;
    if (!S_Singleton) S_Singleton = Singleton::instance;
    // Page 3 reads kPages[2]; page 11 is built by LastPage. Without Singleton the market counts as
    // GooglePlay.
    const Page page = n == kPageCount ? LastPage(S_Singleton ? S_Singleton->GetMarket() : Market::GooglePlay, androidApiLevel ? androidApiLevel() : 0)
                                      : kPages[n - 1];
    if (Img_Capture) {
        Img_Capture->sprite = GetEngine().GetResources().LoadSpriteAlone("Tutorial/T" + std::to_string(n));
        // A page whose picture cannot be loaded hides the image's object; the next page that has
        // one shows it again.
        Img_Capture->Owner()->SetActive(Img_Capture->sprite != nullptr);
    }
    // GO_2 is hidden on pages 2 and 11 and shown on 1, 3 and 10. Pages 4 to 9 keep whatever state
    // they find, so they rely on being reached in steps of one: 3 or 10 has then already shown it.
    if (GO_2 && (n == 1 || n == 3 || n == 10)) GO_2->SetActive(true);
    if (GO_2 && (n == 2 || n == 11)) GO_2->SetActive(false);
    if (Txt_Page) Txt_Page->text = std::to_string(n) + " / " + std::to_string(kPageCount);
    auto text = [this](const char* english) { return S_Singleton ? S_Singleton->Text(english) : std::string(english); };
    if (Txt_Title) Txt_Title->text = text(page.title);
    if (Txt_Tutorial1) Txt_Tutorial1->text = text(page.text1);
    if (Txt_Tutorial2) {
        std::string joined;
        // Each piece is looked up by itself before joining, and nothing is put between them, so
        // line breaks must be part of the pieces.
        for (const char* piece : page.text2) joined += text(piece);
        Txt_Tutorial2->text = joined;
    }
}

}  // namespace velnora
