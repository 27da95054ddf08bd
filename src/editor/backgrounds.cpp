/*
 * Applies the background picked in the editor, either a flat colour or a tiled picture. The click
 * handler reads the button's index first and passes it to ApplyBackground, which works from the
 * entry's code alone. Both kinds share one image, so each branch sets again what the other may
 * have left on it.
 */
#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"

namespace velnora {

void GameController::OnClickBackground() {
    const int i = SelectedButtonIndex();
    if (SC_Sounds) SC_Sounds->PlayClick();
    DropOutfitUndo();
    ApplyBackground(i);
    PopSelectedButton();
}

void GameController::ApplyBackground(int i) {
    if (!GO_Background) return;
    const std::string code = Entry(kBackgrounds, i).sCode;
    auto* image = GO_Background->GetComponent<Image>();
    auto* animator = GO_Background->GetComponent<Animator>();
    // Any animation of the previous background is taken off before the new one is chosen.
    if (animator) animator->SetAnimation(nullptr);
    if (!image) return;
    if (!code.empty() && code[0] == '#') {
        image->sprite = nullptr;
        ui::ParseHtmlColor(code, &tinting_.C_Background);
        image->color = tinting_.C_Background;
        image->drawMode = DrawMode::Filled;
        image->fillAmount = 1;
    } else {
        image->color = {1, 1, 1, 1};
        image->drawMode = DrawMode::Tiled;
        Resources& resources = GetEngine().GetResources();
        // The fifth character decides: a code such as "ABCD01" loads as a still sprite, "ABCD12"
        // as an animation.
        if (code.size() > 4 && code[4] == '0') image->sprite = resources.LoadSpriteAlone("Images/X/" + code);
        else if (animator) animator->SetAnimation(resources.LoadAnimationAlone("ImagesAni/X/" + code));
    }
    iBackgroundIndex = i;
}

}  // namespace velnora
