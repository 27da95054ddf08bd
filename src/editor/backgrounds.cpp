#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "editor/selection.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"

namespace velnora {

void GameController::OnClickBackground() {
    const int i = SelectedButtonIndex(eventSystem);
    if (SC_Sounds) SC_Sounds->PlayClick();
    undo_.DropOutfit();
    wardrobe_.ApplyBackground(i);
    PopSelectedButton(*this);
}

void Wardrobe::ApplyBackground(int i) {
    GameObject* background = gc_.GO_Background;
    if (!background) return;
    Tinting& tinting = gc_.GetTinting();
    const std::string code = Entry(kBackgrounds, i).sCode;
    auto* image = background->GetComponent<Image>();
    auto* animator = background->GetComponent<Animator>();
    if (animator) animator->SetAnimation(nullptr);
    if (!image) return;
    if (!code.empty() && code[0] == '#') {
        image->sprite = nullptr;
        ui::ParseHtmlColor(code, &tinting.C_Background);
        image->color = tinting.C_Background;
        image->drawMode = DrawMode::Filled;
        image->fillAmount = 1;
    } else {
        image->color = {1, 1, 1, 1};
        image->drawMode = DrawMode::Tiled;
        Resources& resources = gc_.GetEngine().GetResources();
        if (code.size() > 4 && code[4] == '0') image->sprite = resources.LoadSpriteAlone("Images/X/" + code);
        else if (animator) animator->SetAnimation(resources.LoadAnimationAlone("ImagesAni/X/" + code));
    }
    gc_.iBackgroundIndex = i;
}

}  // namespace velnora
