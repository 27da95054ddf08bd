#pragma once

namespace velnora {

class Engine;
class GameObject;
class SoundsController;

struct PopupSet {
    GameObject* info = nullptr;
    GameObject* setting = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* moreApps = nullptr;
};

// Builds the editor's popup windows, each with its backdrop, over everything else of the canvas.
PopupSet BuildEditorPopups(Engine& engine, GameObject& canvas, SoundsController* sounds);
// Builds the main menu's review prompt (inactive) and returns its window.
GameObject* BuildReviewPopup(Engine& engine, GameObject& root, SoundsController* sounds);

}  // namespace velnora
