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

const Page kPages[TutorialController::kPageCount - 1] = {
    {"[ Categories and Items ]", "Scroll left and right to view more categories.", {"Scroll up and down to view more items."}},
    {"[ Animation Images ]", "Item buttons with colored marks on their top left corner represent animated items.", {"Tap these marked item buttons to view the animation effects."}},
    {"[ Changing Colors ]", "Select a category within categories such as Eyebrows, Eyes, Mouth, Facial Features and Makeup, and Coats to activate the color button and change the Skin Color.", {"Select a category within categories such as Front Hair, Backside Hair and Hair Extensions to activate the color button and change the Hair Color."}},
    {"[ Drag & Drop ]", "Drag and drop clothes and items according to your taste.", {"However, you cannot drag and drop items in the following categories.\n\n※ Facial Expressions, Facial Features and Makeup, Front Hair, Backside Hair, Necklaces, and Earrings"}},
    {"[ Delete ]", "To remove clothes and items, drag and drop them in the trash can area.", {"Objects that cannot be dragged and dropped or several items in the same category can be deleted all at once by : \n\n", "1) Tapping a category button, and then\n2) Tapping the trash can button on the toolbar on the left."}},
    {"[ Side Menu : Reversing / Layers ]", "Tap the 'Reverse' button and then tap an item button to flip an item horizontally.", {"Selecting a category among the Tops, Necklaces, and Shoes categories activates the Layer button.\n", "E.g. This allows you to arrange the layer of shoes your character is wearing to fall on top of or below the layer of their pants."}},
    {"[ Undo / Redo ]", "Tap the 'Undo' button to reapply an item you've selected before. This will also restore the reversed / unreversed status and positioning of the item.", {"Tap the 'Redo' button to select the last item you selected. This will also restore the reversed / unreversed status and positioning of the item.\n\n", "※ 'Undo' and 'Redo' buttons do not work for Backgrounds and Other items."}},
    {"[ Placing Multiple Items ]", "You can place a multiple of any items in the Misc., Wings, Pets, Speech Bubbles, and Text categories.", {"How much you tap an item button is equivalent to the number of items that appear.\nOnce the items appear, drag and drop them to the desired area."}},
    {"[ Speech Bubble ]", "Tap the middle of the speech bubble to insert text.", {"Tap and drag the speech bubble to move it."}},
    {"[ Save / Load ]", "Items cannot be dragged and dropped in this mode. Tap the page number to navigate to your desired page.", {"Save it in the selected slot on the bottom to view your character's makeover.\n\nHowever, the items that have been dragged and dropped will appear in their default positions."}},
};

// The last page names where pictures and movies are stored, which depends on the build and device.
Page LastPage(Market market, int androidSdk) {
    Page page{"[ Saving Screenshots / Videos ]",
              "Go to 'Menu' → 'Full Screen' to activate the 'Save Screenshot' and 'Save Video' buttons at the bottom of the screen.",
              {}};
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
    androidApiLevel = nullptr;
}

void TutorialController::OnClickNext() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (iPage < kPageCount) ShowPage(iPage + 1);
}

void TutorialController::OnClickPrev() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (iPage > 1) ShowPage(iPage - 1);
}

void TutorialController::ShowPage(int n) {
    if (n < 1 || n > kPageCount) return;
    iPage = n;
    if (!S_Singleton) S_Singleton = Singleton::instance;
    const Page page = n == kPageCount ? LastPage(S_Singleton ? S_Singleton->GetMarket() : Market::GooglePlay, androidApiLevel ? androidApiLevel() : 0)
                                      : kPages[n - 1];
    if (Img_Capture) {
        Img_Capture->sprite = GetEngine().GetResources().LoadSpriteAlone("Tutorial/T" + std::to_string(n));
        Img_Capture->Owner()->SetActive(Img_Capture->sprite != nullptr);
    }
    if (GO_2 && (n == 1 || n == 3 || n == 10)) GO_2->SetActive(true);
    if (GO_2 && (n == 2 || n == 11)) GO_2->SetActive(false);
    if (Txt_Page) Txt_Page->text = std::to_string(n) + " / " + std::to_string(kPageCount);
    auto text = [this](const char* english) { return S_Singleton ? S_Singleton->Text(english) : std::string(english); };
    if (Txt_Title) Txt_Title->text = text(page.title);
    if (Txt_Tutorial1) Txt_Tutorial1->text = text(page.text1);
    if (Txt_Tutorial2) {
        std::string joined;
        for (const char* piece : page.text2) joined += text(piece);
        Txt_Tutorial2->text = joined;
    }
}

}  // namespace velnora
