/*
 * Handles the colour window: one click handler opens or closes it, the other applies the picked
 * colour. The current category's panel kind decides whether the index goes to the skin or to a
 * hair part, and the doll must hold the new index before the tint is applied.
 */
#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "editor/garment_colour_edits.h"
#include "editor/selection.h"
#include "engine/game_object.h"
#include "engine/image.h"

namespace velnora {

void GameController::OnClickColor() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    GetColourWindow().SetOpen(!GetColourWindow().IsOpen());
    if (GameObject* window = GetColourWindow().Window()) window->SetActive(GetColourWindow().IsOpen());
}

void GameController::OnClickColorItem() {
    const int a = SelectedButtonIndex(eventSystem);
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    PopSelectedButton(*this);
    const ColourPanel panel = Category(c).colourPanel;
    if (panel != ColourPanel::None) undo_.DropOutfit();
    if (panel == ColourPanel::Skin) {
        doll_.SetColour(0, a);
        tinting_.ApplyColorSkin();
    } else if (panel == ColourPanel::Hair) {
        const int part = Category(c).hairPart;
        // Slot 0 is the skin, so hair part 0 is stored in slot 1 and part 2 in slot 3.
        doll_.SetColour(part + 1, a);
        if (a != 0) {
            tinting_.ApplyColorHair(part);
        } else {
            // Index 0 means untinted: the original look is restored from the worn sprite's name,
            // empty if there is no image.
            GameObject* base = doll_.HairBase(part);
            const auto* image = base ? base->GetComponent<Image>() : nullptr;
            tinting_.ApplyColorHairOriginal(part, image ? image->SpriteName() : "");
        }
        ShowGarmentColours(*this, c);
    }
}

}  // namespace velnora
