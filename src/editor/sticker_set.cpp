/*
 * Runs the sticker layers as one set, passing loading, clearing and forgetting on to each, and
 * fits the text box of a speech bubble. LoadSheets fills the picture lists that Sheet later hands
 * out by category.
 */
#include "editor/sticker_set.h"

#include <string>

#include "base/check.h"
#include "catalogue/contents.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"

namespace velnora {

std::vector<const GameObject*> StickerSet::Groups() const {
    std::vector<const GameObject*> groups;
    // A group that was never set goes in as null, so callers have to expect null entries.
    for (const StickerLayer& layer : layers_) groups.push_back(layer.Parent());
    return groups;
}

const std::vector<const Sprite*>* StickerSet::Sheet(int c) const {
    return IsSticker(c) && Category(c).stickerSheet ? &Layer(c)->Sheet() : nullptr;
}

void StickerSet::LoadSheets(Resources& resources) {
    for (StickerLayer& layer : layers_)
        if (const char* path = Category(layer.CategoryIndex()).stickerSheet)
            if (const SpriteSheet* sheet = resources.LoadSheetAlone(path)) layer.Sheet() = sheet->sprites;
}

void StickerSet::Clear(Engine& engine) {
    for (StickerLayer& layer : layers_) layer.Clear(engine);
}

void StickerSet::Forget() {
    for (StickerLayer& layer : layers_) layer.Forget();
}

void StickerSet::CheckWiring() const {
    for (const StickerLayer& layer : layers_)
        Wired(layer.Parent(), std::string("the editor's sticker group ") + layer.Info().tag);
}

InputField* FitTextBox(GameObject& bubble, const Contents& box, float z, float mirrorX, Color& font) {
    InputField* field = bubble.GetComponentInChildren<InputField>();
    if (!field) return nullptr;
    GameObject* t = field->Owner();
    t->SetSize({static_cast<float>(box.iWidth), static_cast<float>(box.iHeight)});
    t->SetLocalPosition({static_cast<float>(box.iXPosition), static_cast<float>(box.iYPosition), z});
    t->SetLocalScale({mirrorX, 1});
    // The colour goes to `font` first and from there to the text. A code that doesn't parse leaves
    // the text's colour alone, and a field without a text component still updates `font`.
    if (ui::ParseHtmlColor(box.sCode, &font) && field->textComponent) field->textComponent->color = font;
    return field;
}

}  // namespace velnora
