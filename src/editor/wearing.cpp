/*
 * Puts catalogue entries on the doll's objects and on stickers, and finds out which entry an
 * object shows. A tap goes through OnClickItem, which records the undo step before ApplyClothes
 * uses the catalogue's place and the mirror button; LoadClothes uses a given place and the stored
 * facing instead. Both set the picture, show the object and end in FollowUp, which settles layers,
 * face decorations, hair and coat colours. They share the V_ members, so values left by one call
 * can reach the next.
 */
#include <cmath>

#include "shell/sounds_controller.h"
#include "editor/wear_feedback.h"
#include "editor/drag_drop_controller.h"
#include "editor/control_access.h"
#include "editor/game_controller.h"
#include "editor/selection.h"
#include "editor/one_piece.h"
#include "editor/garment_colour_edits.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"

namespace velnora {

// An index or category out of range gives one shared empty entry, so callers can read the result
// without a check and the reference stays valid.
const Contents& Wardrobe::Entry(int c, int i) const {
    static const Contents kNone;
    if (c < 0 || c >= static_cast<int>(gc_.PD_Data.size())) return kNone;
    const auto& list = gc_.PD_Data[c].Llist;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNone;
}

void GameController::OnClickItem() {
    const int i = SelectedButtonIndex(eventSystem);
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    if (IsSingle(c)) {
        GameObject* object = doll_.Worn(c);
        // What a one-piece takes off (or a top or bottoms takes off it) comes back in one undo step.
        const bool clash = OnePieceClashes(doll_, c);
        // The undo step is recorded before anything is worn. PushOutfit drops the per-tab records
        // in favour of the whole outfit, while DropOutfit lets the per-tab records count again.
        if (clash) {
            undo_.PushOutfit();
        } else {
            undo_.DropOutfit();
            if (Category(c).alwaysWorn || (object && object->ActiveSelf())) undo_.Remember(UndoSide::Undo, object);
        }
        wardrobe_.ApplyClothes(object, i);
        if (clash) TakeOffOnePieceRivals(doll_, c);
        Engine& engine = GetEngine();
        engine.Access().Announce(engine.Access().Fill("Wearing {item}", "{item}", ItemName(engine, c, i, ItemCount(*this, c))));
        PopSelectedButton(*this);
        if (GameObject* worn = doll_.Worn(c); worn && worn->ActiveInHierarchy()) PlayWearFeedback(*this, *worn);
    }
    // A new edit ends redo. For a garment, a whole outfit held for redo has already gone with
    // PushOutfit or DropOutfit, so this removes the tab's record.
    undo_.ClearRedo();
}

namespace {
// An animated item's code carries a non-zero fifth character; a still one's picture is loaded alone or,
// for the stickers drawn from one sheet, found in it by name (the sheet's first when none has it).
void SetSpriteOrAnimation(Resources& resources, const std::vector<const Sprite*>* sheet, GameObject* object, int c,
                          const std::string& sCode) {
    auto* image = object->GetComponent<Image>();
    auto* animator = object->GetComponent<Animator>();
    const std::string letter(1, CategoryLetter(c));
    // Codes of four characters or fewer count as still.
    if (sCode.size() > 4 && sCode[4] != '0') {
        if (animator) animator->SetAnimation(resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + sCode));
        return;
    }
    // Takes off the previous item's animation before a still picture goes on.
    if (animator) animator->SetAnimation(nullptr);
    if (!image) return;
    if (!sheet) {
        image->sprite = resources.LoadSpriteAlone("Images/" + letter + "/" + sCode);
        return;
    }
    image->sprite = sheet->empty() ? nullptr : sheet->front();
    for (const Sprite* s : *sheet)
        if (s->name == sCode) image->sprite = s;
}

// A sixth character D asks for the place right after the body, so with the body at sibling index 4
// the decoration goes to 5. Other codes go by the socks: with those at 9, it goes to 8. If one of
// the three objects is missing, the order stays as it is.
void PlaceFaceDecoration(const Doll& doll, const std::string& sCode) {
    GameObject* decoration = doll.Worn(kFaceDecoration);
    GameObject* socks = doll.Worn(kSocks);
    if (!decoration || !doll.Body() || !socks) return;
    if (sCode.size() > 5 && sCode[5] == 'D') decoration->SetSiblingIndex(doll.Body()->SiblingIndex() + 1);
    else decoration->SetSiblingIndex(socks->SiblingIndex() - 1);
}

// Colour slots for hair start at 1, so hair part 0 reads slot 1. A non-zero colour is applied
// again for the new code; with colour 0 the line and accessory objects lose their animation and
// are hidden.
void HairFollowUp(const Doll& doll, Tinting& tinting, int c, const std::string& sCode, bool loading) {
    const int part = Category(c).hairPart;
    if (doll.Colour(part + 1) != 0) {
        tinting.ApplyHairColor(part, sCode);
        return;
    }
    // Loading can follow a change of the stored colours, as in WearOutfit, so the base's tint is
    // put back to white here.
    if (GameObject* base = doll.HairBase(part); loading && base)
        if (auto* image = base->GetComponent<Image>()) image->color = {1, 1, 1, 1};
    for (GameObject* o : {doll.HairLine(part), doll.HairAcc(part)}) {
        if (!o) continue;
        if (auto* a = o->GetComponent<Animator>()) a->SetAnimation(nullptr);
        o->SetActive(false);
    }
}

// A sixth character O marks a coat that is shown untinted: its picture goes back to white and the
// line object is hidden. Other coats are tinted according to their code.
void CoatFollowUp(const Doll& doll, Tinting& tinting, const std::string& sCode) {
    if (sCode.size() > 5 && sCode[5] == 'O') {
        GameObject* coat = doll.Worn(kCoats);
        if (auto* image = coat ? coat->GetComponent<Image>() : nullptr) image->color = {1, 1, 1, 1};
        if (doll.CoatLine()) doll.CoatLine()->SetActive(false);
    } else {
        tinting.ApplyPoseColor(sCode);
    }
}

// The handlers keep the plain controller pointer, so the controller must outlive the sticker's
// trigger. Without a trigger or a controller nothing is attached.
void AttachStickerHandlers(GameObject* sticker, DragDropController* dd) {
    auto* trigger = sticker->GetComponent<EventTrigger>();
    if (!trigger || !dd) return;
    trigger->Add(PointerEventKind::Down, [dd](PointerEventData&) { dd->OnPointerDown(); });
    trigger->Add(PointerEventKind::Up, [dd](PointerEventData&) { dd->OnPointerUp(); });
    trigger->Add(PointerEventKind::BeginDrag, [dd](PointerEventData&) { dd->OnDragBegin(); });
    trigger->Add(PointerEventKind::Drag, [dd](PointerEventData&) { dd->OnDrag(); });
}

void SetCollider(GameObject* object, Vec2 size, Vec2 offset) {
    if (auto* box = object->GetComponent<BoxCollider2D>()) {
        box->size = size;
        box->offset = offset;
    }
}
}  // namespace

void Wardrobe::ClearScratch() {
    V_ClothesSize = V_ClothesColliderSize = V_ClothesColliderOffset = {};
    V_ClothesPosition = {};
    // The mirror goes back to 1 rather than 0 because its x is used as a scale.
    V_ClothesMirror = {1, 1};
}

// Wears entry i of the current category, so a caller that wants another list must switch
// iCurrentCategory first, as undo does for the two bottoms lists. A null object or an invalid
// category changes nothing.
void Wardrobe::ApplyClothes(GameObject* object, int i) {
    if (!object) return;
    const int c = gc_.iCurrentCategory;
    if (!IsCategory(c)) return;
    const CategoryInfo& info = Category(c);
    // Paired categories keep two entries for each button: the item, then its text box. Button 3
    // therefore wears entry 6 and fits the text box from entry 7.
    if (info.pairedEntries) i = 2 * i;
    const Contents& e = Entry(c, i);
    const std::string code = e.sCode;
    V_ClothesSize = {static_cast<float>(e.iWidth), static_cast<float>(e.iHeight)};
    object->SetSize(V_ClothesSize);
    if (info.touchBox) {
        V_ClothesColliderSize = {static_cast<float>(e.iWidthCollider), static_cast<float>(e.iHeightCollider)};
        V_ClothesColliderOffset = {static_cast<float>(e.iOffsetX), static_cast<float>(e.iOffsetY)};
        SetCollider(object, V_ClothesColliderSize, V_ClothesColliderOffset);
    }
    // A catalogue x of 40 becomes -40 when the item is mirrored, but only for categories that
    // mirror their place; the others just flip the picture.
    const bool negate = gc_.bMirrorToggle && info.mirrorPlacement;
    V_ClothesPosition.x = negate ? -static_cast<float>(e.iXPosition) : static_cast<float>(e.iXPosition);
    V_ClothesPosition.y = static_cast<float>(e.iYPosition);
    // A sticker keeps the depth already in V_ClothesPosition.z, so the renumbering that leaves it
    // there has to run before this call.
    if (!IsSticker(c)) V_ClothesPosition.z = CategoryDepth(c);
    object->SetLocalPosition(V_ClothesPosition);
    V_ClothesMirror.x = gc_.bMirrorToggle ? -1.0f : 1.0f;
    object->SetLocalScale({V_ClothesMirror.x, 1});
    // A single garment has its own mirror flag on the doll, while a sticker's facing is added to
    // its layer.
    if (IsSingle(c)) gc_.GetDoll().SetMirror(c, gc_.bMirrorToggle);
    else if (StickerLayer* layer = gc_.Stickers(c)) layer->AddMirror(gc_.bMirrorToggle);
    if (info.pairedEntries)
        FitTextBox(*object, Entry(c, i + 1), V_ClothesPosition.z, V_ClothesMirror.x, gc_.GetTinting().C_Font);
    if (IsSticker(c)) AttachStickerHandlers(object, gc_.DD);
    SetSpriteOrAnimation(gc_.GetEngine().GetResources(), gc_.GetStickers().Sheet(c), object, c, code);
    object->SetActive(true);
    FollowUp(c, code, false);
}

// Only the hair branch looks at the loading flag. The garment colours are shown after the switch
// because the hair and coat branches can reset a picture to white.
void Wardrobe::FollowUp(int c, const std::string& sCode, bool loading) {
    const Doll& doll = gc_.GetDoll();
    Tinting& tinting = gc_.GetTinting();
    switch (Category(c).followUp) {
        case WearFollowUp::Layers: AdjustLayer(); break;
        case WearFollowUp::PlaceFaceDecoration: PlaceFaceDecoration(doll, sCode); break;
        case WearFollowUp::HairColour: HairFollowUp(doll, tinting, c, sCode, loading); break;
        case WearFollowUp::CoatColour: CoatFollowUp(doll, tinting, sCode); break;
        case WearFollowUp::None: break;
    }
    ShowGarmentColours(gc_, c);
}

// The given place is final: unlike in ApplyClothes, x isn't negated for a mirrored item and i
// isn't doubled for paired entries.
void Wardrobe::LoadClothes(GameObject* object, int k, int i, int px, int py) {
    if (!object || !IsCategory(k)) return;
    const Contents& e = Entry(k, i);
    object->SetSize({static_cast<float>(e.iWidth), static_cast<float>(e.iHeight)});
    if (Category(k).touchBox)
        SetCollider(object, {static_cast<float>(e.iWidthCollider), static_cast<float>(e.iHeightCollider)},
                    {static_cast<float>(e.iOffsetX), static_cast<float>(e.iOffsetY)});
    V_ClothesPosition.x = static_cast<float>(px);
    V_ClothesPosition.y = static_cast<float>(py);
    if (!IsSticker(k)) V_ClothesPosition.z = CategoryDepth(k);
    object->SetLocalPosition(V_ClothesPosition);
    if (IsSingle(k)) {
        // The facing comes from the doll, not the mirror button, so the doll's flags must be set
        // before this call, as WearOutfit does.
        V_ClothesMirror.x = gc_.GetDoll().Mirror(k) ? -1.0f : 1.0f;
        object->SetLocalScale({V_ClothesMirror.x, 1});
    } else {
        AttachStickerHandlers(object, gc_.DD);
    }
    SetSpriteOrAnimation(gc_.GetEngine().GetResources(), gc_.GetStickers().Sheet(k), object, k, e.sCode);
    object->SetActive(true);
    FollowUp(k, e.sCode, true);
}

// Finds the entry by the name of the picture shown. The result 0 means either the first entry or
// no match; WornEntry tells the two apart with -1.
int Wardrobe::NuvelDataCode(GameObject* object) const {
    const auto* image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) return 0;
    std::string name = image->SpriteName();
    // A fifth character other than 0 is read as 1, so a picture named A0123 matches the entry with
    // code A0121.
    if (name.size() > 4 && name[4] != '0') name[4] = '1';
    const int c = gc_.iCurrentCategory;
    if (c < 0 || c >= static_cast<int>(gc_.PD_Data.size())) return 0;
    const bool hair = Category(c).hairPart >= 0;
    const auto& list = gc_.PD_Data[c].Llist;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& code = list[i].sCode;
        // Hair is matched on its first five characters only, so A01205 finds A01200; other items
        // need the whole code. The first match wins.
        if (hair ? code.substr(0, 5) == name.substr(0, 5) : code == name) return static_cast<int>(i);
    }
    return 0;
}

// ApplyClothes and LoadClothes write an x scale of 1 or -1, so -1 reads as mirrored and 1 as not.
bool Wardrobe::NuvelDataMirror(GameObject* object) const {
    return object && static_cast<int>(object->LocalScale().x) != 1;
}

}  // namespace velnora
