/*
 * Runs one set of tests on both an in-memory and a SQLite preference store, then tests what only a
 * store kept in a file can meet. The shared tests write through IPreferences, flush or leave out
 * the flush, restart the store and read again, which separates stored values from pending ones.
 * The SQLite tests mostly prepare a file, a row or a folder, open the store on it, and compare the
 * startup notice, the set-aside files and the values left.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/memory/memory_preferences.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "temp_dir.h"

namespace velnora {
namespace {

namespace fs = std::filesystem;

// A store that can be "restarted": what a new process would find after this one ended without a flush.
class MemoryStore {
  public:
    IPreferences& Get() { return store_; }
    void Restart() { store_.DiscardUnflushed(); }

  private:
    MemoryPreferences store_;
};

// Restarting closes the store and opens another on the same folder, so what is read afterwards has
// come from the file. A reference from Get() dangles after Restart(), unlike in MemoryStore, which
// is why the tests call Get() again.
class SqliteStore {
  public:
    IPreferences& Get() { return *store_; }
    void Restart() {
        // The old store must be gone before the new one opens. Assignment alone would construct
        // the new one while the old was still open, and a second copy on the same folder is
        // treated differently: its whole check gives NotRun.
        store_.reset();
        store_ = std::make_unique<SqlitePreferences>(dir_.String());
    }

  private:
    // Declared before store_ because members are initialised in this order and destroyed in
    // reverse: the folder object must exist when the store opens and outlive its closing.
    test::TempDir dir_;
    std::unique_ptr<SqlitePreferences> store_ = std::make_unique<SqlitePreferences>(dir_.String());
};

// GoogleTest builds a new fixture for each test, so no values carry over. Tests write this->store_
// because the base class depends on the type parameter and a plain name would not be found.
template <typename Store>
class PreferenceStore : public testing::Test {
  protected:
    Store store_;
};

using Stores = testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferenceStore, Stores);

TYPED_TEST(PreferenceStore, AbsentKeysGiveTheirDefaults) {
    IPreferences& p = this->store_.Get();
    EXPECT_FLOAT_EQ(p.GetFloat("MusicVolume", 1.0f), 1.0f);
    EXPECT_EQ(p.GetInt("CurrentData", 0), 0);
    EXPECT_TRUE(p.GetBool("Tutorial", true));
    EXPECT_EQ(p.GetString("SaveData0", "empty"), "empty");
    EXPECT_FALSE(p.HasKey("SaveData0"));
    EXPECT_EQ(p.TakeStartupNotice(), "");
}

TYPED_TEST(PreferenceStore, FlushedValuesSurviveARestartAndUnflushedOnesDoNot) {
    IPreferences& p = this->store_.Get();
    // The length is given because a constructor taking only the pointer would stop at the inner
    // zero byte. The 28 is 7 bytes for "bubble ", 4 for the emoji, 8 for " with a ", 1 for the
    // zero, 7 for " inside" and the literal's own closing zero.
    const std::string text("bubble \xF0\x9F\x8C\xB8 with a \0 inside", 28);
    p.SetInt("CurrentData", 2996);
    p.SetFloat("MusicVolume", 0.25f);
    p.SetBool("Tutorial", false);
    p.SetString("SaveData7", text);
    // A stored empty text differs from an absent key: after the restart HasKey is true and the
    // fallback "empty" is not used.
    p.SetString("SaveData8", "");
    EXPECT_EQ(p.GetInt("CurrentData", 0), 2996) << "pending writes are read back at once";
    ASSERT_TRUE(p.Flush());
    // One flushed value is overwritten and one key added, both left pending, so the restart must
    // bring back 2996 and forget the new key.
    p.SetInt("CurrentData", 5);
    p.SetString("Unflushed", "x");
    this->store_.Restart();

    IPreferences& q = this->store_.Get();
    EXPECT_EQ(q.GetInt("CurrentData", 0), 2996);
    EXPECT_FLOAT_EQ(q.GetFloat("MusicVolume", 1.0f), 0.25f);
    EXPECT_FALSE(q.GetBool("Tutorial", true));
    EXPECT_EQ(q.GetString("SaveData7", "empty"), text);
    EXPECT_TRUE(q.HasKey("SaveData8"));
    EXPECT_EQ(q.GetString("SaveData8", "empty"), "");
    EXPECT_FALSE(q.HasKey("Unflushed"));
}

TYPED_TEST(PreferenceStore, ReadingAsAnotherTypeGivesTheFallback) {
    IPreferences& p = this->store_.Get();
    // The text is not parsed: GetInt must give the fallback 0, not 5. HasKey goes by the key
    // alone, whatever the type of its value.
    p.SetString("Language", "5");
    p.SetInt("Tutorial", 1);
    ASSERT_TRUE(p.Flush());
    this->store_.Restart();
    IPreferences& q = this->store_.Get();
    EXPECT_EQ(q.GetInt("Language", 0), 0);
    EXPECT_TRUE(q.GetBool("Tutorial", true));
    EXPECT_TRUE(q.HasKey("Language"));
}

TYPED_TEST(PreferenceStore, DeletionReachesTheStoreAtTheFlush) {
    IPreferences& p = this->store_.Get();
    p.SetString("SaveData3", "record");
    ASSERT_TRUE(p.Flush());
    // The deletion hides the key at once but stays pending, so the restart brings the record back.
    // The second round flushes before restarting, and only then does the deletion last.
    p.DeleteKey("SaveData3");
    EXPECT_FALSE(p.HasKey("SaveData3"));
    this->store_.Restart();
    EXPECT_TRUE(this->store_.Get().HasKey("SaveData3")) << "an unflushed deletion is lost like any write";
    this->store_.Get().DeleteKey("SaveData3");
    ASSERT_TRUE(this->store_.Get().Flush());
    this->store_.Restart();
    EXPECT_FALSE(this->store_.Get().HasKey("SaveData3"));
}

std::optional<std::string> Doubled(const std::string& text) {
    if (text == "keep") return std::nullopt;
    return text + text;
}

// A rewrite reads what is on disk, goes by its byte budget, writes what changed and survives a restart;
// a write not flushed yet is left to win at its flush.
TYPED_TEST(PreferenceStore, ARewriteGoesThroughStoredTextsByItsBudgetAndLeavesPendingWritesToWin) {
    IPreferences& p = this->store_.Get();
    p.SetString("a", "12345");
    p.SetString("b", "keep");
    p.SetInt("c", 7);
    p.SetString("d", "xy");
    p.SetString("e", "zz");
    ASSERT_TRUE(p.Flush());
    // From here d has two values: "xy" in the store, which the rewrite works on, and "player"
    // pending, which reads give.
    p.SetString("d", "player");  // not flushed yet
    const std::vector<std::string> keys = {"a", "b", "missing", "c", "d", "e"};
    // The 5 bytes of "12345" exceed the budget of 1. A batch that handled no key would leave a
    // caller that advances by handled stuck in place.
    const RewriteResult first = p.RewriteStored(std::span(keys).first(1), 1, Doubled);
    EXPECT_TRUE(first.written);
    EXPECT_EQ(first.handled, 1u) << "at least one key, even past the budget";
    // With a budget of 6, b reads 4 bytes and stays as it is, missing and c have no text and cost
    // nothing, and d reads the 2 stored bytes of "xy", which reaches 6. Four keys are handled, so
    // e keeps "zz".
    const RewriteResult rest = p.RewriteStored(std::span(keys).subspan(1), 4 + 2, Doubled);
    EXPECT_TRUE(rest.written);
    EXPECT_EQ(rest.handled, 4u) << "the batch ends once the texts read reach the budget";
    EXPECT_EQ(rest.changed, std::vector<std::string>{"d"});
    EXPECT_EQ(p.GetString("d", ""), "player");
    ASSERT_TRUE(p.Flush());
    this->store_.Restart();
    IPreferences& q = this->store_.Get();
    EXPECT_EQ(q.GetString("a", ""), "1234512345");
    EXPECT_EQ(q.GetString("b", ""), "keep");
    EXPECT_EQ(q.GetInt("c", 0), 7);
    EXPECT_EQ(q.GetString("d", ""), "player");
    EXPECT_EQ(q.GetString("e", ""), "zz");
    EXPECT_FALSE(q.HasKey("missing"));
}

// While a worker thread rewrites large texts, the game's flushes wait for each batch instead of failing,
// its reads go on, and what it saved is never overwritten.
TEST(SqlitePreferences, FlushesDuringABackgroundRewriteSucceedAndKeepTheirSaves) {
    test::TempDir dir;
    SqlitePreferences store(dir.String());
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) {
        keys.push_back("Slot" + std::to_string(i));
        // The 64 texts make 12.8 million bytes. A budget of 1 << 20 is 1048576 bytes, so a batch
        // of slots not yet saved over ends after six texts (1200000 bytes), and flushes can fall
        // between the batches.
        store.SetString(keys.back(), std::string(200000, 'a'));
    }
    ASSERT_TRUE(store.Flush());
    std::atomic<bool> finished = false;
    std::thread worker([&] {
        // The loop advances by the keys handled, and a batch that was not written ends it.
        // finished is set either way, or the main thread's loop would not end.
        for (std::size_t at = 0; at < keys.size();) {
            // As the game's refresh, it leaves a text already in the new form (the player's save) as it is.
            const RewriteResult batch = store.RewriteStored(std::span(keys).subspan(at), 1 << 20, [](const std::string& t) {
                return t.starts_with('a') ? std::optional<std::string>(std::string(t.size(), 'b')) : std::nullopt;
            });
            if (!batch.written) break;
            at += batch.handled;
        }
        finished = true;
    });
    int saves = 0;
    for (; !finished; ++saves) {
        // Goes round the slots, so after n saves the first min(n, 64) of them hold "saved"; the
        // two checks after the join divide the slots by that rule.
        store.SetString(keys[static_cast<std::size_t>(saves) % keys.size()], "saved");
        ASSERT_TRUE(store.Flush()) << "flush " << saves << " failed during the rewrite";
        EXPECT_EQ(store.GetString("Slot0", "").empty(), false);
    }
    worker.join();
    for (int i = 0; i < std::min<int>(saves, static_cast<int>(keys.size())); ++i)
        EXPECT_EQ(store.GetString(keys[static_cast<std::size_t>(i)], ""), "saved") << i;
    for (std::size_t i = static_cast<std::size_t>(saves); i < keys.size(); ++i)
        EXPECT_EQ(store.GetString(keys[i], ""), std::string(200000, 'b')) << i;
}

// Binary mode keeps line ends unchanged on every platform. The temporary stream is destroyed at
// the end of the statement, which closes the file before a store opens it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Looks only at names directly in dir, not in subfolders, and lists a folder of that name as well
// as a file.
std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("preferences.db.damaged-"))
            found.push_back(entry.path());
    }
    return found;
}

// A real store cut in the middle of its pages.
std::string TruncatedStore(const test::TempDir& scratch) {
    {
        // The block closes the store before its file is read. The 200 texts of 3000 bytes spread
        // it over many pages, so the cut falls far behind the header.
        SqlitePreferences p(scratch.String());
        for (int i = 0; i < 200; ++i) p.SetString("SaveData" + std::to_string(i), std::string(3000, 'x'));
        EXPECT_TRUE(p.Flush());
    }
    std::string bytes = ReadFile(SqlitePreferences::StorePath(scratch.String()));
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// A real store whose header and schema are sound but one of whose inner pages is overwritten: the
// page of the table in the middle of the file, its first bytes (the page's kind and layout).
// The store is made in `folder`, which keeps it sound.
std::string StoreWithADamagedInnerPage(const std::string& folder) {
    {
        SqlitePreferences p(folder);
        for (int i = 0; i < 200; ++i) p.SetString("SaveData" + std::to_string(i), std::string(3000, 'x'));
        EXPECT_TRUE(p.Flush());
    }
    std::string bytes = ReadFile(SqlitePreferences::StorePath(folder));
    // A SQLite header keeps the page size at offset 16, high byte first: 0x10 0x00 gives 4096. The
    // unsigned casts stop a byte of 0x80 or more from becoming negative before the shift.
    const std::size_t pageSize = static_cast<std::uint8_t>(bytes[16]) << 8 | static_cast<std::uint8_t>(bytes[17]);
    const std::size_t middle = bytes.size() / pageSize / 2;
    EXPECT_GT(middle, 2u) << "the header and the schema stay whole";
    // A b-tree page header takes 8 bytes on a leaf and 12 on an inner page, so 12 bytes cover
    // either, and 0xFF is no valid page kind.
    for (std::size_t i = 0; i < 12; ++i) bytes[middle * pageSize + i] = '\xFF';
    return bytes;
}

TYPED_TEST(PreferenceStore, ListsTheKeysOfAPrefixWithTheirUnflushedChanges) {
    IPreferences& p = this->store_.Get();
    // Written unsorted but expected sorted, so the order is checked too. "SaveDat" is shorter than
    // the prefix and "Saves" departs from it at the fifth letter, so neither may be listed.
    for (const char* key : {"SaveData2", "SaveData10", "SaveData1", "SaveDat", "Saves", "Language"})
        p.SetString(key, "x");
    p.Flush();
    p.DeleteKey("SaveData10");
    p.SetString("SaveData7", "y");
    const std::vector<std::string> expected = {"SaveData1", "SaveData2", "SaveData7"};
    EXPECT_EQ(p.KeysWithPrefix("SaveData"), expected);
    p.Flush();
    this->store_.Restart();
    EXPECT_EQ(this->store_.Get().KeysWithPrefix("SaveData"), expected);
    EXPECT_EQ(this->store_.Get().KeysWithPrefix("Lang"), std::vector<std::string>{"Language"});
}

// The store as the game has it once the check it runs after its first frame has been acted on.
void CheckedAfterTheFirstFrame(SqlitePreferences& p) {
    // The check only reports; moving the file is a separate call for the thread that uses the
    // store. Sound and NotRun leave everything in place.
    if (p.CheckWhole() == SqlitePreferences::WholeCheck::Damaged) p.SetAsideDamaged();
}

// Damage that opening meets (the header, the keys) and damage only the whole check meets end alike.
TEST(SqlitePreferences, SetsADamagedStoreAsideAndStartsWithDefaults) {
    test::TempDir scratch;
    // The entries are built from top to bottom in one scratch folder. Both helpers spoil only the
    // bytes they return, so the third entry can open the sound store that the second left there.
    const std::pair<const char*, std::string> damages[] = {
        {"not a database", "these are not the bytes of a database, but they are the player's"},
        {"cut in half", TruncatedStore(scratch)},
        {"an inner page damaged", StoreWithADamagedInnerPage(scratch.String())},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        test::TempDir dir;
        const fs::path db = SqlitePreferences::StorePath(dir.String());
        WriteFile(db, bytes);
        SqlitePreferences p(dir.String());
        CheckedAfterTheFirstFrame(p);
        ASSERT_TRUE(p.IsOpen());
        EXPECT_EQ(p.GetString("SaveData0", "empty"), "empty");
        const std::string notice = p.TakeStartupNotice();
        EXPECT_NE(notice, "");
        EXPECT_EQ(p.TakeStartupNotice(), "") << "the player is told once";
        const auto aside = SetAsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bytes) << "the damaged file is kept as it was";
        EXPECT_NE(notice.find(aside[0].filename().string()), std::string::npos) << notice;
        p.SetInt("CurrentData", 4);
        EXPECT_TRUE(p.Flush());
    }
}

// A row of a type the store never writes is moved aside alone, into a table of the same file, and the
// player is told once which keys it held; the other slots stay, and reading only skips it.
TEST(SqlitePreferences, SetsARowOfUnknownTypeAsideAndKeepsTheRest) {
    test::TempDir dir;
    const std::string path = SqlitePreferences::StorePath(dir.String());
    {
        SqlitePreferences p(dir.String());
        for (const char* key : {"SaveData0", "SaveData1", "SaveData2"}) p.SetString(key, std::string("outfit ") + key);
        ASSERT_TRUE(p.Flush());
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Changed through a plain connection after the store has closed. Only the type changes, so the
    // end of the test can look for the old text beside the type 9.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE preferences SET type = 9 WHERE key = 'SaveData1'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
        SqlitePreferences reading(dir.String(), SqlitePreferences::OnDamage::Refuse, SqlitePreferences::Access::ReadOnly);
        EXPECT_EQ(reading.StoredKeys(), (std::vector<std::string>{"SaveData0", "SaveData2"}));
        EXPECT_FALSE(reading.HasKey("SaveData1"));
    }
    {
        SqlitePreferences p(dir.String());
        EXPECT_FALSE(p.HasKey("SaveData1")) << "skipped until the whole check";
        CheckedAfterTheFirstFrame(p);
        EXPECT_EQ(p.TakeStartupNotice(), std::string(SqlitePreferences::kNoticeRowsSetAside) + "\n\nSaveData1");
        EXPECT_EQ(p.TakeStartupNotice(), "");
        EXPECT_TRUE(SetAsideFiles(dir.Path()).empty()) << "the store itself stays";
        EXPECT_EQ(p.GetString("SaveData0", "empty"), "outfit SaveData0");
        EXPECT_EQ(p.GetString("SaveData2", "empty"), "outfit SaveData2");
        EXPECT_EQ(p.KeysWithPrefix("SaveData"), (std::vector<std::string>{"SaveData0", "SaveData2"}));
        // The key is free again once its row has moved, and the new value must not disturb the one
        // set aside.
        p.SetString("SaveData1", "a new outfit");
        EXPECT_TRUE(p.Flush());
    }
    SqlitePreferences again(dir.String());
    CheckedAfterTheFirstFrame(again);
    EXPECT_EQ(again.TakeStartupNotice(), "") << "told once";
    EXPECT_EQ(again.GetString("SaveData1", "empty"), "a new outfit");
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* kept = nullptr;
    // Columns count from 0 in the order of the SELECT. A first step giving a row and a second
    // giving SQLITE_DONE prove that exactly one row was moved.
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM preferences_set_aside", -1, &kept, nullptr);
    ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0)), "SaveData1");
    EXPECT_EQ(sqlite3_column_int(kept, 1), 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 2)), "outfit SaveData1") << "kept readable";
    EXPECT_EQ(sqlite3_step(kept), SQLITE_DONE);
    sqlite3_finalize(kept);
    sqlite3_close(db);
}

// Opening reads what the start reads; damage elsewhere is met by the whole check, which leaves a sound
// store, and one it cannot read now, where they are.
TEST(SqlitePreferences, TheWholeCheckSetsAsideOnlyWhatFailsIt) {
    test::TempDir dir;
    const std::string soundDir = (dir.Path() / "sound").string();
    // One call provides both stores: the helper leaves the sound one in soundDir and returns the
    // spoiled copy. soundDir lies inside dir, but SetAsideFiles does not descend into it.
    WriteFile(SqlitePreferences::StorePath(dir.String()), StoreWithADamagedInnerPage(soundDir));
    SqlitePreferences damaged(dir.String());
    EXPECT_EQ(damaged.TakeStartupNotice(), "");
    EXPECT_EQ(damaged.KeysWithPrefix("SaveData").size(), 200u) << "the start lists every slot";
    EXPECT_EQ(damaged.CheckWhole(), SqlitePreferences::WholeCheck::Damaged);
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty()) << "set aside only on the thread that uses the store";

    // The result depends on damaged still being open: it is the writer of this folder, which a
    // second store cannot be as well.
    SqlitePreferences secondCopy(dir.String());
    EXPECT_EQ(secondCopy.CheckWhole(), SqlitePreferences::WholeCheck::NotRun) << "only the writer checks";

    SqlitePreferences sound(soundDir);
    EXPECT_EQ(sound.CheckWhole(), SqlitePreferences::WholeCheck::Sound);
    EXPECT_EQ(sound.TakeStartupNotice(), "");
    EXPECT_TRUE(SetAsideFiles(soundDir).empty());
    EXPECT_EQ(sound.GetString("SaveData7", ""), std::string(3000, 'x'));
}

TEST(SqlitePreferences, RefusePolicyLeavesADamagedStoreAlone) {
    test::TempDir dir;
    const fs::path db = SqlitePreferences::StorePath(dir.String());
    WriteFile(db, "garbage garbage garbage garbage garbage garbage garbage garbage garbage garbage garbage");
    SqlitePreferences p(dir.String(), SqlitePreferences::OnDamage::Refuse);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_NE(p.OpenProblem(), "");
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
    // Changes are accepted without an open file and held in memory. Flush() reports the failure
    // and must not drop them.
    p.SetInt("CurrentData", 1);
    EXPECT_FALSE(p.Flush());
    EXPECT_EQ(p.GetInt("CurrentData", 0), 1) << "a failed flush keeps the changes pending";
}

TEST(SqlitePreferences, AFolderInPlaceOfTheFileIsSetAsideToo) {
    test::TempDir dir;
    // A directory cannot be opened as a database, so it has to make way, like a damaged file,
    // before a store can be created under that name.
    fs::create_directory(SqlitePreferences::StorePath(dir.String()));
    SqlitePreferences p(dir.String());
    EXPECT_TRUE(p.IsOpen());
    EXPECT_NE(p.TakeStartupNotice(), "");
    EXPECT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
}

TEST(SqlitePreferences, MakesTheDataFolderOnFirstStart) {
    test::TempDir dir;
    const std::string inner = (dir.Path() / "first" / "start").string();
    {
        SqlitePreferences p(inner);
        EXPECT_EQ(p.TakeStartupNotice(), "");
        p.SetBool("Tutorial", false);
        EXPECT_TRUE(p.Flush());
    }
    // The fallback is the opposite of the saved value, so false can only come from the file.
    EXPECT_FALSE(SqlitePreferences(inner).GetBool("Tutorial", true));
}

}  // namespace
}  // namespace velnora
