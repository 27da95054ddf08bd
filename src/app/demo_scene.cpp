/*
 * Registers one scene whose builder lays out a stretched background and a card holding a title and
 * a button. The builder and the button's handler keep a reference to the engine, so the engine
 * must outlive both.
 */
#include "app/demo_scene.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"

namespace velnora {

void InstallDemo(Engine& engine) {
    engine.RegisterScene(kDemoScene, {{}, [&engine](GameObject& root) {
        GameObject* background = root.AddChild("Background");
        background->SetStretch(true);
        background->AddComponent<Image>()->color = {0.98f, 0.91f, 0.93f, 1};
        GameObject* card = root.AddChild("Card");
        card->SetSize({560, 700});
        card->AddComponent<Image>()->color = {1, 1, 1, 1};
        GameObject* title = card->AddChild("Title");
        title->SetLocalPosition(0, 250);
        title->SetSize({500, 80});
        auto* text = title->AddComponent<Text>();
        text->text = "Velnora";
        text->fontSize = 64;
        text->color = {0.55f, 0.25f, 0.4f, 1};
        GameObject* button = card->AddChild("ButtonPlay");
        button->SetLocalPosition(0, -220);
        button->SetSize({320, 110});
        button->AddComponent<Image>()->color = {0.95f, 0.55f, 0.65f, 1};
        // The card is looked up by name at each press rather than held as a pointer, so a press
        // that finds no card does nothing.
        button->AddComponent<Button>()->AddOnClick([&engine] {
            if (GameObject* c = engine.Find("Card")) engine.Tweens().Scale(*c, {0.9f, 0.9f}, 0.2f).SetEase(Ease::OutCirc);
        });
    }});
}

}  // namespace velnora
