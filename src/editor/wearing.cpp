#include <cmath>

#include "app/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"

namespace velnora {

float CategoryDepth(int c) {
    switch (c) {
        case 6: return 7;
        case 7: return 4;
        case 8:
        case 9: return 3;
        case 10: return 5;
        case 11: return 1;
        case 12: return 2;
        case 15: return 6;
        case 16: return 8;
        case 17: return 9;
        default: return 0;
    }
}

GameObject* GameController::CategoryObject(int c) const {
    GameObject* const objects[kSingleCount] = {GO_Eyebrow,     GO_Eye,    GO_Mouth,       GO_FaceAdorment, GO_HairFrontBase,
                                               GO_HairBackBase, GO_HairAddBase, GO_Shirt, GO_Pants,   GO_Pants,
                                               GO_PoseBase,     GO_Socks,  GO_Shoes,       GO_AccNecklace,  GO_AccEarring,
                                               GO_AccBag,       GO_AccHairband, GO_AccGlass};
    return c >= 0 && c < kSingleCount ? objects[c] : nullptr;
}

const Contents& GameController::Entry(int c, int i) const {
    static const Contents kNone;
    if (c < 0 || c >= static_cast<int>(PD_Data.size())) return kNone;
    const auto& list = PD_Data[c].Llist;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNone;
}

int GameController::SelectedButtonIndex() const {
    const GameObject* selected = eventSystem ? eventSystem->CurrentSelected() : nullptr;
    if (!selected) return 0;
    const std::string& name = selected->Name();
    const std::string prefix = "Button_";
    if (name.rfind(prefix, 0) != 0) return 0;
    try {
        return std::stoi(name.substr(prefix.size()));
    } catch (...) {
        return 0;
    }
}

void GameController::OnClickItem() {
    const int i = SelectedButtonIndex();
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    if (c <= 17) {
        GameObject* object = CategoryObject(c);
        if (c == 0 || c == 1 || c == 2 || c == 4 || (object && object->ActiveSelf())) UndoAvailable(object);
        ApplyClothes(object, i);
        PopSelectedButton();
    }
    ClearRedo();
}

void GameController::SetSpriteOrAnimation(GameObject* object, int c, const std::string& sCode) {
    auto* image = object->GetComponent<Image>();
    auto* animator = object->GetComponent<Animator>();
    Resources& resources = GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(c));
    if (sCode.size() > 4 && sCode[4] != '0') {
        if (animator) animator->SetAnimation(resources.LoadAnimation("ImagesAni/" + letter + "/" + sCode));
        return;
    }
    if (animator) animator->SetAnimation(nullptr);
    if (!image) return;
    const std::vector<const Sprite*>* sheet = c == 18 ? &Spr_ImagesS : c == 19 ? &Spr_ImagesT
                                              : c == 20 ? &Spr_ImagesU : c == 22 ? &Spr_ImagesW : nullptr;
    if (!sheet) {
        image->sprite = resources.LoadSprite("Images/" + letter + "/" + sCode);
        return;
    }
    image->sprite = sheet->empty() ? nullptr : sheet->front();
    for (const Sprite* s : *sheet)
        if (s->name == sCode) image->sprite = s;
}

void GameController::PlaceFaceDecoration(const std::string& sCode) {
    if (!GO_FaceAdorment || !GO_Body || !GO_Socks) return;
    if (sCode.size() > 5 && sCode[5] == 'D') GO_FaceAdorment->SetSiblingIndex(GO_Body->SiblingIndex() + 1);
    else GO_FaceAdorment->SetSiblingIndex(GO_Socks->SiblingIndex() - 1);
}

void GameController::HairFollowUp(int c, const std::string& sCode, bool loading) {
    const int flag = c - 4;
    GameObject* const bases[] = {GO_HairFrontBase, GO_HairBackBase, GO_HairAddBase};
    GameObject* const lines[] = {GO_HairFrontLine, GO_HairBackLine, GO_HairAddLine};
    GameObject* const accs[] = {GO_HairFrontAcc, GO_HairBackAcc, GO_HairAddAcc};
    const int colour = GetColorIndex(flag + 1);
    if (colour != 0) {
        ApplyHairColor(flag, sCode, bases[flag], lines[flag], accs[flag]);
        return;
    }
    if (loading && bases[flag])
        if (auto* image = bases[flag]->GetComponent<Image>()) image->color = {1, 1, 1, 1};
    for (GameObject* o : {lines[flag], accs[flag]}) {
        if (!o) continue;
        if (auto* a = o->GetComponent<Animator>()) a->SetAnimation(nullptr);
        o->SetActive(false);
    }
}

void GameController::CoatFollowUp(const std::string& sCode) {
    if (sCode.size() > 5 && sCode[5] == 'O') {
        if (auto* image = GO_PoseBase ? GO_PoseBase->GetComponent<Image>() : nullptr) image->color = {1, 1, 1, 1};
        if (GO_PoseLine) GO_PoseLine->SetActive(false);
    } else {
        ApplyPoseColor(sCode);
    }
}

namespace {
void SetCollider(GameObject* object, Vec2 size, Vec2 offset) {
    if (auto* box = object->GetComponent<BoxCollider2D>()) {
        box->size = size;
        box->offset = offset;
    }
}
std::vector<bool>* StickerMirrorList(GameController& gc, int c) {
    switch (c) {
        case 18: return &gc.L_MEtcFront;
        case 19: return &gc.L_MEtcBack;
        case 20: return &gc.L_MPet;
        case 21: return &gc.L_MSpeechBubble;
        case 22: return &gc.L_MFont;
        default: return nullptr;
    }
}
}  // namespace

void GameController::ApplyClothes(GameObject* object, int i) {
    if (!object) return;
    const int c = iCurrentCategory;
    if (c == 21) i = 2 * i;
    const Contents& e = Entry(c, i);
    const std::string code = e.sCode;
    V_ClothesSize = {static_cast<float>(e.iWidth), static_cast<float>(e.iHeight)};
    object->SetSize(V_ClothesSize);
    if (c > 5 && c != 13 && c != 14) {
        V_ClothesColliderSize = {static_cast<float>(e.iWidthCollider), static_cast<float>(e.iHeightCollider)};
        V_ClothesColliderOffset = {static_cast<float>(e.iOffsetX), static_cast<float>(e.iOffsetY)};
        SetCollider(object, V_ClothesColliderSize, V_ClothesColliderOffset);
    }
    const bool negate = bMirrorToggle && (c < 18 || c == 19 || c == 21);
    V_ClothesPosition.x = static_cast<float>(negate ? -e.iXPosition : e.iXPosition);
    V_ClothesPosition.y = static_cast<float>(e.iYPosition);
    if (c < 18 || c > 22) V_ClothesPosition.z = CategoryDepth(c);
    object->SetLocalPosition(V_ClothesPosition);
    V_ClothesMirror.x = bMirrorToggle ? -1.0f : 1.0f;
    object->SetLocalScale({V_ClothesMirror.x, 1});
    if (c < 18) bMirror[c] = bMirrorToggle;
    else if (auto* list = StickerMirrorList(*this, c)) list->push_back(bMirrorToggle);
    if (c == 21) ApplySpeechBubbleTextBox(object, i + 1);
    if (c >= 18 && c <= 22) AttachStickerHandlers(object);
    SetSpriteOrAnimation(object, c, code);
    object->SetActive(true);
    if (c == 7 || c == 12 || c == 13) AdjustLayer();
    else if (c == 3) PlaceFaceDecoration(code);
    else if (c >= 4 && c <= 6) HairFollowUp(c, code, false);
    else if (c == 10) CoatFollowUp(code);
}

void GameController::ApplySpeechBubbleTextBox(GameObject* bubble, int j) {
    InputField* field = bubble->GetComponentInChildren<InputField>();
    if (!field) return;
    const Contents& box = Entry(21, j);
    GameObject* t = field->Owner();
    V_ClothesSize = {static_cast<float>(box.iWidth), static_cast<float>(box.iHeight)};
    t->SetSize(V_ClothesSize);
    V_ClothesPosition.x = static_cast<float>(box.iXPosition);
    V_ClothesPosition.y = static_cast<float>(box.iYPosition);
    t->SetLocalPosition(V_ClothesPosition);
    t->SetLocalScale({V_ClothesMirror.x, 1});
    if (ui::ParseHtmlColor(box.sCode, &C_Font) && field->textComponent) field->textComponent->color = C_Font;
}

void GameController::LoadClothes(GameObject* object, int k, int i, int px, int py) {
    if (!object) return;
    const Contents& e = Entry(k, i);
    object->SetSize({static_cast<float>(e.iWidth), static_cast<float>(e.iHeight)});
    if (k > 5 && k != 13 && k != 14)
        SetCollider(object, {static_cast<float>(e.iWidthCollider), static_cast<float>(e.iHeightCollider)},
                    {static_cast<float>(e.iOffsetX), static_cast<float>(e.iOffsetY)});
    V_ClothesPosition.x = static_cast<float>(px);
    V_ClothesPosition.y = static_cast<float>(py);
    if (k < 18 || k > 22) V_ClothesPosition.z = CategoryDepth(k);
    object->SetLocalPosition(V_ClothesPosition);
    if (k < 18) {
        V_ClothesMirror.x = bMirror[k] ? -1.0f : 1.0f;
        object->SetLocalScale({V_ClothesMirror.x, 1});
    } else {
        AttachStickerHandlers(object);
    }
    SetSpriteOrAnimation(object, k, e.sCode);
    object->SetActive(true);
    if (k == 3) PlaceFaceDecoration(e.sCode);
    else if (k >= 4 && k <= 6) HairFollowUp(k, e.sCode, true);
    else if (k == 7 || k == 12 || k == 13) AdjustLayer();
    else if (k == 10) CoatFollowUp(e.sCode);
}

int GameController::NuvelDataCode(GameObject* object) const {
    const auto* image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) return 0;
    std::string name = image->SpriteName();
    if (name.size() > 4 && name[4] != '0') name[4] = '1';
    const int c = iCurrentCategory;
    const bool hair = c >= 4 && c <= 6;
    if (c < 0 || c >= static_cast<int>(PD_Data.size())) return 0;
    const auto& list = PD_Data[c].Llist;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& code = list[i].sCode;
        if (hair ? code.substr(0, 5) == name.substr(0, 5) : code == name) return static_cast<int>(i);
    }
    return 0;
}

bool GameController::NuvelDataMirror(GameObject* object) const {
    return object && static_cast<int>(object->LocalScale().x) != 1;
}

}  // namespace velnora
