#include <gtest/gtest.h>

#include <string>

#include "backup/backup.h"

namespace velnora {
namespace {

const std::vector<BackupEntry> kEntries = {
    {"SaveData5", std::string(5000, 'Q') + "=="},
    {"Volume", 0.375f},
    {"Language", -3},
    {"Sound", true},
    {"Name", std::string("tab-free \xE2\x9C\xA8 text")},
};

// The lines of a backup, to be damaged one at a time.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(Backup, EveryTypeComesBackAndALongTextIsCompressed) {
    const std::string text = WriteBackup(kEntries);
    const BackupRead read = ReadBackup(text);
    EXPECT_TRUE(read.skipped.empty()) << read.skipped[0];
    EXPECT_EQ(read.entries, kEntries);
    EXPECT_LT(text.size(), 1000u);
    // A key a line cannot hold is left out, and the rest still reads.
    std::vector<BackupEntry> withTab = kEntries;
    withTab.push_back({"a\tb", 1});
    EXPECT_EQ(ReadBackup(WriteBackup(withTab)).entries, kEntries);
}

// A damaged line loses its own entry only, and the reason names the line.
TEST(Backup, ADamagedEntryIsSkippedAndTheRestRestored) {
    const std::vector<std::string> lines = Lines(WriteBackup(kEntries));
    ASSERT_EQ(lines.size(), kEntries.size() + 2);
    const auto with = [&](std::size_t i, std::string line) {
        std::vector<std::string> l = lines;
        l[i] = std::move(line);
        return Join(l);
    };
    std::string moved = lines[3];  // the Language line under another key: its check covers the key
    moved.replace(0, moved.find('\t'), "Sound");
    std::string retyped = lines[3];
    retyped[retyped.find('\t') + 1] = 'b';
    std::string flipped = lines[1];
    flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    } cases[] = {
        {"a changed value", with(1, flipped), "line 2: "},
        {"a line moved to another key", with(3, moved), "line 4: its check fails"},
        {"a changed type", with(3, retyped), "line 4: its check fails"},
        {"not an entry", with(2, "garbage"), "line 3: not an entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BackupRead read = ReadBackup(c.text);
        EXPECT_EQ(read.entries.size(), kEntries.size() - 1);
        ASSERT_EQ(read.skipped.size(), 1u);
        EXPECT_EQ(read.skipped[0].rfind(c.reason, 0), 0u) << read.skipped[0];
    }
    // Cut short: what is there is read, and the loss is told.
    std::vector<std::string> cut(lines.begin(), lines.begin() + 3);
    const BackupRead read = ReadBackup(Join(cut));
    EXPECT_EQ(read.entries.size(), 2u);
    ASSERT_EQ(read.skipped.size(), 1u);
    EXPECT_NE(read.skipped[0].find("ends early"), std::string::npos);
}

// A backup is read from the file a part at a time, cut anywhere, even inside a line: every cut reads as
// the whole does, a damaged line skipped and told the same.
TEST(Backup, ReadInPartsItReadsAsWhole) {
    std::vector<std::string> lines = Lines(WriteBackup(kEntries));
    lines[2][lines[2].size() - 3] ^= 1;
    const std::string text = Join(lines) + "tail without a break";
    const BackupRead whole = ReadBackup(text);
    ASSERT_EQ(whole.skipped.size(), 3u);  // the damaged line, the tail, and the end that miscounts
    for (const std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
        SCOPED_TRACE(cut);
        BackupReader reader;
        std::vector<BackupEntry> entries;
        const auto keep = [&entries](BackupEntry&& e) { entries.push_back(std::move(e)); };
        for (std::size_t at = 0; at < text.size(); at += cut) reader.Part(std::string_view(text).substr(at, cut), keep);
        reader.Finish(keep);
        EXPECT_EQ(entries, whole.entries);
        EXPECT_EQ(reader.Skipped(), whole.skipped);
    }
}

TEST(Backup, ANewerOrForeignFileGivesNothing) {
    std::string newer = WriteBackup(kEntries);
    newer.replace(0, newer.find('\n'), "velnora-backup 2");
    EXPECT_TRUE(ReadBackup(newer).newer);
    EXPECT_TRUE(ReadBackup(newer).entries.empty());
    EXPECT_TRUE(ReadBackup("PK\x03\x04 something else").entries.empty());
    EXPECT_FALSE(ReadBackup("PK\x03\x04 something else").newer);
}

}  // namespace
}  // namespace velnora
