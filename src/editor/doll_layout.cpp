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

// The object category c is worn on; the categories with a touch box can be dragged.
GameObject* Wear(Doll& doll, GameObject* parent, int c, const std::string& name, DragDropController* dd) {
    GameObject* o = WornObject(parent, name, Category(c).touchBox, dd);
    doll.SetWorn(c, o);
    return o;
}

// A hair part: the base object with its line and accessory layers as children, so they move and
// mirror with it.
void HairPart(Doll& doll, GameObject* parent, int part, const std::string& name, DragDropController* dd) {
    GameObject* base = Wear(doll, parent, HairCategory(part), "GO_Hair" + name + "Base", dd);
    GameObject* line = WornObject(base, "GO_Hair" + name + "Line", false, dd);
    doll.SetHairLayers(part, line, WornObject(base, "GO_Hair" + name + "Acc", false, dd));
}

// The colour zones' layers over a garment's cloth: the last children of its object, so a coat's are drawn
// over its line layer as well.
void ZoneLayers(Doll& doll, int c, DragDropController* dd) {
    GameObject* worn = doll.Worn(c);
    std::array<GameObject*, kColourZoneCount> layers{};
    for (int zone = 0; zone < kColourZoneCount; ++zone)
        layers[zone] = WornObject(worn, worn->Name() + "Zone" + std::to_string(zone + 1), false, dd);
    doll.Garments().SetLayers(c, layers);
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
    Doll& d = gc.GetDoll();
    HairPart(d, doll, 1, "Back", dd);
    GameObject* body = doll->AddChild("GO_Body");
    body->AddComponent<Image>()->raycastTarget = false;
    GameObject* bodyLine = body->AddChild("BodyLine");
    bodyLine->AddComponent<Image>()->raycastTarget = false;
    const NuvelData bodyData = NuvelData::LoadPath(engine.GetResources(), "Data/Body");
    PlaceBodyPart(engine, body, bodyData, "Body_Skin");
    PlaceBodyPart(engine, bodyLine, bodyData, "Body_Line");
    // The line layer is placed on the board like the skin: make its position relative to the body.
    const Vec3 bp = body->LocalPosition(), lp = bodyLine->LocalPosition();
    bodyLine->SetLocalPosition(lp.x - bp.x, lp.y - bp.y);
    d.SetBody(body);
    Wear(d, doll, kEyes, "GO_Eye", dd);
    Wear(d, doll, kEyebrows, "GO_Eyebrow", dd);
    Wear(d, doll, kMouth, "GO_Mouth", dd);
    Wear(d, doll, kFaceDecoration, "GO_FaceAdorment", dd);
    Wear(d, doll, kSocks, "GO_Socks", dd);
    Wear(d, doll, kShoes, "GO_Shoes", dd);
    Wear(d, doll, kBottoms, "GO_Pants", dd);
    Wear(d, doll, kTops, "GO_Shirt", dd);
    Wear(d, doll, kDresses, "GO_Dress", dd);
    GameObject* coat = Wear(d, doll, kCoats, "GO_PoseBase", dd);
    d.SetCoatLine(WornObject(coat, "GO_PoseLine", false, dd));
    Wear(d, doll, kNecklaces, "GO_AccNecklace", dd);
    Wear(d, doll, kBags, "GO_AccBag", dd);
    Wear(d, doll, kEarrings, "GO_AccEarring", dd);
    HairPart(d, doll, 0, "Front", dd);
    HairPart(d, doll, 2, "Add", dd);
    Wear(d, doll, kHairbands, "GO_AccHairband", dd);
    Wear(d, doll, kGlasses, "GO_AccGlass", dd);
    for (int c = 0; c < kSingleCount; ++c)
        if (HasColourZones(c) && c != kTrousers) ZoneLayers(d, c, dd);
}

}  // namespace velnora
