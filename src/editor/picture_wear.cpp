/*
 * Puts the outfit carried by a picture file on the doll, and feeds in the pictures the platform
 * hands over. A file is read into either a code, which goes the way of a typed code, or a scene,
 * which is checked whole against the catalogue before an undo step is made and the doll is
 * changed. The opener's update gathers pictures in a waiting list, takes a backup out of it first,
 * and wears the rest in turn once the editor is free. The answer for the last picture picks the
 * message shown to the player.
 */
#include "editor/picture_wear.h"

#include <algorithm>
#include <utility>

#include "backup/backup.h"
#include "capture/capture.h"
#include "editor/game_controller.h"
#include "editor/outfit_code_wear.h"
#include "engine/engine.h"
#include "picture_tag/scene_tag.h"
#include "platform/opened_pictures.h"
#include "popups/info_controller.h"
#include "qr/qr_reader.h"
#include "shell/singleton.h"
#include "storage/outfit_editor.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"
#include "storage/slot_companions.h"
#include "storage/slot_sticker_poses.h"

namespace velnora {

namespace {

int ListSize(const GameController& gc, int c) {
    return c >= 0 && c < static_cast<int>(gc.PD_Data.size()) ? static_cast<int>(gc.PD_Data[c].Llist.size())
                                                             : 0;
}

// Unlike a bare comparison with the size, this also refuses negative indices, which a scene's
// stored numbers could hold.
bool Listed(const GameController& gc, int c, int i) {
    return i >= 0 && i < ListSize(gc, c);
}

// A hair colour number k names the palette pair 2k-2, 2k-1; 0 is the untinted picture.
bool HairColourListed(const GameController& gc, int k) {
    // The higher entry of the pair decides: k = 3 uses entries 4 and 5, so the palette needs at
    // least six. Without k > 0 a negative k would pass, as 2k-1 is then below any size.
    return k == 0 || (k > 0 && 2 * k - 1 < ListSize(gc, kHairColours));
}

// The catalogue has the item a stored code names (a tinted hair by its plain picture).
bool Known(GameController& gc, const OutfitEditor& editor, int c, const std::string& sCode) {
    // The index found is not taken as proof. The entry it leads to must carry the very code asked
    // for, and an empty list is ruled out before any entry is fetched.
    std::string code = sCode;
    if (Category(c).hairPart >= 0) code = PlainHairCode(gc.GetEngine().GetResources(), c, sCode);
    return ListSize(gc, c) > 0 && Entry(editor, c, CatalogueIndex(editor, c, code)).sCode == code;
}

// True only when the whole scene can be worn from this catalogue; one missing item, colour or
// background, or a layer switch other than 0 or 1, refuses it all.
bool SceneListed(GameController& gc, const OutfitEditor& editor, const SaveData& d) {
    for (const GarmentMember& m : GarmentMembers()) {
        // A garment without a code counts as "none", which is acceptable except for a category
        // that must always wear something.
        const std::string code = (d.*m.code).value_or("none");
        if (code == "none" ? m.AlwaysWorn() : !Known(gc, editor, GarmentCategory(m, code), code))
            return false;
    }
    for (const StickerMember& kind : StickerMembers()) {
        // Stickers past the editor's maximum are not looked up, so an unknown one among them does
        // not refuse the scene.
        const int n = std::min(UsableStickerCount(d, kind), editor.GetMaxItemCount());
        for (int i = 0; i < n; ++i)
            if (!Known(gc, editor, kind.category, (*(d.*kind.code))[i].value_or(""))) return false;
    }
    const auto layer = [](int v) { return v == 0 || v == 1; };
    return Listed(gc, kSkinColours, d.iColorSkinIndex) && HairColourListed(gc, d.iColorHairFrontIndex) &&
           HairColourListed(gc, d.iColorHairBackIndex) && HairColourListed(gc, d.iColorHairAddIndex) &&
           Listed(gc, kBackgrounds, d.iBackgroundIndex) && layer(d.iLayerShirt) && layer(d.iLayerShoes) &&
           layer(d.iLayerNecklace);
}

PictureAnswer WornCode(GameController& gc, const std::string& code) {
    switch (WearOutfitCode(gc, code)) {
        case WearAnswer::Worn:
            return PictureAnswer::Worn;
        case WearAnswer::UnknownItem:
            return PictureAnswer::UnknownItem;
        case WearAnswer::Newer:
            return PictureAnswer::Newer;
        case WearAnswer::NotACode:
            // Text that is no code still came out of a picture said to carry one, so it is
            // answered as damaged.
            break;
    }
    return PictureAnswer::Damaged;
}

const char* Told(PictureAnswer answer) {
    switch (answer) {
        case PictureAnswer::Worn:
            return "The outfit in the picture is on the doll now.";
        case PictureAnswer::Nothing:
            return "This picture carries no outfit.";
        case PictureAnswer::Damaged:
            return "The outfit in this picture is damaged and cannot be worn.";
        case PictureAnswer::Newer:
            return "This picture was made by a newer version of the game.\n\nPlease update the game to wear "
                   "it.";
        case PictureAnswer::UnknownItem:
            return "This picture holds items this version of the game does not have.";
    }
    return "";
}

}  // namespace

PictureAnswer WearPicture(GameController& gc, std::span<const std::uint8_t> file) {
    return WearPicture(gc, file, [](std::span<const std::uint8_t> f) { return ReadQrCode(f); });
}

// The order matters: the reader's verdict comes first, then the kind of carrier, then the
// catalogue check, and only after that does anything change.
PictureAnswer WearPicture(GameController& gc, std::span<const std::uint8_t> file, const QrReader& readQr) {
    const PictureOutfit read = ReadPictureOutfit(file, readQr);
    if (read.problem == PictureProblem::Nothing) return PictureAnswer::Nothing;
    if (read.problem == PictureProblem::Newer) return PictureAnswer::Newer;
    if (!read.Ok()) return PictureAnswer::Damaged;
    if (read.carrier != PictureOutfit::Carrier::Scene) return WornCode(gc, read.code);
    SaveLoadController* sl = gc.SL_Controller;
    const OutfitEditor* editor = sl ? sl->OE_Editor : nullptr;
    // A scene is worn through the save/load controller and its editor, so without them there is
    // nothing to wear it with.
    if (!editor) return PictureAnswer::Nothing;
    if (!CompanionsReadable(read.companions)) return PictureAnswer::Damaged;
    const std::optional<SlotDress> dress = CompanionDress(read.companions);
    if (!SceneListed(gc, *editor, read.outfit) || (dress && !Known(gc, *editor, kDresses, dress->code)))
        return PictureAnswer::UnknownItem;
    // The undo step is taken while the old outfit is still on the doll, and true includes its
    // stickers, because the scene replaces those as well. The poses come last, since they apply to
    // the stickers the scene has just loaded.
    gc.GetUndo().PushOutfit(true);
    sl->WearScene(read.outfit, read.companions);
    ApplyStickerPoses(*editor, CompanionStickerPoses(read.companions));
    return PictureAnswer::Worn;
}

void PictureOpener::Update() {
    IOpenedPictures* opened = GetEngine().GetPlatform().openedPictures;
    // Not while a popup (the first start's tutorial, a question), the save/load window or the full-screen
    // view has the screen: the picture waits for the editor.
    const bool popup = gc_.S_Singleton && gc_.S_Singleton->Popups().AnyOpen();
    // While a popup is open the pictures are not even taken from the platform; they stay there for
    // a later update.
    if (!opened || popup) return;
    for (OpenedPicture& picture : opened->TakeOpened()) waiting_.push_back(std::move(picture));
    // A backup asks to be restored, over the save/load window too; its question is this step's popup.
    const auto backup = std::find_if(waiting_.begin(), waiting_.end(),
                                     [](const OpenedPicture& p) { return !p.backupPath.empty() || IsBackup(p.bytes); });
    if (backup != waiting_.end()) {
        // The backup is moved out before its element is erased, since erasing ends the iterator's
        // use. One backup is handled per update; others stay in the list.
        OpenedPicture file = std::move(*backup);
        waiting_.erase(backup);
        if (gc_.SL_Controller) gc_.SL_Controller->OfferRestore(std::move(file.bytes), file.backupPath);
        return;
    }
    // Pictures already taken stay in waiting_ until the save/load window and the capture view are
    // done.
    if (gc_.bSaveLoad || (gc_.CP_Capture && gc_.CP_Capture->InUse())) return;
    std::optional<PictureAnswer> last;
    bool unreadable = false;
    // The exchange empties waiting_ before the first picture is worn, so none is worn twice. With
    // several pictures the answer and the unreadable mark are overwritten on each pass, leaving
    // those of the last one.
    for (const OpenedPicture& picture : std::exchange(waiting_, {})) {
        // A QR code the platform read already stands for the one in the file.
        const auto readQr = [&picture](std::span<const std::uint8_t> f) {
            return picture.qrText ? picture.qrText : ReadQrCode(f);
        };
        last = WearPicture(gc_, picture.bytes, readQr);
        unreadable = *last == PictureAnswer::Nothing && picture.qrUnreadable;
    }
    if (!last) return;
    const char* told = unreadable ? "This browser cannot read the QR code of a picture." : Told(*last);
    if (InfoController* info = gc_.Info()) info->TellOpenedPicture(told, *last == PictureAnswer::Worn);
}

}  // namespace velnora
