#pragma once

namespace velnora {

class Engine;
class GameController;
class GameObject;

// Builds the editor scene "04.Game": the doll and its scene, the toolbar, the category strip and item
// panels, the colour window, the side menu, the trash area and the popup windows.
void BuildGameScene(Engine& engine, GameObject& root);

// Parts of the layout, each in its own file.
void BuildDoll(Engine& engine, GameController& gc, GameObject* gameObjects);
void BuildToolbar(Engine& engine, GameController& gc, GameObject* canvas);
void BuildCategoryMenu(Engine& engine, GameController& gc, GameObject* canvas);
void BuildColourWindow(Engine& engine, GameController& gc, GameObject* canvas);
void BuildSideMenu(Engine& engine, GameController& gc, GameObject* canvas);
void BuildItemColourPanel(Engine& engine, GameController& gc, GameObject* canvas);
void BuildPieceTools(Engine& engine, GameController& gc, GameObject* canvas);
void RegisterStickerTemplates(Engine& engine);
void DressAsAuthored(Engine& engine, GameController& gc);

}  // namespace velnora
