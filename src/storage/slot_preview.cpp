#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "codec/save_record.h"
#include "storage/outfit_editor.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"
#include "storage/slot_colours.h"
#include "storage/slot_dress.h"
#include "shell/singleton.h"

namespace velnora {

namespace {

// The record an empty slot previews: the doll as a reset leaves it.
velnora::SaveData BareDoll() {
    velnora::SaveData d;
    d.sEyebrow = "A0000";
    d.sEye = "B0000";
    d.sMouth = "C0000";
    d.sHairFront = "E0000O";
    return d;
}

// Copies an editor body picture so the preview wears the same body.
void CopyPicture(const GameObject* from, GameObject* to) {
    if (!from || !to) return;
    const auto* source = from->GetComponent<Image>();
    auto* image = to->GetComponent<Image>();
    if (!source || !image) return;
    image->sprite = source->sprite;
    to->SetSize(from->Size());
    to->SetLocalPosition(from->LocalPosition());
}

int HairColourIndex(const velnora::SaveData& d, int c) {
    const int part = Category(c).hairPart;
    return part == 0 ? d.iColorHairFrontIndex : part == 1 ? d.iColorHairBackIndex : d.iColorHairAddIndex;
}

Color HairColour(const OutfitEditor& editor, int k, int part) {
    Color colour{1, 1, 1, 1};
    ui::ParseHtmlColor(editor.HairColourCode(k, part), &colour);
    return colour;
}

// A coloured hair shows its base, line and accessory pictures tinted from the palette; colour 0 its
// own picture alone.
void ColourHair(const OutfitEditor& editor, Resources& resources, GameObject* base, int c, const std::string& sCode,
                const velnora::SaveData& d) {
    GameObject* line = base->FindChild("GO_DataHairLine");
    GameObject* acc = base->FindChild("GO_DataHairAcc");
    const int k = HairColourIndex(d, c);
    auto* image = base->GetComponent<Image>();
    if (!line || !acc || !image) return;
    line->SetActive(false);
    acc->SetActive(false);
    image->color = {1, 1, 1, 1};
    if (k <= 0 || sCode.size() < 5) return;
    const std::string stem = std::string(sCode[4] != '0' ? "ImagesAni/" : "Images/") + CategoryLetter(c) + "/" +
                             sCode.substr(0, 5);
    const Sprite* tinted = resources.LoadSpriteAlone(stem + "B");
    if (!tinted) return;
    image->sprite = tinted;
    image->color = HairColour(editor, k, 0);
    auto show = [&](GameObject* o, const Sprite* sprite, Color colour) {
        if (!sprite) return;
        o->GetComponent<Image>()->sprite = sprite;
        o->GetComponent<Image>()->color = colour;
        o->SetSize(base->Size());
        o->SetActive(true);
    };
    show(line, resources.LoadSpriteAlone(stem + "L"), HairColour(editor, k, 1));
    show(acc, resources.LoadSpriteAlone(stem + "A"), {1, 1, 1, 1});
}

// A garment's zones in the slot's colours, on the layers over its cloth.
void ColourZones(Resources& resources, GameObject* part, int c, const Contents& e, const OutfitColours& colours) {
    const bool skinPart = Category(c).followUp == WearFollowUp::CoatColour && e.sCode.size() > 5 && e.sCode[5] != 'O';
    const std::string cloth = skinPart ? e.sCode.substr(0, 5) + "C" : e.sCode;
    const bool animated = e.sCode.size() > 4 && e.sCode[4] != '0';
    for (int zone = 0; zone < kColourZoneCount; ++zone) {
        GameObject* layer = part->FindChild("GO_DataZone" + std::to_string(zone + 1));
        if (!layer) continue;
        const ZoneColour& colour = colours.Of(c)[zone];
        const bool shown = colour && zone < static_cast<int>(e.sZones.size());
        layer->SetActive(shown);
        if (!shown) continue;
        auto* image = layer->GetComponent<Image>();
        image->sprite = resources.LoadSpriteAlone(std::string(animated ? "ImagesAni/" : "Images/") + CategoryLetter(c) +
                                                  "/" + cloth + "_" + std::to_string(zone + 1));
        image->color = ui::Hex(*colour);
        layer->SetSize(part->Size());
    }
}

// Shows one item of category c at its catalogue place, mirrored as stored, in the slot's colours; still
// pictures only.
void ShowItem(const OutfitEditor& editor, Resources& resources, GameObject* part, int c, const std::string& stored,
              bool mirrored, const velnora::SaveData& d, const OutfitColours& colours) {
    const bool hair = Category(c).hairPart >= 0;
    const std::string code = hair ? PlainHairCode(resources, c, stored) : stored;
    const Contents& e = Entry(editor, c, CatalogueIndex(editor, c, code));
    const bool animated = e.sCode.size() > 4 && e.sCode[4] != '0';
    const std::string path = std::string(animated ? "ImagesAni/" : "Images/") + CategoryLetter(c) + "/" + e.sCode;
    auto* image = part->GetComponent<Image>();
    if (image) image->sprite = resources.LoadSpriteAlone(path);
    const float mirror = mirrored ? -1.0f : 1.0f;
    part->SetSize({static_cast<float>(e.iWidth), static_cast<float>(e.iHeight)});
    part->SetLocalPosition(mirror * static_cast<float>(e.iXPosition), static_cast<float>(e.iYPosition));
    part->SetLocalScale({mirror, 1});
    part->SetActive(true);
    if (hair) ColourHair(editor, resources, part, c, e.sCode, d);
    if (HasColourZones(c)) ColourZones(resources, part, c, e, colours);
    if (Category(c).followUp == WearFollowUp::CoatColour) {
        // A coat with a skin-coloured part: its line picture ("C") over the base, which takes the skin
        // colour; any other coat shows its own picture untinted.
        GameObject* line = part->FindChild("GO_DataPoseLine");
        const bool skinPart = stored.size() > 5 && stored[5] == 'H';
        if (image) image->color = {1, 1, 1, 1};
        if (line) line->SetActive(false);
        if (skinPart && line && image) {
            Color skin{1, 1, 1, 1};
            ui::ParseHtmlColor(editor.GetColorSkinCode(d.iColorSkinIndex), &skin);
            image->color = skin;
            auto* lineImage = line->GetComponent<Image>();
            lineImage->sprite = resources.LoadSpriteAlone(std::string(animated ? "ImagesAni/K/" : "Images/K/") + stored.substr(0, 5) + "C");
            lineImage->color = {1, 1, 1, 1};
            line->SetSize(part->Size());
            line->SetActive(true);
        }
    }
}

void ShowGarment(const OutfitEditor& editor, Resources& resources, GameObject* part, const GarmentMember& m,
                 const velnora::SaveData& d, const OutfitColours& colours) {
    const std::string stored = (d.*m.code).value_or("none");
    if (!m.AlwaysWorn() && stored == "none") {
        part->SetActive(false);
        return;
    }
    ShowItem(editor, resources, part, GarmentCategory(m, stored), stored, d.*m.mirror, d, colours);
}

// The slot's one-piece, stored beside its record, over the top and bottoms the record may hold.
void ShowDress(const OutfitEditor& editor, Resources& resources, GameObject* doll, const velnora::SaveData& d,
               const OutfitColours& colours, const std::optional<SlotDress>& dress) {
    GameObject* part = doll->FindChild("GO_DataDress");
    if (!part) return;
    part->SetActive(false);
    if (!dress) return;
    for (const char* rival : {"GO_DataPart7", "GO_DataPart8"})
        if (GameObject* o = doll->FindChild(rival)) o->SetActive(false);
    OutfitColours withDress = colours;
    withDress.Of(kDresses) = dress->colours;
    ShowItem(editor, resources, part, kDresses, dress->code, dress->mirror, d, withDress);
}

// Moves a part to the sibling position directly above (after) or directly below (before) another.
void PlaceNextTo(GameObject* part, const GameObject* anchor, bool above) {
    if (!part || !anchor || part == anchor) return;
    const int from = part->SiblingIndex(), at = anchor->SiblingIndex();
    // Taking the part out first shifts the anchor down by one when the part lay before it.
    const int anchorAfterRemoval = from < at ? at - 1 : at;
    part->SetSiblingIndex(above ? anchorAfterRemoval + 1 : anchorAfterRemoval);
}

// Orders top, bottoms and shoes by the record's layer switches, from the socks up; then coat and
// necklace under the bag by the necklace switch. Switch values other than 0 and 1 leave the three
// garments as they are.
void OrderLayers(GameObject* doll, const velnora::SaveData& d) {
    auto part = [doll](int index) { return doll->FindChild("GO_DataPart" + std::to_string(index)); };
    enum { kShirt = 7, kPants = 8, kCoat = 9, kSocks = 10, kShoes = 11, kNecklace = 12, kBag = 14 };
    const int shirt = d.iLayerShirt, shoes = d.iLayerShoes;
    std::vector<int> order;
    if (shirt == 0 && shoes == 0) order = {kShoes, kShirt, kPants};
    else if (shirt == 1 && shoes == 0) order = {kShoes, kPants, kShirt};
    else if (shirt == 0 && shoes == 1) order = {kShirt, kPants, kShoes};
    else if (shirt == 1 && shoes == 1) order = {kPants, kShoes, kShirt};
    const GameObject* previous = part(kSocks);
    for (int index : order) {
        GameObject* o = part(index);
        PlaceNextTo(o, previous, true);
        previous = o;
    }
    // A one-piece takes the bottoms' place, as on the editor's doll.
    if (GameObject* dress = doll->FindChild("GO_DataDress"); dress && dress->ActiveSelf())
        PlaceNextTo(dress, part(kPants), true);
    const bool necklaceOver = d.iLayerNecklace != 0;
    GameObject* first = part(necklaceOver ? kNecklace : kCoat);
    GameObject* second = part(necklaceOver ? kCoat : kNecklace);
    PlaceNextTo(first, part(kBag), false);
    PlaceNextTo(second, first, false);
}

// A face decoration marked 'D' lies directly over the body, under the face; any other directly under
// the socks, over the face.
void PlaceFaceDecoration(GameObject* doll, const velnora::SaveData& d) {
    GameObject* decoration = doll->FindChild("GO_DataPart3");
    const std::string code = d.sFaceAdorment.value_or("none");
    if (!decoration || code == "none") return;
    if (code.size() > 5 && code[5] == 'D') PlaceNextTo(decoration, doll->FindChild("GO_DataBodyBase"), true);
    else PlaceNextTo(decoration, doll->FindChild("GO_DataPart10"), false);
}

// The pictures a doll shows (its shown parts), decoded or not.
void Pictures(const GameObject& o, std::vector<const Texture*>& out) {
    if (!o.ActiveSelf()) return;
    if (const auto* image = o.GetComponent<Image>(); image && image->sprite) out.push_back(image->sprite->texture);
    for (const auto& child : o.Children()) Pictures(*child, out);
}

}  // namespace

// A doll is shown once every picture it wears is decoded: the worker decodes those not in yet, and until
// then the slot shows its frame alone. The doll's parts are set for the slot at once, so what appears is always this
// slot's outfit, however often the page was turned meanwhile.
void SaveLoadController::WaitForPictures(int k) {
    L_PreviewWaiting[k].clear();
    GameObject* doll = GO_DataDoll[k];
    if (!doll || !doll->ActiveSelf()) return;
    for (const auto& child : doll->Children()) Pictures(*child, L_PreviewWaiting[k]);
    if (L_PreviewWaiting[k].empty()) return;
    Resources& resources = GetEngine().GetResources();
    for (const Texture* texture : L_PreviewWaiting[k]) resources.DecodeInBackground(*texture);
    // Shown by the next check of the frame (ShowReadyPreviews), once every doll of the page is dressed: the
    // dressing of one doll may give back a picture of another that is not yet on screen.
    doll->SetActive(false);
}

// Reading ahead comes first: the dolls shown last frame have been drawn since, and so keep their pictures
// while the next page's dressing asks for others.
void SaveLoadController::ShowReadyPreviews() {
    ReadAhead();
    Resources& resources = GetEngine().GetResources();
    for (int k = 0; k < kSlotsOnView; ++k) {
        std::vector<const Texture*>& waiting = L_PreviewWaiting[k];
        if (waiting.empty()) continue;
        // Every picture of the doll must be in at once: one that came early may have been given back to
        // make room since, and is asked for again.
        bool all = true;
        for (const Texture* texture : waiting) {
            if (texture->decoded) continue;
            all = false;
            resources.DecodeInBackground(*texture);
        }
        if (!all) continue;
        waiting.clear();
        if (GO_DataDoll[k]) GO_DataDoll[k]->SetActive(true);
    }
}

void SaveLoadController::LoadSlot(int k, int iSlot) {
    if (k < 0 || k >= kSlotsOnView || !OE_Editor) return;
    const std::string text = SlotText(iSlot);
    const bool empty = text == kEmptySlotText;
    Result<velnora::SaveData> read = empty ? Result<velnora::SaveData>::Success(BareDoll()) : DecodeSaveText(text);
    if (ValidSlot(iSlot) && !empty) L_SlotState[iSlot] = read.Ok() ? SlotState::Outfit : SlotState::Damaged;
    if (GO_DataEmpty[k]) GO_DataEmpty[k]->SetActive(empty);
    if (Txt_DataDamaged[k]) Txt_DataDamaged[k]->Owner()->SetActive(!read.Ok());
    GameObject* doll = GO_DataDoll[k];
    if (!doll) return;
    L_PreviewWaiting[k].clear();
    doll->SetActive(read.Ok());
    if (!read.Ok()) return;
    const bool stored = !empty && S_Singleton;
    DressPreview(doll, *read.value, stored ? StoredSlotColours(S_Singleton->Preferences(), iSlot) : OutfitColours{},
                 stored ? StoredSlotDress(S_Singleton->Preferences(), iSlot) : std::nullopt);
    WaitForPictures(k);
}

// Once the page on view is shown whole, the next page's pictures are decoded ahead, once: its dolls are
// dressed out of sight and what they wear is handed to the worker. Nothing more is done while idle.
void SaveLoadController::ReadAhead() {
    const int page = iCurrentPage + 1;
    if (!GO_ReadAhead || !OE_Editor || iReadAheadPage == page || page >= iSavePageMax) return;
    if (!GO_SaveLoad || !GO_SaveLoad->ActiveSelf() || iPageDataFirst < 0) return;
    for (int k = 0; k < kSlotsOnView; ++k)
        if (!PreviewReady(k)) return;
    iReadAheadPage = page;
    Resources& resources = GetEngine().GetResources();
    for (int k = 0; k < kSlotsOnView; ++k) {
        const int slot = page * kSlotsOnView + k;
        if (!ValidSlot(slot) || L_SlotState[slot] == SlotState::Empty || L_SlotState[slot] == SlotState::Damaged) continue;
        Result<velnora::SaveData> read = DecodeSaveText(SlotText(slot));
        if (!read.Ok()) continue;
        DressPreview(GO_ReadAhead, *read.value, S_Singleton ? StoredSlotColours(S_Singleton->Preferences(), slot) : OutfitColours{},
                     S_Singleton ? StoredSlotDress(S_Singleton->Preferences(), slot) : std::nullopt);
        std::vector<const Texture*> pictures;
        for (const auto& child : GO_ReadAhead->Children()) Pictures(*child, pictures);
        for (const Texture* texture : pictures) resources.DecodeInBackground(*texture);
    }
}

void SaveLoadController::DressPreview(GameObject* doll, const velnora::SaveData& d, const OutfitColours& colours,
                                      const std::optional<SlotDress>& dress) {
    GameObject* body = doll->FindChild("GO_DataBodyBase");
    const GameObject* editorBody = OE_Editor->Body();
    CopyPicture(editorBody, body);
    if (body && editorBody) CopyPicture(editorBody->FindChild("BodyLine"), body->FindChild("GO_DataBodyLine"));
    if (auto* skin = body ? body->GetComponent<Image>() : nullptr) {
        skin->color = {1, 1, 1, 1};
        ui::ParseHtmlColor(OE_Editor->GetColorSkinCode(d.iColorSkinIndex), &skin->color);
    }
    Resources& resources = GetEngine().GetResources();
    const auto& members = GarmentMembers();
    for (const GarmentMember& m : members) {
        const std::string name = "GO_DataPart" + std::to_string(&m - members.data());
        if (GameObject* part = doll->FindChild(name)) ShowGarment(*OE_Editor, resources, part, m, d, colours);
    }
    ShowDress(*OE_Editor, resources, doll, d, colours, dress);
    PlaceFaceDecoration(doll, d);
    OrderLayers(doll, d);
}

}  // namespace velnora
