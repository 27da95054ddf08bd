#include "shell/sounds_controller.h"
#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/info_controller.h"

namespace velnora {

GameController::StickerKind GameController::Kind(int c) {
    struct Lists {
        std::vector<GameObject*>* objects;
        std::vector<bool>* mirrors;
        GameObject* parent;
    };
    const Lists lists[kStickerKindCount] = {{&L_EtcFront, &L_MEtcFront, GO_EtcFront},
                                            {&L_EtcBack, &L_MEtcBack, GO_EtcBack},
                                            {&L_Pet, &L_MPet, GO_Pet},
                                            {&L_SpeechBubble, &L_MSpeechBubble, GO_SpeechBubble},
                                            {&L_Font, &L_MFont, GO_Font}};
    if (!IsSticker(c)) c = kTextLabels;
    const Lists& l = lists[StickerOrdinal(c)];
    const StickerInfo& s = Category(c).sticker;
    return {l.objects, l.mirrors, l.parent, s.templatePath, s.namePrefix, s.tag, s.depthBand};
}

std::vector<const Sprite*>* GameController::StickerSheet(int c) {
    std::vector<const Sprite*>* const sheets[kStickerKindCount] = {&Spr_ImagesS, &Spr_ImagesT, &Spr_ImagesU, nullptr,
                                                                   &Spr_ImagesW};
    return IsSticker(c) && Category(c).stickerSheet ? sheets[StickerOrdinal(c)] : nullptr;
}

void GameController::AttachStickerHandlers(GameObject* sticker) {
    auto* trigger = sticker->GetComponent<EventTrigger>();
    if (!trigger || !DD) return;
    DragDropController* dd = DD;
    trigger->Add(PointerEventKind::Down, [dd](PointerEventData&) { dd->OnPointerDown(); });
    trigger->Add(PointerEventKind::Up, [dd](PointerEventData&) { dd->OnPointerUp(); });
    trigger->Add(PointerEventKind::BeginDrag, [dd](PointerEventData&) { dd->OnDragBegin(); });
    trigger->Add(PointerEventKind::Drag, [dd](PointerEventData&) { dd->OnDrag(); });
}

void GameController::OnClickMultiItems() {
    const int i = SelectedButtonIndex();
    const int c = iCurrentCategory;
    if (!IsSticker(c)) return;
    const StickerKind kind = Kind(c);
    if (static_cast<int>(kind.objects->size()) >= iMaxItemCount) {
        if (InfoController* info = Info()) info->LimitItemMaxcount(iMaxItemCount);
        return;
    }
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (!kind.parent) return;
    GameObject* sticker = GetEngine().Instantiate(kind.templatePath, *kind.parent);
    if (!sticker) return;
    kind.objects->push_back(sticker);
    ChangeItemsName();
    ApplyClothes(sticker, i);
}

void GameController::ChangeItemsName() { LoadChangeItemsName(iCurrentCategory); }

void GameController::LoadChangeItemsName(int k) {
    if (!IsSticker(k)) return;
    const StickerKind kind = Kind(k);
    for (size_t n = 0; n < kind.objects->size(); ++n) {
        GameObject* o = (*kind.objects)[n];
        o->SetName(kind.prefix + std::to_string(n));
        const Vec3 p = o->LocalPosition();
        V_ClothesPosition = {p.x, p.y, static_cast<float>(kind.band + static_cast<int>(n))};
        o->SetLocalPosition(V_ClothesPosition);
    }
}

void GameController::InitMultiItems() {
    for (int c : kStickers) {
        const StickerKind kind = Kind(c);
        const std::vector<GameObject*> found = GetEngine().FindAllWithTag(kind.tag);
        kind.objects->clear();
        kind.mirrors->clear();
        for (GameObject* o : found) GetEngine().Destroy(o);
    }
}

void GameController::LoadMultiItems(int k, int i, int px, int py, const std::string& sText) {
    if (!IsSticker(k)) return;
    const StickerKind kind = Kind(k);
    if (!kind.parent) return;
    GameObject* sticker = GetEngine().Instantiate(kind.templatePath, *kind.parent);
    if (!sticker) return;
    V_ClothesMirror.x = !kind.mirrors->empty() && kind.mirrors->back() ? -1.0f : 1.0f;
    sticker->SetLocalScale({V_ClothesMirror.x, 1});
    kind.objects->push_back(sticker);
    if (Category(k).pairedEntries) {
        if (InputField* field = sticker->GetComponentInChildren<InputField>()) {
            const Contents& box = Entry(k, i + 1);
            GameObject* t = field->Owner();
            V_ClothesSize = {static_cast<float>(box.iWidth), static_cast<float>(box.iHeight)};
            t->SetSize(V_ClothesSize);
            t->SetLocalPosition({static_cast<float>(box.iXPosition), static_cast<float>(box.iYPosition), V_ClothesPosition.z});
            t->SetLocalScale({V_ClothesMirror.x, 1});
            field->SetValue(sText);
            if (ui::ParseHtmlColor(box.sCode, &C_Font) && field->textComponent) field->textComponent->color = C_Font;
        }
    }
    LoadClothes(sticker, k, i, px, py);
}

}  // namespace velnora
