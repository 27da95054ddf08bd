#pragma once
#include "capture/capture_editor.h"

namespace velnora {

class GameController;

// The editor as the capture part sees it: the widgets the full-screen view hides and brings back, the
// banner, the doll's group and its sticker groups, and the information popup.
class CaptureLink final : public CaptureEditor {
public:
    explicit CaptureLink(GameController& gc) : gc_(gc) {}

    void CloseSideMenu() override;
    void HideEditorWidgets() override;
    void ShowEditorWidgets() override;
    void ShowBanner(bool shown) override;
    bool ClothesMenuOpen() const override;
    GameObject* DollGroup() const override;
    std::vector<const GameObject*> StickerGroups() const override;
    InfoController* Info() const override;
    std::string SceneSlotText() const override;
    SceneCompanions SceneCompanionTexts() const override;
    std::optional<std::string> OutfitCode() const override;

private:
    GameController& gc_;
};

}  // namespace velnora
