#pragma once
#include <optional>
#include <string>
#include <vector>

#include "catalogue/categories.h"
#include "platform/types.h"

namespace velnora {

class Engine;
class GameObject;
struct Sprite;

// The placed stickers of one sticker kind, in placing order, each with its mirror
// flag, under the kind's parent group. A tap places a sticker and its flag in two steps (the wear
// operation appends the flag), so the two lists are kept apart.
class StickerLayer {
public:
    explicit StickerLayer(int category) : category_(category) {}

    int CategoryIndex() const { return category_; }
    // The kind's template, name prefix, tag and depth band (the category table's sticker set-up).
    const StickerInfo& Info() const { return Category(category_).sticker; }
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent) { parent_ = parent; }
    // The pictures of the kinds drawn from one sheet (empty for the others).
    std::vector<const Sprite*>& Sheet() { return sheet_; }
    const std::vector<const Sprite*>& Sheet() const { return sheet_; }

    const std::vector<GameObject*>& Objects() const { return objects_; }
    const std::vector<bool>& Mirrors() const { return mirrors_; }
    int Count() const { return static_cast<int>(objects_.size()); }

    // A new sticker from the kind's template, appended under the parent group; null without a group or
    // when the template gives nothing.
    GameObject* Place(Engine& engine);
    void AddMirror(bool mirrored) { mirrors_.push_back(mirrored); }
    // The flag appended last (the loaded sticker's), false while there is none.
    bool LastMirror() const { return !mirrors_.empty() && mirrors_.back(); }
    // Takes every sticker of that name off the list, with the flag at its place.
    void Remove(const std::string& name);
    // Exchanges two stickers' places in the lists, with their flags.
    void Swap(int a, int b);
    // Names every sticker prefix + its position and gives it the depth band + its position; the place
    // written last, if there is a sticker.
    std::optional<Vec3> Renumber();
    // Destroys every object carrying the kind's tag and empties both lists.
    void Clear(Engine& engine);
    // Forgets the lists and the sheet without destroying anything (the scene goes with its objects).
    void Forget();

private:
    int category_;
    GameObject* parent_ = nullptr;
    std::vector<const Sprite*> sheet_;
    std::vector<GameObject*> objects_;
    std::vector<bool> mirrors_;
};

}  // namespace velnora
