#pragma once
#include <functional>

#include "engine/component.h"
#include "shell/popup_registry.h"

namespace velnora {

class GameObject;
class Singleton;
class SoundsController;

// What every modal popup shares: a window with its controller on it, a full-screen backdrop that
// takes the touches meant for the scene, an entry in Singleton's popup registry while the window shows,
// an entrance on unscaled time and the closing scale and fade of 0.4 s, after which the window is
// hidden and time runs again.
class PopupController : public Behaviour {
public:
    Singleton* S_Singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    GameObject* GO_Panel = nullptr;
    GameObject* GO_Window = nullptr;

    static constexpr float kCloseSeconds = 0.4f;
    static constexpr float kEntranceSeconds = 0.22f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    virtual void OnClickClose();
    // End of the window's entrance.
    virtual void CallbackOpenWindow() {}
    virtual void CallbackShowOff();

protected:
    // The popup this controller's window is, as the registry knows it.
    virtual Popup Kind() const = 0;
    bool IsShown() const;
    // Whether this popup's back-key handler acts in this frame.
    virtual bool BackKeyApplies() const { return IsShown(); }
    // Closes what is open inside the window (a list), which the back key closes before the window;
    // false when nothing was.
    virtual bool CloseInner() { return false; }
    // Plays the click, runs `afterClick` (the settings popup writes the store there), and starts the
    // closing animation.
    void StartClosing(const std::function<void()>& afterClick = {});
    // Starts closing for an answer: `then` runs once the closing has ended, the window is hidden and
    // time runs again; not when the scene is left first. The answer stands: closing again meanwhile
    // does not take it back.
    void CloseThen(std::function<void()> then);
    bool closing_ = false;

private:
    void AnnounceTitle();
    std::function<void()> afterClose_;
};

}  // namespace velnora
