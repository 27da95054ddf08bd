#include "popups/popup_controller.h"

#include <utility>

#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"

namespace velnora {

void PopupController::Awake() { S_Singleton = Singleton::instance; }

void PopupController::OnEnable() {
    if (!S_Singleton) S_Singleton = Singleton::instance;
    if (S_Singleton) S_Singleton->Popups().Open(Kind());
    if (GO_Panel) GO_Panel->SetActive(true);
    closing_ = false;
    AnnounceTitle();
    // Entrance: a short spring from a little smaller, on unscaled time because time is frozen; under
    // reduced motion the window is simply there.
    GameObject& window = *Owner();
    if (auto* image = window.GetComponent<Image>()) image->color.a = 1;
    if (S_Singleton && S_Singleton->ReducedMotion()) {
        window.SetLocalScale({1, 1});
        CallbackOpenWindow();
        return;
    }
    window.SetLocalScale({0.86f, 0.86f});
    GetEngine()
        .Tweens()
        .Scale(window, {1, 1}, kEntranceSeconds)
        .SetEase(Ease::OutCirc)
        .SetUnscaled()
        .OnComplete([this] { CallbackOpenWindow(); });
}

void PopupController::OnDisable() {
    if (GO_Panel) GO_Panel->SetActive(false);
    if (S_Singleton) S_Singleton->Popups().Close(Kind());
}

bool PopupController::IsShown() const { return S_Singleton && S_Singleton->Popups().IsOpen(Kind()); }

void PopupController::OnDestroy() {
    afterClose_ = {};
    S_Singleton = nullptr;
    SC_Sounds = nullptr;
    GO_Panel = GO_Window = nullptr;
}

void PopupController::Update() {
    if (GetEngine().BackPressed() && BackKeyApplies() && !CloseInner()) OnClickClose();
}

void PopupController::OnClickClose() { StartClosing(); }

void PopupController::StartClosing(const std::function<void()>& afterClick) {
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (afterClick) afterClick();
    GameObject& window = *Owner();
    Engine& engine = GetEngine();
    // Starting again while closing restarts both tweens from where they are.
    engine.Tweens().KillTarget(&window);
    closing_ = true;
    // It shrinks away as it fades, or under reduced motion only fades.
    if (!S_Singleton || !S_Singleton->ReducedMotion())
        engine.Tweens().Scale(window, {0, 0}, kCloseSeconds).SetEase(Ease::InBack).SetUnscaled();
    if (auto* image = window.GetComponent<Image>()) {
        engine.Tweens().Fade(*image, 0, kCloseSeconds).SetUnscaled().OnComplete([this] { CallbackShowOff(); });
    } else {
        engine.Tweens().Value(window, kCloseSeconds, [](float) {}).SetUnscaled().OnComplete([this] { CallbackShowOff(); });
    }
}

void PopupController::CloseThen(std::function<void()> then) {
    if (then) afterClose_ = std::move(then);
    StartClosing();
}

void PopupController::CallbackShowOff() {
    closing_ = false;
    std::function<void()> then = std::exchange(afterClose_, {});
    GetEngine().GetTime().timeScale = 1;
    Owner()->SetActive(false);
    if (then) then();
}

// A reader hears which window opened: its title, as it shows it.
void PopupController::AnnounceTitle() {
    GameObject* title = Owner()->FindChild("Txt_Title");
    auto* text = title ? title->GetComponent<Text>() : nullptr;
    if (text && !text->text.empty()) GetEngine().Access().Announce(text->text);
}

}  // namespace velnora
