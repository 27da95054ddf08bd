/*
 * Takes a screenshot in a routine, keeps it in `last_` and passes it to the subscribers.
 * ShareScreenshot later encodes that kept picture to a file and offers it through the plugin or
 * the platform's share sheet, so a screenshot has to come first.
 */
#include "capture/screenshot_share.h"

#include "base/log.h"
#include "capture/permission_check.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/media/jpeg_encoder.h"

namespace velnora {

int ScreenshotShare::SubscribeScreenshotTaken(Handler handler) {
    // Ids start at 1, which leaves 0 free for callers to mean no subscription.
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void ScreenshotShare::UnsubscribeScreenshotTaken(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void ScreenshotShare::TakeScreenshot() { StartRoutine(Take()); }

Routine ScreenshotShare::Take() {
    // Wait for the next step's drawing, so objects shown by whoever asked are hidden in time.
    co_await NextFrame();
    // Only objects that were active are noted, so one already hidden by someone else is not
    // switched on afterwards.
    std::vector<GameObject*> hidden;
    for (GameObject* o : GO_HideWhileTaking)
        if (o && o->ActiveSelf()) {
            o->SetActive(false);
            hidden.push_back(o);
        }
    // The frame has to be drawn without the hidden objects before the screen is read.
    co_await EndOfFrame();
    const Platform& platform = GetEngine().GetPlatform();
    last_ = platform.renderer ? platform.renderer->ReadScreen() : ImageRgb{};
    for (GameObject* o : hidden) o->SetActive(true);
    // Because the loop runs over a copy, a handler removed by an earlier one is still called this
    // time.
    const auto handlers = handlers_;  // a handler may unsubscribe itself
    for (const auto& [id, handler] : handlers) handler(last_);
}

ScreenshotShare::Shared ScreenshotShare::ShareScreenshot(const std::string& sText, int iShareType) {
    if (iShareType != kShareNative) return Shared::NotOffered;
    const Platform& platform = GetEngine().GetPlatform();
    if (last_.width <= 0 || last_.height <= 0 || !platform.files) return Shared::NotMade;
    const std::string sPath = ScreenshotPath();
    // The rename of an atomic write replaces the previous share's file; a failed one leaves it whole.
    if (!platform.files->WriteFileAtomic(sPath, EncodeJpeg(last_))) {
        LogWarning("sharing: the screenshot file could not be written");
        return Shared::NotMade;
    }
    // SendShare returns nothing, so with a plugin the share counts as offered as soon as it is
    // handed over.
    if (PC_Android && PC_Android->AndroidCall) {
        PC_Android->SendShare(sPath, sText);
        return Shared::Offered;
    }
    return platform.share && platform.share->ShareImage(sPath, sText) ? Shared::Offered : Shared::NotOffered;
}

std::string ScreenshotShare::ScreenshotPath() const {
    const IFileSystem* files = GetEngine().GetPlatform().files;
    return (files ? files->DataDir() : std::string()) + "/" + kFileName;
}

void ScreenshotShare::OnDestroy() {
    handlers_.clear();
    GO_HideWhileTaking.clear();
    PC_Android = nullptr;
}

}  // namespace velnora
