/*
 * Starts and finishes the drag of one item. DragBegin raises the item above its siblings and shows
 * the trash; DragEnd puts it back in its stacking place, deletes it if bDelete is set, and hides
 * the trash.
 */
#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"

namespace velnora {

void GameController::DragBegin(GameObject* icon) {
    if (!icon) return;
    // The place must be read before the item is raised, or the old order would be lost.
    iItemLayout = icon->SiblingIndex();
    icon->SetAsLastSibling();
    categoryMenu_.ShowTrash(true);
}

void GameController::DragEnd(GameObject* icon, bool edit) {
    if (!icon) return;
    if (iItemLayout >= 0) icon->SetSiblingIndex(iItemLayout);
    iItemLayout = -1;
    const auto* image = icon->GetComponent<Image>();
    // Every picture of an item begins with its category letter.
    const int c = image && !image->SpriteName().empty() ? CategoryOfLetter(image->SpriteName()[0]) : -1;
    if (IsSingle(c)) DropOutfitUndo();  // a garment moved or thrown away: undo is per category again
    if (bDelete) {
        if (SC_Sounds) SC_Sounds->PlayDelete();
        // A garment's object is part of the doll and is worn again later, so it is only hidden; a
        // sticker is removed from its layer and destroyed.
        if (IsSingle(c)) {
            icon->SetActive(false);
        } else {
            if (StickerLayer* layer = Stickers(c)) layer->Remove(icon->Name());
            GetEngine().Destroy(icon);
            ChangeItemsName();
        }
        bDelete = false;
    }
    categoryMenu_.ShowTrash(false);
    if (edit && !icon->IsDestroyed()) {
        if (InputField* field = icon->GetComponentInChildren<InputField>()) {
            field->interactable = true;
            field->Focus();
        }
    }
}

}  // namespace velnora
