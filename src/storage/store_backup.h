#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "backup/backup.h"

namespace velnora {

class IPreferences;

// The game's own backup of its store: every filled slot with what it keeps beside its record, and every
// setting, in the file `velnora-slots backup` writes (docs/backup.md). A slot's preview is drawn from its
// record, so the record is all the preview needs.

// The entries a backup holds, taken from the store: every key but an empty slot's and one that no line
// can hold.
std::vector<BackupEntry> BackupEntries(const IPreferences& store, const std::vector<std::string>& keys);

// What restoring a backup would do to the store, worked out before anything is changed.
struct RestorePlan {
    std::vector<BackupEntry> entries;  // the sound ones
    std::vector<int> slots;            // the slots it fills, in ascending order
    int settings = 0;
    std::vector<std::string> skipped;  // for a person: which line, and why
    bool refused = false;              // not a backup at all, or nothing in it could be read
    bool newer = false;                // made by a newer version of the game
};

// Reads a backup's text: a slot text the game would refuse is skipped, as is a slot beyond the window.
RestorePlan PlanRestore(std::string_view text, int slotCount);
// Of the plan's slots, those that hold something now (`filled` tells, by slot).
std::vector<int> SlotsReplaced(const RestorePlan& plan, const std::vector<bool>& filled);
// Writes the plan into the store (not flushed). A restored slot keeps none of its old companions the
// backup does not carry: it is wholly the backup's.
void ApplyRestore(IPreferences& store, const RestorePlan& plan);

}  // namespace velnora
