#include "popups/review_controller.h"

#include "app/singleton.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/text.h"

namespace velnora {

bool ReviewController::IsShown() const { return S_Singleton && S_Singleton->bShowReviewPopup; }
void ReviewController::SetShown(bool shown) {
    if (S_Singleton) S_Singleton->SetShowReviewPopup(shown);
}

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
    bReview = true;
    StartClosing();
}

void ReviewController::OnDisable() {
    PopupController::OnDisable();
    if (Owner()->IsDestroyed()) return;  // the menu is being left: nothing is pending any more
    if (bReview) Review();
    bReview = false;
}

void ReviewController::OnDestroy() {
    PopupController::OnDestroy();
    Txt_ReviewText = nullptr;
}

void ReviewController::Review() {
    const int market = S_Singleton ? S_Singleton->iMarket : 0;
    if (market < 0 || market > 2 || !*sStorePages[market]) return;
    if (auto* system = GetEngine().GetPlatform().system) system->OpenUrl(sStorePages[market]);
}

}  // namespace velnora
