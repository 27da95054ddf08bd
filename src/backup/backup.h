#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velnora {

// A backup of a preference store: every filled slot and every setting, as one text file
// (docs/backup.md). Each entry is one line, compressed and checked on its own, so that damage to one
// line loses that entry only.
inline constexpr int kBackupVersion = 1;

using BackupValue = std::variant<int, float, bool, std::string>;

struct BackupEntry {
    std::string key;
    BackupValue value;
    bool operator==(const BackupEntry&) const = default;
};

// Keys holding a tab or a line break are left out: the lines could not hold them.
std::string WriteBackup(const std::vector<BackupEntry>& entries);

struct BackupRead {
    std::vector<BackupEntry> entries;  // the sound ones, in file order
    std::vector<std::string> skipped;  // for a person: which line, and why
    bool newer = false;                // made by a newer game: nothing is read
};

// Every sound entry; a damaged one (its check, its fields, its compression) is skipped and told, and
// so is an end that is missing or counts other entries than the file holds.
BackupRead ReadBackup(std::string_view text);

}  // namespace velnora
