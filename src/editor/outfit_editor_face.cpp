/*
 * Passes the storage side's reads and changes on to the live GameController, its doll, its tinting
 * and its sticker layers, and keeps no outfit state of its own. Some getters hand out references
 * or views into the editor's own containers, so what a caller holds follows later changes and
 * should be copied before the outfit is altered. Setting a colour index and applying the skin
 * colour are separate calls.
 */
#include "editor/outfit_editor_face.h"

#include "editor/game_controller.h"

namespace velnora {

// A category outside the catalogue list gives an empty span. Otherwise the span looks into the
// catalogue's own vector and copies nothing, so it holds only while that vector is unchanged.
std::span<const Contents> OutfitEditorFace::Entries(int c) const {
    if (c < 0 || c >= static_cast<int>(gc_.PD_Data.size())) return {};
    return gc_.PD_Data[c].Llist;
}

int OutfitEditorFace::GetMaxItemCount() const {
    return gc_.GetMaxItemCount();
}

std::string OutfitEditorFace::GetColorSkinCode(int i) const {
    return gc_.GetTinting().GetColorSkinCode(i);
}

// k counts hair colours, not palette entries, so it is turned into the entry for this part of the
// hair before the code is looked up.
std::string OutfitEditorFace::HairColourCode(int k, int part) const {
    return gc_.GetTinting().GetColorHairCode(Tinting::HairPaletteEntry(k, part));
}

GameObject* OutfitEditorFace::Part(int c) const {
    return gc_.GetDoll().Worn(c);
}

const GameObject* OutfitEditorFace::Body() const {
    return gc_.GetDoll().Body();
}

bool OutfitEditorFace::GetMirror(int c) const {
    return gc_.GetDoll().Mirror(c);
}

int OutfitEditorFace::GetColorIndex(int slot) const {
    return gc_.GetDoll().Colour(slot);
}

const OutfitColours& OutfitEditorFace::GetGarmentColours() const {
    return gc_.GetDoll().Garments().All();
}

void OutfitEditorFace::SetGarmentColours(const OutfitColours& colours) {
    gc_.GetDoll().Garments().SetAll(colours);
}

LayerSwitches OutfitEditorFace::Layers() const {
    const Doll& doll = gc_.GetDoll();
    return {doll.Layer(LayerSwitch::Shirt), doll.Layer(LayerSwitch::Shoes), doll.Layer(LayerSwitch::Necklace)};
}

int OutfitEditorFace::GetBackgroundIndex() const {
    return gc_.GetBackgroundIndex();
}

// c has to be a category with a sticker layer, because the returned pointer is followed directly.
const std::vector<GameObject*>& OutfitEditorFace::Stickers(int c) const {
    return gc_.Stickers(c)->Objects();
}

const std::vector<bool>& OutfitEditorFace::StickerMirrors(int c) const {
    return gc_.Stickers(c)->Mirrors();
}

void OutfitEditorFace::SetMirror(int c, bool mirrored) {
    gc_.GetDoll().SetMirror(c, mirrored);
}

void OutfitEditorFace::SetColorCode(int slot, int i) {
    gc_.GetDoll().SetColour(slot, i);
}

void OutfitEditorFace::ApplyColorSkin() {
    gc_.GetTinting().ApplyColorSkin();
}

void OutfitEditorFace::LoadClothes(GameObject* part, int c, int index, int x, int y) {
    gc_.LoadClothes(part, c, index, x, y);
}

// The three switches are stored first, so that the one AdjustLayer call at the end works from the
// complete set.
void OutfitEditorFace::ApplyLayers(const LayerSwitches& layers) {
    Doll& doll = gc_.GetDoll();
    doll.SetLayer(LayerSwitch::Shirt, layers.shirt);
    doll.SetLayer(LayerSwitch::Shoes, layers.shoes);
    doll.SetLayer(LayerSwitch::Necklace, layers.necklace);
    gc_.AdjustLayer();
}

void OutfitEditorFace::InitMultiItems() {
    gc_.InitMultiItems();
}

void OutfitEditorFace::AddStickerMirror(int c, bool mirrored) {
    gc_.Stickers(c)->AddMirror(mirrored);
}

void OutfitEditorFace::LoadMultiItems(int c, int index, int x, int y, const std::string& sText) {
    gc_.LoadMultiItems(c, index, x, y, sText);
}

void OutfitEditorFace::LoadChangeItemsName(int c) {
    gc_.LoadChangeItemsName(c);
}

void OutfitEditorFace::ApplyBackground(int i) {
    gc_.ApplyBackground(i);
}

bool OutfitEditorFace::GetSaveLoad() const {
    return gc_.GetSaveLoad();
}

void OutfitEditorFace::SaveLoadExit() {
    gc_.SaveLoadExit();
}

}  // namespace velnora
