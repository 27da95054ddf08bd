#include "editor/item_drag.h"

#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"

namespace velnora {

void ItemDrag::DragBegin(GameObject* icon) {
    if (!icon) return;
    iItemLayout = icon->SiblingIndex();
    icon->SetAsLastSibling();
    gc_.GetCategoryMenu().ShowTrash(true);
}

void ItemDrag::DragEnd(GameObject* icon, bool edit) {
    if (!icon) return;
    if (iItemLayout >= 0) icon->SetSiblingIndex(iItemLayout);
    iItemLayout = -1;
    const auto* image = icon->GetComponent<Image>();
    // Every picture of an item begins with its category letter.
    const int c = image && !image->SpriteName().empty() ? CategoryOfLetter(image->SpriteName()[0]) : -1;
    if (IsSingle(c)) gc_.GetUndo().DropOutfit();  // a garment moved or thrown away: undo is per category again
    if (bDelete) {
        if (gc_.SC_Sounds) gc_.SC_Sounds->PlayDelete();
        if (IsSingle(c)) {
            icon->SetActive(false);
        } else {
            if (StickerLayer* layer = gc_.Stickers(c)) layer->Remove(icon->Name());
            gc_.GetEngine().Destroy(icon);
            gc_.GetWardrobe().ChangeItemsName();
        }
        bDelete = false;
    }
    gc_.GetCategoryMenu().ShowTrash(false);
    if (edit && !icon->IsDestroyed()) {
        if (InputField* field = icon->GetComponentInChildren<InputField>()) {
            field->interactable = true;
            field->Focus();
        }
    }
}

}  // namespace velnora
