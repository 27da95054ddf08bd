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
    GameObject* outfitCode = nullptr;
};

// Builds the editor's popup windows, each with its backdrop, over everything else of the canvas.
PopupSet BuildEditorPopups(Engine& engine, GameObject& canvas, SoundsController* sounds);
// Builds the main menu's review prompt (inactive) and returns its window.
GameObject* BuildReviewPopup(Engine& engine, GameObject& root, SoundsController* sounds);

// Marks the rose band at the top of a window picture (pictureHeight and bandHeight in the picture's
// units) with an empty child "Header": the window's title lies in it, and nothing else.
GameObject* AddHeaderBand(GameObject* window, float pictureHeight, float bandHeight);

}  // namespace velnora
