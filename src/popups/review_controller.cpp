#include "popups/review_controller.h"

#include "shell/singleton.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/text.h"

namespace velnora {

void ReviewController::Start() {
    S_Singleton = Singleton::instance;
    InitLanguage();
}

void ReviewController::InitLanguage() {
    if (Txt_ReviewText && S_Singleton)
        Txt_ReviewText->text = S_Singleton->Text(
            "Thank you for playing 'Velnora'.\n\nPlease leave a review! It'll help us improve Velnora and develop other "
            "games that are even better.");
}

void ReviewController::OnClickReview() {
    CloseThen([this] { Review(); });
}

void ReviewController::OnDestroy() {
    PopupController::OnDestroy();
    Txt_ReviewText = nullptr;
}

void ReviewController::Review() {
    // The game's store page by market, from the store settings. A build without a page (the ONE store
    // build's is empty by default) only closes the prompt.
    if (!S_Singleton) return;
    const Market market = S_Singleton->GetMarket();
    if (!IsStoreBuild(market)) return;
    const std::string& sPage = S_Singleton->Store().sReviewPages[static_cast<std::size_t>(market)];
    if (!sPage.empty()) S_Singleton->OpenAddress(sPage);
}

}  // namespace velnora
