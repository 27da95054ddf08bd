/*
 * Translates between what the editor's doll wears beside its record and a map of encoded texts
 * keyed by companion name, and between those names and slot keys. Gathering leaves defaults out,
 * so every reader takes a missing entry as the default. Decoding failures also fall back quietly,
 * which is why CompanionsReadable has to be asked before anything is worn.
 */
#include "storage/slot_companions.h"

#include <cctype>

#include "codec/slot_colours_text.h"
#include "codec/sticker_poses_text.h"
#include "storage/outfit_editor.h"
#include "storage/slot_dress.h"
#include "storage/slot_sticker_poses.h"

namespace velnora {

namespace {
constexpr std::string_view kRecordName = "SaveData";

// A companion's name, as its key spells it for any slot.
std::string NameOf(std::string key) {
    // The key was built for slot 0, whose number is a single digit, so dropping one character
    // leaves the bare name.
    key.pop_back();
    return key;
}
std::string ColoursName() {
    return NameOf(SlotColoursKey(0));
}
std::string DressName() {
    return NameOf(SlotDressKey(0));
}
std::string PosesName() {
    return NameOf(SlotStickerPosesKey(0));
}
}  // namespace

std::optional<std::string> CompanionName(std::string_view key) {
    std::size_t digits = key.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
    const std::string_view name = key.substr(0, digits);
    // For "SaveColours12" digits stops at 11, leaving "SaveColours". A leading zero is refused
    // because CompanionKey would rebuild "SaveColours012" as a different key; a lone 0 is slot 0.
    if (digits == key.size() || (key.size() - digits > 1 && key[digits] == '0') ||
        !name.starts_with("Save") || name.size() == 4 || name == kRecordName)
        return std::nullopt;
    for (const char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    return std::string(name);
}

std::string CompanionKey(std::string_view name, int iSlot) {
    return std::string(name) + std::to_string(iSlot);
}

SceneCompanions GatherCompanions(const OutfitEditor& editor) {
    SceneCompanions companions;
    if (const OutfitColours& colours = editor.GetGarmentColours(); !colours.Drawn())
        companions[ColoursName()] = EncodeSlotColours(colours);
    if (const std::optional<SlotDress> dress = GatherDress(editor))
        companions[DressName()] = EncodeSlotDress(*dress);
    if (const StickerPoses poses = GatherStickerPoses(editor); !AllPlain(poses))
        companions[PosesName()] = EncodeStickerPoses(poses);
    return companions;
}

bool CompanionsReadable(const SceneCompanions& companions) {
    const auto colours = companions.find(ColoursName());
    const auto dress = companions.find(DressName());
    const auto poses = companions.find(PosesName());
    // Entries under other names are passed over, so an unknown companion does not make the whole
    // set unreadable.
    return (colours == companions.end() || DecodeSlotColours(colours->second)) &&
           (dress == companions.end() || DecodeSlotDress(dress->second)) &&
           (poses == companions.end() || DecodeStickerPoses(poses->second));
}

std::optional<SlotDress> CompanionDress(const SceneCompanions& companions) {
    const auto dress = companions.find(DressName());
    return dress == companions.end() ? std::nullopt : DecodeSlotDress(dress->second);
}

StickerPoses CompanionStickerPoses(const SceneCompanions& companions) {
    const auto poses = companions.find(PosesName());
    return poses == companions.end() ? StickerPoses{} : DecodeStickerPoses(poses->second).value_or(StickerPoses{});
}

// Sets the colours even when none are given, so the previous outfit's do not linger. The dress and
// poses are left to the caller, through CompanionDress and CompanionStickerPoses.
void WearCompanions(OutfitEditor& editor, const SceneCompanions& companions) {
    const auto colours = companions.find(ColoursName());
    editor.SetGarmentColours(colours == companions.end()
                                 ? OutfitColours{}
                                 : DecodeSlotColours(colours->second).value_or(OutfitColours{}));
}

}  // namespace velnora
