#pragma once
#include <span>
#include <string>
#include <vector>

#include "catalogue/colour_zones.h"
#include "catalogue/contents.h"

namespace velnora {

class GameObject;

// The three layer switches: the top over or under the bottoms, the shoes over or under them, the
// necklace over or under the coat.
struct LayerSwitches {
    int shirt = 1, shoes = 0, necklace = 1;
};

// The editor as outfit storage sees it: what a save reads, the editor's own operations a load wears an
// outfit through (in the order the load calls them), what a slot preview draws a doll from, and the
// save/load window's closing. The editor implements it; storage knows no more of the editor than this.
class OutfitEditor {
  public:
    virtual ~OutfitEditor() = default;

    // Category c's catalogue entries in list order; none for a category the catalogue lacks.
    virtual std::span<const Contents> Entries(int c) const = 0;
    // How many stickers of one kind the doll holds at most: the length of a record's sticker arrays.
    virtual int GetMaxItemCount() const = 0;
    // The palette code of skin colour i, and of hair colour k's base (part 0) or line (part 1).
    virtual std::string GetColorSkinCode(int i) const = 0;
    virtual std::string HairColourCode(int k, int part) const = 0;

    // The doll as it is: single category c's object (both bottoms lists dress one), the body, each
    // category's mirror flag, the colour of each slot (skin, front, back and extension hair), the layer
    // switches, the background, and each sticker kind's placed stickers with their mirror flags.
    virtual GameObject* Part(int c) const = 0;
    virtual const GameObject* Body() const = 0;
    virtual bool GetMirror(int c) const = 0;
    virtual int GetColorIndex(int slot) const = 0;
    virtual const OutfitColours& GetGarmentColours() const = 0;
    virtual LayerSwitches Layers() const = 0;
    virtual int GetBackgroundIndex() const = 0;
    virtual const std::vector<GameObject*>& Stickers(int c) const = 0;
    virtual const std::vector<bool>& StickerMirrors(int c) const = 0;

    // Wearing: a mirror flag and the colours (the garments' too) are set before the garments that show them are loaded;
    // a garment is loaded onto its part at a stored place; the layer switches are applied after the
    // garments; a sticker's mirror flag is added before the sticker is loaded.
    virtual void SetMirror(int c, bool mirrored) = 0;
    virtual void SetColorCode(int slot, int i) = 0;
    virtual void SetGarmentColours(const OutfitColours& colours) = 0;
    virtual void ApplyColorSkin() = 0;
    virtual void LoadClothes(GameObject* part, int c, int index, int x, int y) = 0;
    virtual void ApplyLayers(const LayerSwitches& layers) = 0;
    virtual void InitMultiItems() = 0;
    virtual void AddStickerMirror(int c, bool mirrored) = 0;
    virtual void LoadMultiItems(int c, int index, int x, int y, const std::string& sText) = 0;
    virtual void LoadChangeItemsName(int c) = 0;
    virtual void ApplyBackground(int i) = 0;

    // The save/load window is open (from the tap that opens it to its closing), and is closed.
    virtual bool GetSaveLoad() const = 0;
    virtual void SaveLoadExit() = 0;
};

}  // namespace velnora
