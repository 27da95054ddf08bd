#pragma once
#include <functional>

#include "popups/popup_controller.h"

namespace velnora {

class Image;
class Text;

// The eleven-page guide to the editor: a picture, a title, two texts and a page counter per page,
// turned with Next and Previous.
class TutorialController : public PopupController {
public:
    static constexpr int kPageCount = 11;

    Image* Img_Capture = nullptr;
    GameObject* GO_2 = nullptr;
    Text* Txt_Title = nullptr;
    Text* Txt_Page = nullptr;
    Text* Txt_Tutorial1 = nullptr;
    Text* Txt_Tutorial2 = nullptr;
    int iPage = 1;
    bool bFirst = true;
    // The device's API level for the last page (0 until reported); set by the scene's wiring.
    std::function<int()> androidApiLevel;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnClickNext();
    void OnClickPrev();
    // Fills the popup with page n (1 to 11).
    void ShowPage(int n);

protected:
    Popup Kind() const override { return Popup::Tutorial; }
};

}  // namespace velnora
