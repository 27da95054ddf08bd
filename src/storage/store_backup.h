#pragma once
#include <map>
#include <set>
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

// What restoring a backup would do to the store, worked out before anything is changed. The slots'
// records are not kept: they are read again from the file as they are written.
struct RestorePlan {
    std::vector<int> slots;            // the slots it fills, in ascending order
    int settings = 0;
    std::vector<std::string> skipped;  // for a person: which line, and why
    bool refused = false;              // not a backup at all, or nothing in it could be read
    bool newer = false;                // made by a newer version of the game
    std::set<std::string> carried;     // the key of every sound entry
    std::vector<BackupEntry> held;     // the settings and companions (each small), in file order
};

// Works out a plan from the backup a part at a time (the parts cut anywhere): a slot text the game
// would refuse is skipped, as is a slot beyond the window.
class RestorePlanner {
  public:
    explicit RestorePlanner(int slotCount) : slotCount_(slotCount) {}
    void Part(std::string_view part);
    RestorePlan Finish();

  private:
    void Take(BackupEntry&& e);

    int slotCount_;
    BackupReader reader_;
    RestorePlan plan_;
};

// Of the plan's slots, those that hold something now (`filled` tells, by slot).
std::vector<int> SlotsReplaced(const RestorePlan& plan, const std::vector<bool>& filled);

// Writes a plan as the backup is read again a part at a time, not flushed. Each slot goes in whole with
// its record: its companions from the backup, none of its old ones the backup does not carry. So the
// store may be flushed after any part and every slot is then either as it was or wholly the backup's.
class RestoreWriter {
  public:
    // Writes the settings and the companions of slots the plan does not fill.
    RestoreWriter(IPreferences& store, const RestorePlan& plan);
    void Part(std::string_view part);
    // After the last part.
    void Finish();
    // The slots written so far.
    int Written() const { return written_; }

  private:
    void Take(BackupEntry&& e);
    void Write(const BackupEntry& e);

    IPreferences& store_;
    const RestorePlan& plan_;
    std::map<int, std::vector<std::string>> oldCompanions_;
    std::map<int, std::vector<const BackupEntry*>> companions_;
    BackupReader reader_;
    int written_ = 0;
};

}  // namespace velnora
