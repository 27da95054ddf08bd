/*
 * Shows, hides and slides the editor's controls as one group: the toolbar, the category menu and
 * the colour window. HideWidgets clears them all away and ShowWidgets brings back those that suit
 * a category. Slide moves everything together with the doll when the clothes menu opens or closes.
 */
#include "editor/editor_menus.h"

#include "shell/doll_stage.h"
#include "catalogue/colour_zones.h"
#include "shell/singleton.h"
#include "engine/easing.h"
#include "engine/game_object.h"
#include "engine/tween.h"

namespace velnora {

namespace {
constexpr float kSlideSeconds = 0.3f;

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void EditorMenus::HideWidgets() const {
    using B = ToolbarButton;
    toolbar_.Show({B::Delete, B::Undo, B::Redo, B::Menu, B::Colour, B::Layer, B::Toggle, B::Mirror, B::Surprise, B::Lock,
                   B::ItemColour},
                  false);
    for (GameObject* o : {colourWindow_.Window(), categoryMenu_.Strip(), categoryMenu_.Area()}) Show(o, false);
}

void EditorMenus::ShowWidgets(int c) const {
    using B = ToolbarButton;
    // The colour and layer buttons are only ever switched on here, so for a category without them
    // they stay as they were; the lock and item colour buttons are set either way.
    toolbar_.Show({B::Delete, B::Menu}, true);
    if (HasColourPanel(c)) {
        // The window returns only if the player had left it open.
        if (colourWindow_.IsOpen()) Show(colourWindow_.Window(), true);
        toolbar_.Show({B::Colour}, true);
    }
    if (TabLayer(c) != LayerSwitch::None) toolbar_.Show({B::Layer}, true);
    toolbar_.Show({B::Lock}, CategoryMenu::Lockable(c));
    toolbar_.Show({B::ItemColour}, HasColourZones(c));
    toolbar_.Show({B::Toggle, B::Mirror, B::Surprise}, true);
    Show(categoryMenu_.Strip(), true);
    Show(categoryMenu_.Area(), true);
}

void EditorMenus::Slide(TweenManager& tweens, GameObject* dollGroup, bool opening, const Singleton* settings,
                        std::function<void()> onDone) {
    const bool bannerBand = settings && settings->ShowsBannerBand();
    // Reduced motion keeps the same moves but gives them no time.
    const float seconds = settings && settings->ReducedMotion() ? 0 : kSlideSeconds;
    categoryMenu_.SetState(opening ? ClothesMenu::Opening : ClothesMenu::Closing);
    const float move = opening ? 305 : -305;
    // The colour window goes to a fixed height, while the other controls move 305 units from where
    // they stand.
    const float colourY = opening ? 240 : 120;
    if (dollGroup) SlideDoll(tweens, *dollGroup, DollStageFor(opening, bannerBand), seconds);
    if (GameObject* window = colourWindow_.Window())
        tweens.LocalMoveY(*window, colourY, seconds).SetEase(Ease::OutCirc);
    auto slideBy = [&tweens, move, seconds](GameObject* object) -> Tween* {
        if (!object) return nullptr;
        // The target is worked out from the present height: a button at -400 goes to -95 and, on
        // closing, back to -400. A slide must therefore start only after the last one has ended,
        // or the controls would come to rest in the wrong place.
        return &tweens.LocalMoveY(*object, object->LocalPosition().y + move, seconds).SetEase(Ease::OutCirc);
    };
    using B = ToolbarButton;
    for (B b : {B::Colour, B::Menu, B::Layer, B::Mirror, B::Toggle, B::Delete, B::Undo, B::Redo, B::Surprise, B::Lock,
              B::ItemColour})
        slideBy(toolbar_.Button(b));
    slideBy(categoryMenu_.Trash());
    slideBy(categoryMenu_.Strip());
    // The area's tween, started last, carries the callback; without an area onDone is not called.
    if (Tween* last = slideBy(categoryMenu_.Area()); last && onDone) last->OnComplete(std::move(onDone));
}

void EditorMenus::CheckWiring() const {
    toolbar_.CheckWiring();
    categoryMenu_.CheckWiring();
    sideMenu_.CheckWiring();
    colourWindow_.CheckWiring();
}

}  // namespace velnora
