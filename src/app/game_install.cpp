#include "app/game_install.h"

#include "shell/singleton.h"
#include "catalogue/categories.h"
#include "editor/game_scene.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

namespace {

// What the editor scene decodes while the loading bar runs: the catalogues, the UI sheet, the icons of the
// first panel and, alone, the pictures the doll wears in the first frame (as a reset leaves her, on the
// first background). Other pictures are decoded when they are first shown.
SceneDefinition GameDefinition(Engine& engine) {
    SceneDefinition game;
    game.preload = {"Data/Body", "Music/Game"};
    for (int c = 0; c < kCategoryCount; ++c) game.preload.push_back(std::string("Data/Data") + CategoryLetter(c));
    for (const std::string& p : engine.GetResources().PathsWithPrefix("Icons/A/")) game.preload.push_back(p);
    game.preloadAlone = {"Images/Body/Body_Skin", "Images/Body/Body_Line", "Images/A/A0000", "Images/B/B0000",
                         "Images/C/C0000",        "Images/E/E0000O",       "Images/X/X0000"};
    return game;
}

// The start-up scene: sets the application up as the intro does (the application-wide object and
// its settings), then opens the scene it was asked for.
class StartAt : public Behaviour {
public:
    std::string scene;
    void Start() override { GetEngine().LoadScene(scene); }
};

std::string gFirstScene = "01.Intro";

}  // namespace

void InstallGame(Engine& engine, const GameSettings& settings) {
    Engine* e = &engine;
    const int market = settings.iMarket;
    engine.RegisterScene("01.Intro", {{"Music/Main"}, [e, market](GameObject& root) {
                                          BuildIntroScene(*e, root);
                                          if (Singleton::instance) Singleton::instance->iMarket = market;
                                      }});
    engine.RegisterScene("02.Main", {{"Music/Main"}, [e](GameObject& root) { BuildMainScene(*e, root); }});
    engine.RegisterScene("03.Loading", {{}, [e](GameObject& root) { BuildLoadingScene(*e, root); }});
    SceneDefinition game = GameDefinition(engine);
    game.build = [e](GameObject& root) { BuildGameScene(*e, root); };
    engine.RegisterScene("04.Game", std::move(game));
    engine.RegisterScene("00.Start", {{}, [market](GameObject& root) {
                                          GameObject* singleton = root.AddChild("Singleton");
                                          singleton->AddComponent<AudioSource>()->loop = true;
                                          singleton->AddComponent<Singleton>()->iMarket = market;
                                          root.AddChild("StartAt")->AddComponent<StartAt>()->scene = gFirstScene;
                                      }});
    RegisterStickerTemplates(engine);
}

void StartGame(Engine& engine, const std::string& firstScene) {
    if (firstScene == "01.Intro") {
        engine.LoadScene("01.Intro");
        return;
    }
    gFirstScene = firstScene;
    engine.LoadScene("00.Start");
}

}  // namespace velnora
