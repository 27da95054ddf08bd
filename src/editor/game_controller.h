#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/categories.h"
#include "editor/doll.h"
#include "editor/menus.h"
#include "editor/nuvel_data.h"
#include "editor/sticker_layer.h"
#include "editor/surprise_random.h"
#include "editor/tinting.h"
#include "editor/undo_stack.h"
#include "engine/component.h"
#include "platform/types.h"

namespace velnora {

class Capture;
class DragDropController;
class EventSystem;
class GameObject;
class InfoController;
class SaveLoadController;
class Singleton;
class SoundsController;
struct Sprite;

// The dress-up editor's controller: the OnClick... operations the scene's buttons call, over the parts
// it owns (the doll, the sticker layers, the undo stack, the toolbar and the menus) and the catalogue.
// Its operations are split over the files of this folder by concern (scene and menus, wearing, colours,
// backgrounds, stickers, layers and deletion, undo, surprise outfits and locks).
class GameController : public Behaviour {
public:
    // References and sheets.
    Singleton* S_Singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    EventSystem* eventSystem = nullptr;
    GameObject* GO_BannerAds = nullptr;
    std::vector<const Sprite*> Spr_ImagesUI;

    // The scene: the doll's group (what the clothes menu's slide moves), the background, the surprise's
    // flash, the drag controller and the popup windows.
    GameObject *GO_GameObjects = nullptr, *GO_Background = nullptr, *GO_SurpriseSparkle = nullptr;
    DragDropController* DD = nullptr;
    GameObject *GO_WindowSetting = nullptr, *GO_WindowTutorial = nullptr, *GO_WindowMoreApps = nullptr,
               *GO_WindowInfo = nullptr, *GO_WindowOutfitCode = nullptr;

    // The catalogue, the tab in use, the background shown, the mirror button's state, how many stickers
    // of a kind the doll holds at most, and whether the dragged item is over the trash.
    std::vector<NuvelData> PD_Data;
    int iCategoryCount = kCategoryCount;
    int iCurrentCategory = 0;
    int iBackgroundIndex = 0;
    bool bMirrorToggle = false;
    int iMaxItemCount = 300;
    bool bDelete = false;

    // Storage and capture. The capture part (the full-screen view, pictures, movies, sharing) sits on
    // this object and reaches the editor through CaptureLink (capture_link.h).
    SaveLoadController* SL_Controller = nullptr;
    bool bSaveLoad = false;
    Capture* CP_Capture = nullptr;

    // The editor's menus.
    Toolbar& GetToolbar() { return toolbar_; }
    CategoryMenu& GetCategoryMenu() { return categoryMenu_; }
    SideMenu& GetSideMenu() { return sideMenu_; }
    ColourWindow& GetColourWindow() { return colourWindow_; }

    // Scene, menus and the reset (game_controller.cpp).
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClickMenu();
    void OnClickToggleMenu();
    void CallbackToggleMenu();
    void OnClickCategory(int iClickedCategory);
    void OnClickInit();
    void Init();
    int GetMaxItemCount() const { return iMaxItemCount; }
    bool GetSaveLoad() const { return bSaveLoad; }
    void OnClickExit();
    void Exit();
    void OnClickSetting();
    void OnClickTutorial();
    void OnClickMoreApps();
    void OnClickOutfitCode();
    void CloseSideMenu();
    InfoController* Info() const;

    // Wearing (wearing.cpp).
    void OnClickItem();
    void ApplyClothes(GameObject* GO_Category, int iClickedIndex);
    void LoadClothes(GameObject* GO_Category, int iCategory, int iIndex, int iPositionX, int iPositionY);
    int NuvelDataCode(GameObject* GO_Category) const;
    bool NuvelDataMirror(GameObject* GO_Category) const;
    // The doll: worn objects, hair and coat layers, body, mirror flags, layer switches and colours.
    Doll& GetDoll() { return doll_; }
    const Doll& GetDoll() const { return doll_; }
    // The index of the selected button ("Button_" + index).
    int SelectedButtonIndex() const;
    const Contents& Entry(int iCategory, int iIndex) const;
    // The catalogue entry an object shows, looked up in category c's list and, for the two bottoms
    // lists, in the other one too: {category, index}, the index -1 when neither list holds it.
    std::pair<int, int> WornEntry(GameObject* object, int c) const;

    // What the panels show as chosen: the worn item, the background and the colour (selection.cpp).
    void ShowSelection();
    // A short pop of the button just tapped.
    void PopSelectedButton();

    // Colours (colours.cpp).
    void OnClickColor();
    void OnClickColorItem();
    // The doll's colours on her pictures, and the colours of the moment (tinting.h).
    Tinting& GetTinting() { return tinting_; }
    const Tinting& GetTinting() const { return tinting_; }

    // Backgrounds (backgrounds.cpp).
    void OnClickBackground();
    void ApplyBackground(int iClickedIndex);
    int GetBackgroundIndex() const { return iBackgroundIndex; }

    // Mirror, layers and deletion (layers.cpp).
    void OnClickMirror();
    void OnClickLayer();
    void AdjustLayer();
    void OnClickDelete();
    void DeleteAllItems();

    // Undo and redo (undo.cpp).
    const UndoStack& GetUndoStack() const { return undo_; }
    void OnClickUndo();
    void OnClickRedo();
    // Records the outfit as it is now as one undo step, before a change of the whole outfit (a surprise,
    // a worn outfit code): the next undo puts all of it back, and redo the change.
    void PushOutfitUndo(bool withStickers = false);  // with them, undo puts the stickers back too
    OutfitRecord TakeOutfit() const;
    void WearOutfit(const OutfitRecord& outfit);

    // Surprise outfits and locks (surprise.cpp).
    void OnClickSurprise();
    // Dresses the doll at random in every unlocked category, through the wear operations.
    void Surprise();
    SurpriseRandom& GetSurpriseRandom() { return surpriseRandom_; }
    void OnClickLock();
    // Locks or unlocks tab c (a single's or the backgrounds'); the bottoms' two tabs lock together.
    void SetLocked(int c, bool bParam);
    // Tab c's colour is kept: the skin colour by any locked tab that opens the skin panel, a hair
    // part's colour by its own tab.
    bool ColourLocked(int iColourSlot) const;
    // A toolbar tap is taken: no slide, popup, side menu, save/load window, full-screen view, picture
    // or movie is under way.
    bool ToolbarFree() const;
    void ShowLocks();

    // Stickers (stickers.cpp).
    // The placed stickers of sticker category c, or null for any other category.
    StickerLayer* Stickers(int c);
    const StickerLayer* Stickers(int c) const;
    // The five kinds' parent groups, which the doll picture leaves out unless the stickers are chosen.
    std::vector<const GameObject*> StickerGroups() const;
    void OnClickMultiItems();
    void ChangeItemsName();
    void LoadChangeItemsName(int iCategory);
    void InitMultiItems();
    void LoadMultiItems(int iCategory, int iIndex, int iPositionX, int iPositionY, const std::string& sText);

    // Drag and trash (drag.cpp).
    void DragBegin(GameObject* GO_Icon);
    void DragEnd(GameObject* GO_Icon, bool bSpeechBubbleEdit);
    void DeleteIcon(bool bFlag) { bDelete = bFlag; }

    // The save/load window's opening and closing (save_load_menu.cpp).
    void OnClickSaveLoad();
    void CallbackSaveLoad();
    void SaveLoadExit();

    // Shows the UI sheet's picture of that name on an object's image (ui_sprites.h, TabSpriteName).
    void SetUiSprite(GameObject* object, const std::string& name) const;

private:
    // Scratch values of the wear, load and layer operations: a sticker takes the depth the renumbering
    // left in V_ClothesPosition, and a loaded bubble's text box the one before it.
    Vec2 V_ClothesSize, V_ClothesColliderSize, V_ClothesColliderOffset;
    Vec3 V_ClothesPosition;
    Vec2 V_ClothesMirror{1, 1};
    int iItemLayout = -1;  // the dragged item's place among its siblings
    SurpriseRandom surpriseRandom_;
    Toolbar toolbar_;
    CategoryMenu categoryMenu_;
    SideMenu sideMenu_;
    ColourWindow colourWindow_;
    Doll doll_;
    Tinting tinting_{*this, doll_, PD_Data};
    std::array<StickerLayer, kStickerKindCount> stickers_{StickerLayer(kFrontDecorations), StickerLayer(kWings),
                                                          StickerLayer(kPets), StickerLayer(kSpeechBubbles),
                                                          StickerLayer(kTextLabels)};
    void SetSpriteOrAnimation(GameObject* object, int iCategory, const std::string& sCode);
    // What wearing or loading an item of category c does after its picture is set.
    void FollowUp(int c, const std::string& sCode, bool loading);
    // The loaded sheet a sticker category draws its pictures from, or null.
    std::vector<const Sprite*>* StickerSheet(int c);
    UndoStack undo_;
    void ResetUndoRedo();
    void ClearRedo();
    // Forgets the whole-outfit step: after any other edit, undo works per category again.
    void DropOutfitUndo();
    void Remember(UndoSide side, GameObject* object);
    void Restore(UndoSide side);
    void RestoreOutfit(UndoSide side);
    // The undo and redo buttons show whether their side has something to put back.
    void ShowUndoState();
    void ApplySpeechBubbleTextBox(GameObject* bubble, int iTextBoxEntry);
    // Slides the clothes menu and what moves with it open or closed; onDone follows the menu's slide.
    void SlideClothesMenu(bool opening, void (GameController::*onDone)());
    void HideEditorWidgets();
    void ShowUndoButtons();
    // Reports every reference the scene must set but did not (a wiring fault: a stop in debug builds).
    void CheckWiring() const;

    friend class CaptureLink;
};

}  // namespace velnora
