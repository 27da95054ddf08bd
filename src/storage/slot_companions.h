#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "codec/slot_dress_text.h"
#include "codec/sticker_poses_text.h"
#include "picture_tag/scene_tag.h"

namespace velnora {

class IPreferences;
class OutfitEditor;

// A slot's companions are the texts it keeps beside its record, each under a key of its own: the
// companion's name followed by the slot's number ("SaveColours12"). Pictures and backups carry them by
// name, whatever they hold, so a companion added to the slots travels with them as it is.

// The companion's name of a key, nothing for a key that is no slot's companion (the record's own key,
// a setting).
std::optional<std::string> CompanionName(std::string_view key);
// The companion's name is the key with its slot's number taken off.
std::string CompanionKey(std::string_view name, int iSlot);

// What the editor's doll wears beside its record, as a save stores it: a companion at its default
// is left out.
SceneCompanions GatherCompanions(const OutfitEditor& editor);
// Puts them on the doll; one that is left out is worn at its default. False, the doll untouched, when
// one of those this game knows cannot be read.
bool CompanionsReadable(const SceneCompanions& companions);
void WearCompanions(OutfitEditor& editor, const SceneCompanions& companions);
// The one-piece among them, worn after the record's garments (SaveLoadController::WearDress).
std::optional<SlotDress> CompanionDress(const SceneCompanions& companions);
// The stickers' sizes and turns among them, put on once the scene's stickers are made; all plain when
// they are left out.
StickerPoses CompanionStickerPoses(const SceneCompanions& companions);

}  // namespace velnora
