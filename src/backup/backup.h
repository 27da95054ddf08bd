#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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

// A backup is written a line at a time, so that a whole store never sits in memory twice: the header,
// one line an entry (nothing for a key holding a tab or a line break, which a line cannot hold), and
// the end, which counts the entry lines.
std::string BackupHeader();
std::optional<std::string> BackupLine(const BackupEntry& entry);
std::string BackupEnd(int entryLines);
std::string WriteBackup(const std::vector<BackupEntry>& entries);

// The file starts as a backup does (whatever its version).
bool IsBackup(std::span<const std::uint8_t> file);

// Reads a backup a line at a time. A damaged entry (its check, its fields, its compression) is skipped
// and told, and so is an end that is missing or counts other entries than the file holds.
class BackupReader {
  public:
    // One line without its break; the entry when the line is a sound one.
    std::optional<BackupEntry> Line(std::string_view line);
    // A part of the file, cut anywhere: each whole line in it is read as Line reads it and its sound
    // entries handed to `sound`; an unfinished last line waits for the next part.
    void Part(std::string_view part, const std::function<void(BackupEntry&&)>& sound);
    // After the last part or line (an unfinished last line is read then).
    void Finish(const std::function<void(BackupEntry&&)>& sound = {});
    // For a person: which line, and why.
    const std::vector<std::string>& Skipped() const { return skipped_; }
    // Not a backup this game reads (another file, or one of a newer game): nothing of it is read.
    bool Refused() const { return refused_; }
    bool Newer() const { return newer_; }

  private:
    int line_ = 0, entryLines_ = 0;
    std::optional<int> endCount_;
    bool refused_ = false, newer_ = false;
    std::vector<std::string> skipped_;
    std::string unfinished_;
};

struct BackupRead {
    std::vector<BackupEntry> entries;  // the sound ones, in file order
    std::vector<std::string> skipped;
    bool newer = false;
};

// A whole backup text at once.
BackupRead ReadBackup(std::string_view text);

}  // namespace velnora
