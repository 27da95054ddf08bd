#pragma once
#include <optional>
#include <string>
#include <vector>

#include "picture_tag/scene_tag.h"

namespace velnora {

class GameObject;
class InfoController;

// What the capture part needs of the editor it shows in the full-screen view. The editor implements it;
// the capture part never sees the editor's own types.
class CaptureEditor {
public:
    virtual ~CaptureEditor() = default;
    // The view is entered from the side menu, which closes.
    virtual void CloseSideMenu() = 0;
    // Hides the toolbar, the colour window and both menus for the view; ShowEditorWidgets brings back
    // what the tab in use shows.
    virtual void HideEditorWidgets() = 0;
    virtual void ShowEditorWidgets() = 0;
    // The advert banner and its place, hidden while the view is up.
    virtual void ShowBanner(bool shown) = 0;
    // The clothes menu is open and still: the doll then sits above it and slides down for the view.
    virtual bool ClothesMenuOpen() const = 0;
    // The doll's group: what slides, and what a doll picture shows (the background is outside it).
    virtual GameObject* DollGroup() const = 0;
    // The sticker groups inside the doll's group, left out of a doll picture unless chosen.
    virtual std::vector<const GameObject*> StickerGroups() const = 0;
    // The information popup a capture's outcome is told in; null where the scene has none.
    virtual InfoController* Info() const = 0;
    // What the pictures carry: the whole scene as a slot would hold it (its slot text), and the outfit
    // code, nothing when the doll wears what no code holds.
    virtual std::string SceneSlotText() const = 0;
    virtual SceneCompanions SceneCompanionTexts() const = 0;
    virtual std::optional<std::string> OutfitCode() const = 0;
};

}  // namespace velnora
