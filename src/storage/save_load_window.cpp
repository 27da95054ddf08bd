#include "catalogue/colour_zones.h"
#include "shell/look.h"
#include "shell/singleton.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui_builder.h"
#include "popups/localised_label.h"
#include "popups/popup_windows.h"
#include "storage/save_load_controller.h"

namespace velnora {

namespace {

// Slots are 224 wide, so centres 226 apart leave a gap of 2, and three of them span 676 of the
// window's 704.
constexpr float kSlotSpacing = 226;
constexpr float kSlotY = 150;
// Shrinks the 640 x 960 doll to 192 x 288, which fits the 224 x 320 slot.
constexpr float kPreviewScale = 0.3f;

// The preview parts in drawing order, by their place in the garment table, as the editor's doll: back
// hair, the body, the face, the garments from the skin outwards, the bag, then what is worn on the head.
constexpr int kDrawOrder[] = {5, -1, 1, 0, 2, 3, 10, 11, 8, 7, 9, 12, 14, 13, 4, 6, 15, 16};

// Without a Singleton the English text is returned unchanged, so labels still show something.
std::string Localised(const std::string& english) {
    const Singleton* s = Singleton::instance;
    return s ? s->Text(english) : english;
}

// The picture ignores touches, so one laid over a slot leaves the tap to the slot's button.
Image* Picture(Engine& engine, GameObject* parent, const std::string& name, Vec2 size, const char* ui, Color fallback) {
    const Sprite* sprite = look::Ui(engine, ui);
    Image* image = ui::AddImage(parent, name, {0, 0}, size, look::TintFor(sprite, fallback), sprite);
    image->raycastTarget = false;
    return image;
}

GameObject* PreviewDoll(GameObject* slot) {
    GameObject* doll = ui::Node(slot, "GO_DataDoll", {0, 10}, {640, 960});
    doll->SetLocalScale({kPreviewScale, kPreviewScale});
    for (int index : kDrawOrder) {
        const std::string name = index < 0 ? "GO_DataBodyBase" : "GO_DataPart" + std::to_string(index);
        Image* part = ui::AddImage(doll, name, {0, 0}, {10, 10}, look::kWhite);
        part->raycastTarget = false;
        // The body's and each hair's line (and a hair's accessory) sit under their base, to hide with it.
        auto under = [part](const char* child) {
            ui::AddImage(part->Owner(), child, {0, 0}, {10, 10}, look::kWhite)->raycastTarget = false;
        };
        if (index < 0) under("GO_DataBodyLine");
        if (index == 9) under("GO_DataPoseLine");
        if (index >= 4 && index <= 6) {
            under("GO_DataHairLine");
            under("GO_DataHairAcc");
        }
        // The colour zones' layers, over the cloth (a coat's line layer included).
        if (index >= 0 && HasColourZones(kGarments[index]))
            for (int zone = 1; zone <= kColourZoneCount; ++zone) under(("GO_DataZone" + std::to_string(zone)).c_str());
    }
    // The one-piece, stored beside the record; the preview puts it in the bottoms' place.
    Image* dress = ui::AddImage(doll, "GO_DataDress", {0, 0}, {10, 10}, look::kWhite);
    dress->raycastTarget = false;
    dress->Owner()->SetActive(false);
    for (int zone = 1; zone <= kColourZoneCount; ++zone)
        ui::AddImage(dress->Owner(), "GO_DataZone" + std::to_string(zone), {0, 0}, {10, 10}, look::kWhite)->raycastTarget = false;
    return doll;
}

// Slot k is centred at 226 * (k - 1), so 0, 1 and 2 land at -226, 0 and 226. The button itself is
// fully transparent; what the player sees are the children added below, from the frames up to the
// unsaved tag and the caption.
void BuildSlot(Engine& engine, SaveLoadController& sl, GameObject* window, int k) {
    SaveLoadController* c = &sl;
    // Both c and k are captured by value, so each button keeps its own visible position (0 to 2),
    // not a stored slot number, whatever page is shown.
    Button* b = ui::AddButton(window, "Slot_" + std::to_string(k), {kSlotSpacing * (k - 1), kSlotY}, {224, 320},
                              {1, 1, 1, 0}, [c, k] { c->OnSelectedSlot(k); });
    GameObject* slot = b->Owner();
    sl.GO_DataUnselected[k] = Picture(engine, slot, "GO_DataUnselected", {224, 320}, "SaveSlotFrame", look::kCream)->Owner();
    sl.GO_DataSelected[k] =
        Picture(engine, slot, "GO_DataSelected", {224, 320}, "SaveSlotFrameSelected", look::kButter)->Owner();
    sl.GO_DataSelected[k]->SetActive(false);
    // Inside the frame, so the frame shows which slot is chosen.
    sl.GO_DataEmpty[k] = Picture(engine, slot, "GO_DataEmpty", {192, 280}, "SaveSlotEmpty", {1, 1, 1, 0})->Owner();
    sl.GO_DataDoll[k] = PreviewDoll(slot);
    sl.Txt_DataDamaged[k] =
        ui::AddText(slot, "Txt_DataDamaged", {0, 0}, {200, 120}, "!", 96, look::kRoseDeep);
    sl.Txt_DataDamaged[k]->Owner()->SetActive(false);
    // A tag across the doll's legs, on its own backing so it reads over any outfit.
    const Sprite* tag = look::Pill(engine, look::kWhite);
    Image* unsaved = ui::AddImage(slot, "GO_DataUnsaved", {0, -70}, {204, 64}, look::TintFor(tag, look::kWhite), tag);
    unsaved->raycastTarget = false;
    sl.GO_DataUnsaved[k] = unsaved->Owner();
    sl.Txt_DataUnsaved[k] = ui::AddText(unsaved->Owner(), "Txt_DataUnsaved", {0, 0}, {184, 52}, "", 24, look::kRoseDeep);
    sl.GO_DataUnsaved[k]->SetActive(false);
    // Centred at -190 and 50 high, the caption starts at -165, just under the slot's lower edge at
    // -160.
    sl.Txt_Data[k] = ui::AddText(slot, "Txt_Data", {0, -190}, {220, 50}, "", 30, look::kInk);
}

Button* Pill(Engine& engine, GameObject* window, const std::string& name, Vec2 at, Color colour,
             const std::string& label, std::function<void()> onClick, Vec2 size = {200, 84}) {
    const Sprite* pill = look::Pill(engine, colour);
    Button* b = ui::AddButton(window, name, at, size, look::TintFor(pill, colour), std::move(onClick), pill);
    Text* text = ui::AddText(b->Owner(), "Label", {0, 0}, look::PillLabel(pill, size), label, 30, look::kInk);
    text->bestFit = true;
    text->minSize = 30 * look::kLeastLabelShare;
    FollowLanguage(text, label);
    return b;
}

Button* Round(Engine& engine, GameObject* window, const std::string& name, Vec2 at, const char* picture,
              const char* glyph, float mirror, std::function<void()> onClick) {
    const Sprite* sprite = look::Ui(engine, picture);
    Button* b = ui::AddButton(window, name, at, {104, 100}, look::TintFor(sprite, look::kRose), std::move(onClick), sprite);
    b->Owner()->SetLocalScale({mirror, 1});
    if (!sprite) ui::AddText(b->Owner(), "Glyph", {0, 0}, {90, 70}, glyph, 40, look::kWhite);
    return b;
}

void BuildPageField(Engine& engine, SaveLoadController& sl, GameObject* window) {
    const Sprite* sprite = look::Ui(engine, "InputField");
    GameObject* field = ui::AddImage(window, "IF_Page", {0, -110}, {240, 90}, look::TintFor(sprite, look::kWhite), sprite)
                            ->Owner();
    auto* input = field->AddComponent<InputField>();
    // Tapping the field selects the page number shown, so what is typed replaces it.
    Image* selection = ui::AddImage(field, "Selection", {0, 0}, {120, 54}, {0.97f, 0.78f, 0.85f, 1});
    selection->raycastTarget = false;
    selection->Owner()->SetActive(false);
    input->selectionHighlight = selection->Owner();
    input->selectAllOnFocus = true;
    input->textComponent = ui::AddText(field, "Text", {0, 0}, {220, 70}, "1", 34, look::kInk);
    input->multiLine = false;
    // Four characters admit numbers above the default iSavePageMax of 999, such as 1500, so this
    // limit is not a range check.
    input->characterLimit = 4;
    SaveLoadController* c = &sl;
    // The typed string is dropped because CallbackSearchPage takes no argument; the field stays
    // reachable through sl.IF_Page.
    input->onEndEdit = [c](const std::string&) { c->CallbackSearchPage(); };
    sl.IF_Page = input;
}

}  // namespace

// Can be called again while an earlier line is still fading: alpha goes back to 1 and the old
// tween is killed first, as it would otherwise go on fading and then hide the new message. A line
// left undisturbed lasts 1.6 seconds, 1.2 held and 0.4 fading.
void SaveLoadController::ShowConfirmation(const std::string& sEnglish) {
    if (!Txt_Confirm) return;
    GameObject* line = Txt_Confirm->Owner();
    Txt_Confirm->text = Localised(sEnglish);
    Txt_Confirm->color.a = 1;
    line->SetActive(true);
    TweenManager& tweens = GetEngine().Tweens();
    tweens.KillTarget(line);
    Text* text = Txt_Confirm;
    // Held for a moment, then faded out, on unscaled time: it shows even while a popup froze the game.
    tweens.Value(*line, 0.4f, [text](float t) { text->color.a = 1 - t; })
        .SetDelay(1.2f)
        .SetUnscaled()
        .OnComplete([line] { line->SetActive(false); });
}

void BuildSaveLoadWindow(Engine& engine, SaveLoadController& sl, GameObject* canvas) {
    GameObject* panel = ui::Fill(canvas, "GO_SaveLoad");
    // The backdrop takes every touch, so the editor under the window cannot be used while it is open.
    Image* shade = panel->AddComponent<Image>();
    shade->sprite = look::Ui(engine, "PopupBackdrop");
    shade->color = look::TintFor(shade->sprite, look::kShade);
    const Sprite* picture = look::Ui(engine, "SaveLoadWindow");
    GameObject* window =
        ui::AddImage(panel, "SaveLoadWindow", {0, 40}, {704, 1060}, look::TintFor(picture, look::kCream), picture)->Owner();
    GameObject* header = AddHeaderBand(window, 1064, 110);
    // Centred in the band, as the other windows' titles are.
    Text* title = ui::AddText(window, "Title", {-30, header->LocalPosition().y}, {460, 70}, "Save / Load", 40, look::kInk);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "Save / Load");
    SaveLoadController* c = &sl;
    for (int k = 0; k < SaveLoadController::kSlotsOnView; ++k) BuildSlot(engine, sl, window, k);
    GameObject* ahead = ui::Node(window, "ReadAhead", {0, 0}, {224, 320});
    ahead->SetActive(false);  // never drawn: it finds the next page's pictures
    sl.GO_ReadAhead = PreviewDoll(ahead);
    Round(engine, window, "ButtonBefore", {-290, -110}, "ButtonPrevious", "<", 1, [c] { c->OnClickBefore(); });
    Round(engine, window, "ButtonNext", {290, -110}, "ButtonNext", ">", 1, [c] { c->OnClickNext(); });
    BuildPageField(engine, sl, window);
    Pill(engine, window, "ButtonSave", {-220, -300}, look::kRose, "Save", [c] { c->OnClickSave(); });
    Pill(engine, window, "ButtonLoad", {0, -300}, look::kMint, "Load", [c] { c->OnClickLoad(); });
    Pill(engine, window, "ButtonDeleteData", {220, -300}, look::kPeach, "Delete", [c] { c->OnClickDeleteData(); });
    // The whole store to one file and back, below the one-slot buttons.
    Pill(engine, window, "ButtonBackup", {-165, -410}, look::kButter, "Back up all outfits",
         [c] { c->OnClickBackup(); }, {320, 84});
    Pill(engine, window, "ButtonRestore", {165, -410}, look::kButter, "Restore", [c] { c->OnClickRestore(); },
         {320, 84});
    Round(engine, window, "ButtonSaveLoadExit", {290, 450}, "ButtonClose", "x", 1, [c] { c->OnClickSaveLoadExit(); });
    sl.Txt_Confirm = ui::AddText(window, "Txt_Confirm", {0, -205}, {520, 50}, "", 30, look::kRoseDeep);
    sl.Txt_Confirm->bestFit = true;
    sl.Txt_Confirm->minSize = 18;
    sl.Txt_Confirm->Owner()->SetActive(false);
    panel->SetActive(false);
    sl.GO_SaveLoad = panel;
}

}  // namespace velnora
