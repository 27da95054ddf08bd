/*
 * Declares the adapter through which outfit storage works on the editor without knowing the
 * GameController. It is a component, so it lives on an engine object, and it is also an
 * OutfitEditor, the interface storage calls. The const methods read the outfit as it stands, and
 * the others change it through the controller.
 */
#pragma once
#include "engine/component.h"
#include "storage/outfit_editor.h"

namespace velnora {

// Naming the class is enough here, since the header holds only a reference to it.
class GameController;

// The editor's face to outfit storage, on the editor's object: the one place that reads and drives the
// GameController for the save/load window, the slot previews and outfit codes.
class OutfitEditorFace final : public Component, public OutfitEditor {
  public:
    explicit OutfitEditorFace(GameController& gc) : gc_(gc) {}

    std::span<const Contents> Entries(int c) const override;
    int GetMaxItemCount() const override;
    std::string GetColorSkinCode(int i) const override;
    std::string HairColourCode(int k, int part) const override;

    GameObject* Part(int c) const override;
    const GameObject* Body() const override;
    bool GetMirror(int c) const override;
    int GetColorIndex(int slot) const override;
    const OutfitColours& GetGarmentColours() const override;
    LayerSwitches Layers() const override;
    int GetBackgroundIndex() const override;
    const std::vector<GameObject*>& Stickers(int c) const override;
    const std::vector<bool>& StickerMirrors(int c) const override;

    void SetMirror(int c, bool mirrored) override;
    void SetColorCode(int slot, int i) override;
    void SetGarmentColours(const OutfitColours& colours) override;
    void ApplyColorSkin() override;
    void LoadClothes(GameObject* part, int c, int index, int x, int y) override;
    void ApplyLayers(const LayerSwitches& layers) override;
    void InitMultiItems() override;
    void AddStickerMirror(int c, bool mirrored) override;
    void LoadMultiItems(int c, int index, int x, int y, const std::string& sText) override;
    void LoadChangeItemsName(int c) override;
    void ApplyBackground(int i) override;

    bool GetSaveLoad() const override;
    void SaveLoadExit() override;

  private:
    // Not owned: the controller has to outlive this component, and the reference cannot be pointed
    // at another one later.
    GameController& gc_;
};

}  // namespace velnora
