#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "platform/types.h"

namespace velnora {

class GameObject;
class PermissionCheck;

// Takes a screenshot of the drawn frame and offers it for sharing with a text: on an Android
// device through the game's plugin, elsewhere through the platform's share sheet. Every share
// writes the same file in the data folder, so a second share replaces the first.
class ScreenshotShare : public Behaviour {
public:
    static constexpr const char* kFileName = "ShareScreenshot.jpg";
    static constexpr int kShareNative = 0;
    using Handler = std::function<void(const ImageRgb& texture)>;

    PermissionCheck* PC_Android = nullptr;
    // Kept out of the screenshot: hidden for the frame it is taken in.
    std::vector<GameObject*> GO_HideWhileTaking;

    int SubscribeScreenshotTaken(Handler handler);
    void UnsubscribeScreenshotTaken(int id);
    // Takes the screenshot at the end of the next frame and raises the screenshot-taken event.
    void TakeScreenshot();
    // What became of a share: offered; not made (no screenshot, or its file could not be written, a full
    // disk say), and nothing handed on; or made, and the sheet offered nothing.
    enum class Shared { Offered, NotMade, NotOffered };
    // Writes the last screenshot to ScreenshotPath() and opens the share sheet.
    Shared ShareScreenshot(const std::string& sText, int iShareType = kShareNative);
    std::string ScreenshotPath() const;

    void OnDestroy() override;

private:
    Routine Take();
    ImageRgb last_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace velnora
