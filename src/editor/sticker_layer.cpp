/*
 * Keeps one kind's stickers and their mirror flags matched by position while stickers come and go.
 * Remove and Swap change only the lists, so names and depths fit the new order only after
 * Renumber.
 */
#include "editor/sticker_layer.h"

#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

GameObject* StickerLayer::Place(Engine& engine) {
    if (!parent_) return nullptr;
    GameObject* sticker = engine.Instantiate(Info().templatePath, *parent_);
    if (sticker) objects_.push_back(sticker);
    return sticker;
}

void StickerLayer::Remove(const std::string& name) {
    // Walking backwards keeps the positions still to be visited valid after an erase.
    for (size_t n = objects_.size(); n-- > 0;) {
        if (objects_[n]->Name() != name) continue;
        objects_.erase(objects_.begin() + static_cast<long>(n));
        // Place adds no flag, so the newest sticker may not have one yet.
        if (n < mirrors_.size()) mirrors_.erase(mirrors_.begin() + static_cast<long>(n));
    }
}

void StickerLayer::Swap(int a, int b) {
    std::swap(objects_[a], objects_[b]);
    if (a < static_cast<int>(mirrors_.size()) && b < static_cast<int>(mirrors_.size())) {
        // vector<bool> hands out proxies instead of real references, so the flags are exchanged
        // through a plain bool.
        const bool first = mirrors_[a];
        mirrors_[a] = mirrors_[b];
        mirrors_[b] = first;
    }
}

std::optional<Vec3> StickerLayer::Renumber() {
    std::optional<Vec3> last;
    for (size_t n = 0; n < objects_.size(); ++n) {
        GameObject* o = objects_[n];
        o->SetName(Info().namePrefix + std::to_string(n));
        const Vec3 p = o->LocalPosition();
        // With a band of 40, the third sticker (n = 2) gets depth 42; x and y are kept.
        last = Vec3{p.x, p.y, static_cast<float>(Info().depthBand + static_cast<int>(n))};
        o->SetLocalPosition(*last);
    }
    return last;
}

void StickerLayer::Clear(Engine& engine) {
    const std::vector<GameObject*> found = engine.FindAllWithTag(Info().tag);
    objects_.clear();
    mirrors_.clear();
    for (GameObject* o : found) engine.Destroy(o);
}

void StickerLayer::Forget() {
    objects_.clear();
    mirrors_.clear();
    sheet_.clear();
}

}  // namespace velnora
