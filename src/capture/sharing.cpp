/*
 * Runs a share from the button to the share sheet. OnClickShare sets bShare and opens the
 * full-screen view; ShareCoroutine then requests a screenshot, and the screenshot handler builds
 * the text and shares the picture.
 */
#include "capture/capture.h"
#include "capture/capture_editor.h"
#include "capture/screenshot_share.h"
#include "engine/game_object.h"
#include "localisation/languages.h"
#include "popups/info_controller.h"
#include "shell/singleton.h"

namespace velnora {

std::string ShareText(Market market, int iLanguage, const StoreSettings& store) {
    std::string sHashtag = "#Velnora";
    const std::string* sLink = &store.sShareDefault;
    // A language without a share key keeps the general hashtag and default link; for the others
    // iLanguage must be a valid index into both store lists.
    if (!Language(iLanguage).shareKey.empty()) {
        sHashtag = store.sHashtags[static_cast<std::size_t>(iLanguage)];
        sLink = &store.sShareLinks[static_cast<std::size_t>(iLanguage)];
    }
    // Google Play replaces only the link, so the language's hashtag stays; OneStore and AppStore
    // keep the link chosen above.
    if (market == Market::GooglePlay) sLink = &store.sShareGooglePlay;
    else if (market != Market::OneStore && market != Market::AppStore) return sHashtag;
    // A build without a link for this text shares the hashtag alone rather than a dangling break.
    return sLink->empty() ? sHashtag : sHashtag + "\n" + *sLink;
}

void Capture::OnClickShare() {
    bShare = true;
    OnClickFullScreen();
}

void Capture::ProcessShare() { OnClickShare(); }

Routine Capture::ShareCoroutine() {
    if (bShare) {
        co_await WaitSeconds(0.1);
        RequestShareScreenshot();
    }
    // TakeScreenshot only starts a routine that first waits a frame, so the button is active again
    // before the screen is read.
    if (GO_ButtonFullScreenCancel) GO_ButtonFullScreenCancel->SetActive(true);
}

void Capture::RequestShareScreenshot() {
    if (!SS_Share) return;
    // Drops a subscription still pending from an earlier request, so one screenshot is not shared
    // twice.
    if (iShareSubscription) SS_Share->UnsubscribeScreenshotTaken(iShareSubscription);
    iShareSubscription =
        SS_Share->SubscribeScreenshotTaken([this](const ImageRgb& texture) { OnScreenshotTakenDelegate(texture); });
    SS_Share->TakeScreenshot();
}

void Capture::OnScreenshotTakenDelegate(const ImageRgb&) {
    const Market market = S_Singleton ? S_Singleton->GetMarket() : Market::GooglePlay;
    const int iLanguage = S_Singleton ? S_Singleton->iLanguage : 0;
    const std::string sText = ShareText(market, iLanguage, S_Singleton ? S_Singleton->Store() : StoreSettings{});
    bShare = false;
    // Each request is served once; unsubscribing from inside the handler works because Take loops
    // over a copy.
    SS_Share->UnsubscribeScreenshotTaken(iShareSubscription);
    iShareSubscription = 0;
    // Only a share that could not be made is reported to the player; NotOffered ends silently.
    if (SS_Share->ShareScreenshot(sText, ScreenshotShare::kShareNative) != ScreenshotShare::Shared::NotMade) return;
    if (InfoController* info = editor_ ? editor_->Info() : nullptr) info->FailShare();
}

}  // namespace velnora
