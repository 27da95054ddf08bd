/*
 * Copies the UI sheet's sprite pointers at load and searches them by name to change an object's
 * picture.
 */
#include "editor/ui_sheet.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/resources.h"

namespace velnora {

void UiSheet::Load(Resources& resources) {
    // A sheet that fails to load leaves the list as it was.
    if (const SpriteSheet* sheet = resources.LoadSheetAlone("UI/UI")) Spr_ImagesUI = sheet->sprites;
}

void UiSheet::Show(GameObject* object, const std::string& name) const {
    auto* image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) return;
    for (const Sprite* sprite : Spr_ImagesUI)
        if (sprite->name == name) {
            image->sprite = sprite;
            return;
        }
}

}  // namespace velnora
