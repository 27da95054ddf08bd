#pragma once
#include <string>

namespace velnora {

class Engine;

struct GameSettings {
    int iMarket = 0;  // the store build
};

// Registers the game's four scenes and its templates, and a start-up scene that sets the
// application up as the intro does and then opens `firstScene` ("01.Intro" normally).
void InstallGame(Engine& engine, const GameSettings& settings);
void StartGame(Engine& engine, const std::string& firstScene = "01.Intro");

// Scene builders.
void BuildIntroScene(Engine& engine, class GameObject& root);
void BuildMainScene(Engine& engine, class GameObject& root);
void BuildLoadingScene(Engine& engine, class GameObject& root);

}  // namespace velnora
