#include "shell/look.h"
#include "editor/drag_drop_controller.h"
#include "editor/game_controller.h"
#include "editor/game_scene.h"
#include "editor/nuvel_data.h"
#include "editor/ui_sprites.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"

namespace velnora {

namespace {

// A worn-item object: an image with an animation player, and for draggable categories a touch box
// and the four pointer bindings of the drag controller.
GameObject* WornObject(GameObject* parent, const std::string& name, bool draggable, DragDropController* dd) {
    GameObject* o = parent->AddChild(name);
    auto* image = o->AddComponent<Image>();
    image->raycastTarget = draggable;
    o->AddComponent<Animator>();
    if (draggable) {
        o->AddComponent<BoxCollider2D>();
        auto* trigger = o->AddComponent<EventTrigger>();
        trigger->Add(PointerEventKind::Down, [dd](PointerEventData&) { dd->OnPointerDown(); });
        trigger->Add(PointerEventKind::Up, [dd](PointerEventData&) { dd->OnPointerUp(); });
        trigger->Add(PointerEventKind::BeginDrag, [dd](PointerEventData&) { dd->OnDragBegin(); });
        trigger->Add(PointerEventKind::Drag, [dd](PointerEventData&) { dd->OnDrag(); });
    }
    o->SetActive(false);
    return o;
}

// A hair part: the base object with its line and accessory layers as children, so they move and
// mirror with it.
GameObject* HairPart(GameObject* parent, const std::string& name, bool draggable, DragDropController* dd,
                     GameObject** line, GameObject** acc) {
    GameObject* base = WornObject(parent, "GO_Hair" + name + "Base", draggable, dd);
    *line = WornObject(base, "GO_Hair" + name + "Line", false, dd);
    *acc = WornObject(base, "GO_Hair" + name + "Acc", false, dd);
    return base;
}

void PlaceBodyPart(Engine& engine, GameObject* o, const NuvelData& body, const std::string& code) {
    const int i = body.IndexOfCode(code);
    if (i >= static_cast<int>(body.Llist.size())) return;
    const Contents& e = body.Llist[i];
    if (e.sCode != code) return;
    o->SetSize({static_cast<float>(e.iWidth), static_cast<float>(e.iHeight)});
    o->SetLocalPosition(static_cast<float>(e.iXPosition), static_cast<float>(e.iYPosition));
    if (auto* image = o->GetComponent<Image>()) image->sprite = engine.GetResources().LoadSpriteAlone("Images/Body/" + code);
}

}  // namespace

void BuildDoll(Engine& engine, GameController& gc, GameObject* gameObjects) {
    DragDropController* dd = gc.DD;
    auto group = [&](int c, const char* name) { gc.Stickers(c)->SetParent(ui::Node(gameObjects, name)); };
    group(kWings, "GO_EtcBack");
    GameObject* doll = ui::Node(gameObjects, "Doll", {0, 0}, {640, 960});
    group(kSpeechBubbles, "GO_SpeechBubble");
    group(kPets, "GO_Pet");
    group(kFrontDecorations, "GO_EtcFront");
    group(kTextLabels, "GO_Font");
    // The flash of a surprise outfit, over the doll and her stickers; it never takes a touch.
    const Sprite* sparkle = look::Ui(engine, ui_sprite::kSurpriseSparkle);
    Image* flash = ui::AddImage(gameObjects, "GO_SurpriseSparkle", {0, 60}, {560, 560}, look::kWhite, sparkle);
    flash->raycastTarget = false;
    flash->Owner()->SetActive(false);
    gc.GO_SurpriseSparkle = flash->Owner();

    // The authored order, bottom to top. The layer rules need the socks before the top, bottoms and
    // shoes, the coat and necklace before the bag, and the face decoration between body and socks.
    gc.GO_HairBackBase = HairPart(doll, "Back", false, dd, &gc.GO_HairBackLine, &gc.GO_HairBackAcc);
    GameObject* body = doll->AddChild("GO_Body");
    gc.Img_Skin = body->AddComponent<Image>();
    gc.Img_Skin->raycastTarget = false;
    GameObject* bodyLine = body->AddChild("BodyLine");
    bodyLine->AddComponent<Image>()->raycastTarget = false;
    const NuvelData bodyData = NuvelData::LoadPath(engine.GetResources(), "Data/Body");
    PlaceBodyPart(engine, body, bodyData, "Body_Skin");
    PlaceBodyPart(engine, bodyLine, bodyData, "Body_Line");
    // The line layer is placed on the board like the skin: make its position relative to the body.
    const Vec3 bp = body->LocalPosition(), lp = bodyLine->LocalPosition();
    bodyLine->SetLocalPosition(lp.x - bp.x, lp.y - bp.y);
    gc.GO_Body = body;
    gc.GO_Eye = WornObject(doll, "GO_Eye", false, dd);
    gc.GO_Eyebrow = WornObject(doll, "GO_Eyebrow", false, dd);
    gc.GO_Mouth = WornObject(doll, "GO_Mouth", false, dd);
    gc.GO_FaceAdorment = WornObject(doll, "GO_FaceAdorment", false, dd);
    gc.GO_Socks = WornObject(doll, "GO_Socks", true, dd);
    gc.GO_Shoes = WornObject(doll, "GO_Shoes", true, dd);
    gc.GO_Pants = WornObject(doll, "GO_Pants", true, dd);
    gc.GO_Shirt = WornObject(doll, "GO_Shirt", true, dd);
    gc.GO_PoseBase = WornObject(doll, "GO_PoseBase", true, dd);
    gc.GO_PoseLine = WornObject(gc.GO_PoseBase, "GO_PoseLine", false, dd);
    gc.GO_AccNecklace = WornObject(doll, "GO_AccNecklace", false, dd);
    gc.GO_AccBag = WornObject(doll, "GO_AccBag", true, dd);
    gc.GO_AccEarring = WornObject(doll, "GO_AccEarring", false, dd);
    gc.GO_HairFrontBase = HairPart(doll, "Front", false, dd, &gc.GO_HairFrontLine, &gc.GO_HairFrontAcc);
    gc.GO_HairAddBase = HairPart(doll, "Add", true, dd, &gc.GO_HairAddLine, &gc.GO_HairAddAcc);
    gc.GO_AccHairband = WornObject(doll, "GO_AccHairband", true, dd);
    gc.GO_AccGlass = WornObject(doll, "GO_AccGlass", true, dd);
}

}  // namespace velnora
