#pragma once
#include <string>
#include <utility>

#include "platform/types.h"

namespace velnora {

class GameController;
class GameObject;
struct Contents;

// The wear operations: catalogue entries put on the doll's objects, on new stickers and on the
// background, as a tap wears them or a stored outfit loads them, with the scratch values they share.
// The tab in use and the mirror button's state are the controller's.
class Wardrobe {
public:
    explicit Wardrobe(GameController& gc) : gc_(gc) {}

    // Entry iIndex of category iCategory's catalogue list, or an empty entry.
    const Contents& Entry(int iCategory, int iIndex) const;
    // The catalogue entry an object shows, looked up in category c's list and, for the two bottoms
    // lists, in the other one too: {category, index}, the index -1 when neither list holds it.
    std::pair<int, int> WornEntry(GameObject* object, int c) const;
    // The tab in use's entry an object shows (0 when none), and whether the object is mirrored.
    int NuvelDataCode(GameObject* GO_Category) const;
    bool NuvelDataMirror(GameObject* GO_Category) const;

    // Wears entry iClickedIndex of the tab in use on an object as a tap does: at the catalogue's place,
    // facing as the mirror button says.
    void ApplyClothes(GameObject* GO_Category, int iClickedIndex);
    // Wears entry iIndex of category iCategory on an object at a stored place, facing as stored.
    void LoadClothes(GameObject* GO_Category, int iCategory, int iIndex, int iPositionX, int iPositionY);
    void ApplyBackground(int iClickedIndex);
    // Puts top, bottoms, shoes, coat and necklace in the stacking order the layer switches say.
    void AdjustLayer();

    // The stickers of the tab in use, or of a category, named and stacked by their place in the list.
    void ChangeItemsName();
    void LoadChangeItemsName(int iCategory);
    // Removes every sticker; places a stored sticker (a bubble with its text).
    void InitMultiItems();
    void LoadMultiItems(int iCategory, int iIndex, int iPositionX, int iPositionY, const std::string& sText);

    // The scratch values as the editor starts.
    void ClearScratch();

private:
    // What wearing or loading an item of category c does after its picture is set.
    void FollowUp(int c, const std::string& sCode, bool loading);

    GameController& gc_;
    // Scratch values of the wear, load and layer operations: a sticker takes the depth the renumbering
    // left in V_ClothesPosition, and a loaded bubble's text box the one before it.
    Vec2 V_ClothesSize, V_ClothesColliderSize, V_ClothesColliderOffset;
    Vec3 V_ClothesPosition;
    Vec2 V_ClothesMirror{1, 1};
};

}  // namespace velnora
