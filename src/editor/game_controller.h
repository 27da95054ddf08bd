#pragma once
#include <string>
#include <vector>

#include "catalogue/categories.h"
#include "editor/doll.h"
#include "editor/item_drag.h"
#include "editor/editor_menus.h"
#include "editor/nuvel_data.h"
#include "editor/sticker_set.h"
#include "editor/surprise.h"
#include "editor/tinting.h"
#include "editor/ui_sheet.h"
#include "editor/undo.h"
#include "editor/wardrobe.h"
#include "engine/component.h"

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
// it owns (the menus, the doll and her colours, the wear operations, the sticker kinds, undo and the
// surprise) and the catalogue. Its operations are split over the files of this folder by concern (scene
// and menus, wearing, colours, backgrounds, stickers, layers and deletion, undo, surprise outfits and
// locks).
class GameController : public Behaviour {
public:
    // References and sheets.
    Singleton* S_Singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    EventSystem* eventSystem = nullptr;
    GameObject* GO_BannerAds = nullptr;

    // The scene: the doll's group (what the clothes menu's slide moves), the background, the surprise's
    // flash, the drag controller and the popup windows.
    GameObject *GO_GameObjects = nullptr, *GO_Background = nullptr, *GO_SurpriseSparkle = nullptr;
    DragDropController* DD = nullptr;
    GameObject *GO_WindowSetting = nullptr, *GO_WindowTutorial = nullptr, *GO_WindowMoreApps = nullptr,
               *GO_WindowInfo = nullptr, *GO_WindowOutfitCode = nullptr;

    // The catalogue, the tab in use, the background shown, the mirror button's state and how many
    // stickers of a kind the doll holds at most.
    std::vector<NuvelData> PD_Data;
    int iCurrentCategory = 0;
    int iBackgroundIndex = 0;
    bool bMirrorToggle = false;
    int iMaxItemCount = 300;

    // Storage and capture. The capture part (the full-screen view, pictures, movies, sharing) sits on
    // this object and reaches the editor through CaptureLink (capture_link.h).
    SaveLoadController* SL_Controller = nullptr;
    bool bSaveLoad = false;
    Capture* CP_Capture = nullptr;

    // The parts, each with its own state behind a small face: the UI sheet (ui_sheet.h); the menus
    // (editor_menus.h); the doll's worn objects, hair and coat layers, body, mirror flags, layer switches
    // and colours (doll.h), and her colours on her pictures with the colours of the moment (tinting.h);
    // the wear operations and their scratch values (wardrobe.h); the sticker kinds (sticker_set.h); what
    // the edits record and the undo and redo buttons put back (undo.h); the surprise, its random source,
    // the tabs' locks and when the toolbar takes a tap (surprise.h); the item the finger holds (item_drag.h).
    const UiSheet& Ui() const { return ui_; }
    Toolbar& GetToolbar() { return menus_.GetToolbar(); }
    CategoryMenu& GetCategoryMenu() { return menus_.GetCategoryMenu(); }
    SideMenu& GetSideMenu() { return menus_.GetSideMenu(); }
    ColourWindow& GetColourWindow() { return menus_.GetColourWindow(); }
    Doll& GetDoll() { return doll_; }
    const Doll& GetDoll() const { return doll_; }
    Tinting& GetTinting() { return tinting_; }
    const Tinting& GetTinting() const { return tinting_; }
    Wardrobe& GetWardrobe() { return wardrobe_; }
    const Wardrobe& GetWardrobe() const { return wardrobe_; }
    StickerSet& GetStickers() { return stickers_; }
    // The placed stickers of sticker category c, or null for any other category.
    StickerLayer* Stickers(int c) { return stickers_.Layer(c); }
    const StickerLayer* Stickers(int c) const { return stickers_.Layer(c); }
    UndoControl& GetUndo() { return undo_; }
    const UndoStack& GetUndoStack() const { return undo_.Stack(); }
    SurpriseOutfit& GetSurprise() { return surprise_; }
    ItemDrag& GetDrag() { return drag_; }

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
    void OnClickExit();
    void Exit();
    void OnClickSetting();
    void OnClickTutorial();
    void OnClickMoreApps();
    void OnClickOutfitCode();
    InfoController* Info() const;

    // Wearing (wearing.cpp), colours (colours.cpp) and backgrounds (backgrounds.cpp).
    void OnClickItem();
    void OnClickColor();
    void OnClickColorItem();
    void OnClickBackground();

    // Mirror, layers and deletion (layers.cpp).
    void OnClickMirror();
    void OnClickLayer();
    void OnClickDelete();
    void DeleteAllItems();

    // Undo and redo (undo.cpp), the surprise and the lock (surprise.cpp), stickers (stickers.cpp).
    void OnClickUndo();
    void OnClickRedo();
    void OnClickSurprise();
    void OnClickLock();
    void OnClickMultiItems();

    // The save/load window's opening and closing (save_load_menu.cpp).
    void OnClickSaveLoad();
    void CallbackSaveLoad();
    void SaveLoadExit();

private:
    SurpriseOutfit surprise_{*this};
    UiSheet ui_;
    EditorMenus menus_;
    Doll doll_;
    Tinting tinting_{*this, doll_, PD_Data};
    StickerSet stickers_;
    Wardrobe wardrobe_{*this};
    UndoControl undo_{*this};
    ItemDrag drag_{*this};
    // Reports every reference the scene must set but did not (a wiring fault: a stop in debug builds).
    void CheckWiring() const;

    friend class CaptureLink;
};

}  // namespace velnora
