#pragma once
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "catalogue/categories.h"
#include "editor/sticker_layer.h"

namespace velnora {

class Engine;
class GameObject;
class InputField;
class Resources;
struct Color;
struct Contents;
struct Sprite;

// The layers of the five sticker kinds, one for each in table order, and the sheets the kinds draw
// their pictures from.
class StickerSet {
public:
    // The placed stickers of sticker category c, or null for any other category.
    StickerLayer* Layer(int c) { return IsSticker(c) ? &layers_[StickerOrdinal(c)] : nullptr; }
    const StickerLayer* Layer(int c) const { return IsSticker(c) ? &layers_[StickerOrdinal(c)] : nullptr; }
    // The five kinds' parent groups, which the doll picture leaves out unless the stickers are chosen.
    std::vector<const GameObject*> Groups() const;
    // The loaded sheet a category draws its pictures from by name, or null: every category but the
    // sticker kinds with a sheet loads each picture alone.
    const std::vector<const Sprite*>* Sheet(int c) const;
    void LoadSheets(Resources& resources);
    // Destroys every placed sticker of every kind.
    void Clear(Engine& engine);
    // Forgets the lists and the sheets without destroying anything (the scene goes with its objects).
    void Forget();
    // Reports each kind whose parent group the scene did not set (a wiring fault).
    void CheckWiring() const;

private:
    // One layer for each sticker kind of the table, in its order.
    template <std::size_t... I>
    static std::array<StickerLayer, kStickerKindCount> EveryKind(std::index_sequence<I...>) {
        return {StickerLayer(kStickers[I])...};
    }
    std::array<StickerLayer, kStickerKindCount> layers_ = EveryKind(std::make_index_sequence<kStickerKindCount>());
};

// A speech bubble's text box at its catalogue entry's size and place, at depth z, facing the way the
// bubble faces (mirrorX -1 or 1), and in the entry's text colour, which becomes `font` when it reads.
// The box's field, or null for a bubble without one.
InputField* FitTextBox(GameObject& bubble, const Contents& box, float z, float mirrorX, Color& font);

}  // namespace velnora
