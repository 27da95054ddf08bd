// The store when the disk says no: a full disk, a file the user may not write, a lock held by another
// program, a table that refuses writes, another copy of the game. Nothing stored is moved or lost, a
// failed flush keeps its changes for the next one, and the player is told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

#include "platform/sqlite/sqlite_preferences.h"
#include "temp_dir.h"

namespace velnora {
namespace {

namespace fs = std::filesystem;

const std::string kOutfit(2000, 'o');

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of the folder that hold data: not the lock file, and not the journal files the database
// makes and removes on its own.
std::vector<std::string> Files(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "preferences.lock" && !name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void MakeStore(const test::TempDir& dir) {
    SqlitePreferences p(dir.String());
    p.SetString("SaveData0", kOutfit);
    p.SetInt("CurrentData", 0);
    ASSERT_TRUE(p.Flush());
}

// Files may grow no larger than `bytes` while this lives; a write past it fails as on a full disk.
class FileSizeLimit {
  public:
    // Only the soft limit is lowered: the hard limit stays, so the destructor can raise the soft
    // one again without privileges. By default SIGXFSZ kills a process that writes past the limit;
    // ignored, it lets the write return an error instead. The limit covers the whole process, not
    // just the store.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

// A second connection to the store, as another program would hold it.
class OtherConnection {
  public:
    explicit OtherConnection(const test::TempDir& dir) {
        sqlite3_open(SqlitePreferences::StorePath(dir.String()).c_str(), &db_);
    }
    // Closing the connection rolls back its open transaction, which also frees its locks.
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    bool Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  private:
    sqlite3* db_ = nullptr;
};

// What a store opened under a condition showed.
struct Opened {
    std::string notice;
    std::string outfit;
    bool flushed = true;
    bool pending = false;
    WriteBlock block = WriteBlock::None;
};

Opened OpenAndTryToSave(const std::string& dir) {
    SqlitePreferences p(dir);
    Opened o;
    o.notice = p.TakeStartupNotice();
    o.outfit = p.GetString("SaveData0", "empty");
    p.SetString("SaveData1", "new outfit");
    o.flushed = p.Flush();
    o.pending = p.IsPending("SaveData1") && p.GetString("SaveData1", "") == "new outfit";
    o.block = p.Blocked();
    return o;
}

// The user a plain-user open runs as (root writes through file modes), and another one.
uid_t PlainUser() { return geteuid() == 0 ? 65534 : geteuid(); }
constexpr uid_t kOtherUser = 65533;

// Hands the folder and every file in it to a user.
void GiveTo(const fs::path& dir, uid_t user) {
    EXPECT_EQ(chown(dir.c_str(), user, user), 0);
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(chown(entry.path().c_str(), user, user), 0);
}

// Runs the open in a child process that is not root, since root writes through file modes; the child
// reports on a pipe.
Opened OpenAsPlainUser(const std::string& dir) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(PlainUser()) != 0 || setuid(PlainUser()) != 0)) _exit(2);
        const Opened o = OpenAndTryToSave(dir);
        const std::string report = o.notice + '\x1f' + o.outfit + '\x1f' + (o.flushed ? "1" : "0") +
                                   (o.pending ? "1" : "0") + static_cast<char>('0' + static_cast<int>(o.block));
        const bool written = write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(written ? 0 : 3);
    }
    close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
    const std::size_t a = report.find('\x1f'), b = report.rfind('\x1f');
    if (a == std::string::npos || a == b || report.size() < b + 4) return {};
    return {report.substr(0, a), report.substr(a + 1, b - a - 1), report[b + 1] == '1', report[b + 2] == '1',
            static_cast<WriteBlock>(report[b + 3] - '0')};
}

// Runs the open as the plain user with the modes given to the store file and its folder (and the
// owner given to the file), and puts them back afterwards.
std::function<Opened(const test::TempDir&)> AsPlainUser(mode_t file, mode_t folder, uid_t fileOwner) {
    return [=](const test::TempDir& dir) {
        const std::string path = SqlitePreferences::StorePath(dir.String());
        GiveTo(dir.Path(), PlainUser());
        EXPECT_EQ(chown(path.c_str(), fileOwner, fileOwner), 0);
        chmod(path.c_str(), file);
        chmod(dir.String().c_str(), folder);
        Opened o = OpenAsPlainUser(dir.String());
        chmod(dir.String().c_str(), 0755);
        chmod(path.c_str(), 0644);
        GiveTo(dir.Path(), geteuid());
        return o;
    };
}

// Every way a sound store can be unwritable at start: what it holds is shown, the player is told that
// nothing new can be saved and why, and nothing in the folder changes.
TEST(StoreUnderFailure, AStoreThatCannotBeWrittenAtStartIsReadToldWhyAndLeftWhereItIs) {
    struct Case {
        const char* what;
        std::function<Opened(const test::TempDir&)> open;
        WriteBlock block;
    };
    std::vector<Case> cases = {
        {"the disk is full",
         [](const test::TempDir& dir) {
             FileSizeLimit full(1024);
             return OpenAndTryToSave(dir.String());
         },
         WriteBlock::Full},
        {"the file and its folder may not be written by this user", AsPlainUser(0444, 0555, PlainUser()),
         WriteBlock::Protected},
        {"the file alone may not be written", AsPlainUser(0444, 0755, PlainUser()), WriteBlock::Protected},
        {"the folder alone may not be written", AsPlainUser(0644, 0555, PlainUser()), WriteBlock::Protected},
        {"the journal's shared index cannot be written (a folder in its place)",
         [](const test::TempDir& dir) {
             fs::create_directory(SqlitePreferences::StorePath(dir.String()) + "-shm");
             Opened o = OpenAndTryToSave(dir.String());
             fs::remove(SqlitePreferences::StorePath(dir.String()) + "-shm");
             return o;
         },
         WriteBlock::Protected},
        {"the journal cannot be opened (a folder in its place)",
         [](const test::TempDir& dir) {
             fs::create_directory(SqlitePreferences::StorePath(dir.String()) + "-wal");
             Opened o = OpenAndTryToSave(dir.String());
             fs::remove(SqlitePreferences::StorePath(dir.String()) + "-wal");
             return o;
         },
         WriteBlock::Fault},
    };
    if (geteuid() == 0)
        cases.push_back({"the file belongs to another user", AsPlainUser(0644, 0755, kOtherUser), WriteBlock::Protected});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        MakeStore(dir);
        const std::string bytes = ReadFile(SqlitePreferences::StorePath(dir.String()));
        const auto files = Files(dir.Path());

        const Opened o = c.open(dir);
        EXPECT_EQ(o.outfit, kOutfit) << "the stored outfits are shown";
        EXPECT_EQ(o.notice, SqlitePreferences::kNoticeReadOnly) << "the player is told";
        EXPECT_EQ(o.block, c.block) << "and why";
        EXPECT_FALSE(o.flushed) << "a write that cannot be made is not reported as made";
        EXPECT_TRUE(o.pending) << "the change is kept for a later flush";
        EXPECT_EQ(Files(dir.Path()), files) << "nothing is renamed or added";
        EXPECT_EQ(ReadFile(SqlitePreferences::StorePath(dir.String())), bytes) << "the file is untouched";

        SqlitePreferences later(dir.String());
        EXPECT_EQ(later.TakeStartupNotice(), "") << "once the disk is fine again, so is the store";
        EXPECT_EQ(later.Blocked(), WriteBlock::None);
        EXPECT_EQ(later.GetString("SaveData0", "empty"), kOutfit);
        later.SetString("SaveData1", "new outfit");
        EXPECT_TRUE(later.Flush());
    }
}

// Nothing is shown where nothing can be opened: a file that is not a database in a folder that does not
// let it be set aside, a data folder that cannot be made. What is there stays as it was.
TEST(StoreUnderFailure, AStoreThatCannotBeOpenedAtAllIsLeftAndToldWhy) {
    const std::string junk = "these are not the bytes of a database, but they are the player's";
    const struct {
        const char* what;
        std::string content;  // of the store file; none when empty
        const char* inner;    // the data folder under the protected one
    } cases[] = {
        {"a file that is not a database, in a folder that may not be written", junk, ""},
        {"a data folder that cannot be made", "", "data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        if (!c.content.empty()) std::ofstream(SqlitePreferences::StorePath(dir.String()), std::ios::binary) << c.content;
        const std::string storeDir = (dir.Path() / c.inner).string();
        GiveTo(dir.Path(), PlainUser());
        chmod(dir.String().c_str(), 0555);
        const Opened o = OpenAsPlainUser(storeDir);
        chmod(dir.String().c_str(), 0755);
        EXPECT_EQ(o.notice, SqlitePreferences::kNoticeUnavailable);
        EXPECT_EQ(o.block, WriteBlock::Protected);
        EXPECT_EQ(o.outfit, "empty");
        EXPECT_FALSE(o.flushed);
        EXPECT_TRUE(o.pending);
        const std::vector<std::string> kept = c.content.empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{"preferences.db"};
        EXPECT_EQ(Files(dir.Path()), kept) << "nothing is made, renamed or added";
        EXPECT_EQ(ReadFile(SqlitePreferences::StorePath(dir.String())), c.content) << "the file is untouched";
    }
}

TEST(StoreUnderFailure, AStoreLockedByAnotherProgramAtStartIsLeftWhereItIsAndRead) {
    const struct {
        const char* what;
        const char* lock;
        const char* notice;
        WriteBlock block;
    } cases[] = {
        {"a write lock: reading goes on, and a flush tries again", "BEGIN IMMEDIATE", "", WriteBlock::None},
        {"an exclusive lock that shuts readers out: the file is read as it stands",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", SqlitePreferences::kNoticeReadOnly, WriteBlock::InUse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        MakeStore(dir);
        const auto files = Files(dir.Path());
        Opened o;
        {
            OtherConnection other(dir);
            ASSERT_TRUE(other.Run(c.lock));
            o = OpenAndTryToSave(dir.String());
        }
        EXPECT_EQ(o.notice, c.notice);
        EXPECT_EQ(o.block, c.block);
        EXPECT_EQ(o.outfit, kOutfit);
        EXPECT_FALSE(o.flushed);
        EXPECT_TRUE(o.pending);
        EXPECT_EQ(Files(dir.Path()), files) << "nothing is set aside";
        SqlitePreferences later(dir.String());
        EXPECT_EQ(later.GetString("SaveData0", "empty"), kOutfit);
    }
}

TEST(StoreUnderFailure, AFullDiskOnTheFirstStartLeavesNothingBehindButAnEmptyStore) {
    test::TempDir dir;
    const Opened o = [&] {
        FileSizeLimit full(0);
        return OpenAndTryToSave(dir.String());
    }();
    EXPECT_EQ(o.notice, SqlitePreferences::kNoticeReadOnly);
    EXPECT_EQ(o.block, WriteBlock::Full);
    EXPECT_FALSE(o.flushed);
    EXPECT_TRUE(o.pending);
    SqlitePreferences later(dir.String());
    EXPECT_EQ(later.TakeStartupNotice(), "");
    later.SetString("SaveData0", kOutfit);
    EXPECT_TRUE(later.Flush());
}

// A trigger on the store's table (its timing and its one statement) while the returned object lives.
std::function<std::shared_ptr<void>(const test::TempDir&)> Trigger(std::string when, std::string statement) {
    return [when, statement](const test::TempDir& dir) {
        OtherConnection other(dir);
        EXPECT_TRUE(other.Run(("CREATE TRIGGER meddle " + when + " ON preferences BEGIN " + statement + "; END").c_str()));
        return std::shared_ptr<void>(nullptr, [&dir](void*) {
            OtherConnection again(dir);
            again.Run("DROP TRIGGER meddle");
        });
    };
}

TEST(StoreUnderFailure, AFailedFlushKeepsItsChangesAndTheNextFlushStoresThem) {
    struct Case {
        const char* what;
        // Makes writes fail while the returned object lives.
        std::function<std::shared_ptr<void>(const test::TempDir&)> fail;
    };
    const Case cases[] = {
        {"the disk fills up",
         [](const test::TempDir&) { return std::make_shared<FileSizeLimit>(1); }},
        {"another program holds the write lock",
         [](const test::TempDir& dir) {
             auto other = std::make_shared<OtherConnection>(dir);
             EXPECT_TRUE(other->Run("BEGIN IMMEDIATE"));
             return other;
         }},
        {"the table refuses writes", Trigger("BEFORE INSERT", "SELECT RAISE(ABORT, 'refused')")},
        // The statements succeed and nothing is written: only reading the rows back tells.
        {"the table ignores new rows", Trigger("BEFORE INSERT", "SELECT RAISE(IGNORE)")},
        {"the table ignores changes to a row", Trigger("BEFORE UPDATE", "SELECT RAISE(IGNORE)")},
        {"the table puts its own value in", Trigger("AFTER INSERT", "UPDATE preferences SET value = 'x' WHERE key = NEW.key")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        MakeStore(dir);
        {
            SqlitePreferences p(dir.String());
            ASSERT_EQ(p.TakeStartupNotice(), "");
            p.SetString("SaveData1", kOutfit + "1");
            p.SetInt("CurrentData", 1);
            {
                const auto failing = c.fail(dir);
                EXPECT_FALSE(p.Flush());
                EXPECT_TRUE(p.IsPending("SaveData1"));
                EXPECT_EQ(p.GetString("SaveData1", "empty"), kOutfit + "1");
                EXPECT_FALSE(p.Flush()) << "still failing";
            }
            EXPECT_TRUE(p.Flush()) << "the retry stores what waited";
            EXPECT_FALSE(p.IsPending("SaveData1"));
        }
        SqlitePreferences restarted(dir.String());
        EXPECT_EQ(restarted.GetString("SaveData1", "empty"), kOutfit + "1");
        EXPECT_EQ(restarted.StoredKeys().size(), 3u) << "no row of the failed flushes stayed";
        EXPECT_EQ(restarted.GetInt("CurrentData", 0), 1);
        EXPECT_EQ(restarted.GetString("SaveData0", "empty"), kOutfit);
    }
}

TEST(StoreUnderFailure, ABackgroundRewriteTheTableIgnoresIsNotReportedAsWritten) {
    test::TempDir dir;
    MakeStore(dir);
    SqlitePreferences p(dir.String());
    const std::vector<std::string> keys = {"SaveData0"};
    const auto rewrite = [](const std::string&) { return std::optional<std::string>("rewritten"); };
    {
        const auto ignoring = Trigger("BEFORE UPDATE", "SELECT RAISE(IGNORE)")(dir);
        const RewriteResult result = p.RewriteStored(keys, 1 << 20, rewrite);
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.changed.empty());
    }
    EXPECT_TRUE(p.RewriteStored(keys, 1 << 20, rewrite).written);
    EXPECT_EQ(p.GetString("SaveData0", ""), "rewritten");
}

TEST(StoreUnderFailure, ASecondStoreOnTheSameFolderIsReadOnlyAndSaysSo) {
    test::TempDir dir;
    MakeStore(dir);
    SqlitePreferences first(dir.String());
    EXPECT_FALSE(first.IsReadOnly());
    const Opened second = OpenAndTryToSave(dir.String());
    EXPECT_EQ(second.notice, SqlitePreferences::kNoticeReadOnly);
    EXPECT_EQ(second.block, WriteBlock::OtherCopy);
    EXPECT_EQ(second.outfit, kOutfit);
    EXPECT_FALSE(second.flushed);
    first.SetString("SaveData1", "first");
    EXPECT_TRUE(first.Flush()) << "the owner goes on saving";
    EXPECT_EQ(first.Blocked(), WriteBlock::None);
    SqlitePreferences tool(dir.String(), SqlitePreferences::OnDamage::Refuse);
    EXPECT_FALSE(tool.IsOpen()) << "a maintenance tool does not write beside a running game";
    EXPECT_TRUE(tool.IsHeldElsewhere());
}

// The store file itself is held, so that the folder's lock file is not the only guard: a second copy
// stays read-only when that file cannot be opened or was removed while the first copy runs.
TEST(StoreUnderFailure, ASecondStoreIsReadOnlyWhateverBecameOfTheLockFile) {
    const struct {
        const char* what;
        bool beforeTheFirst;  // done before the first store opens, or while it runs
        void (*spoil)(const fs::path& lockFile);
    } cases[] = {
        {"removed while the first copy runs", false, [](const fs::path& lock) { fs::remove(lock); }},
        {"not to be opened (a link into a folder that is not there)", true,
         [](const fs::path& lock) { fs::create_symlink("no-such-folder/preferences.lock", lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        MakeStore(dir);
        const fs::path lock = dir.Path() / "preferences.lock";
        fs::remove(lock);
        if (c.beforeTheFirst) c.spoil(lock);
        SqlitePreferences first(dir.String());
        EXPECT_FALSE(first.IsReadOnly());
        if (!c.beforeTheFirst) c.spoil(lock);
        const Opened second = OpenAndTryToSave(dir.String());
        EXPECT_EQ(second.notice, SqlitePreferences::kNoticeReadOnly);
        EXPECT_EQ(second.block, WriteBlock::OtherCopy);
        EXPECT_EQ(second.outfit, kOutfit);
        EXPECT_FALSE(second.flushed) << "the second copy writes nothing";
        first.SetString("SaveData1", "first");
        EXPECT_TRUE(first.Flush()) << "the owner goes on saving";
        EXPECT_FALSE(SqlitePreferences(dir.String(), SqlitePreferences::OnDamage::Refuse).IsOpen())
            << "nor does a maintenance tool write beside it";
    }
    test::TempDir dir;
    MakeStore(dir);
    { SqlitePreferences gone(dir.String()); }
    EXPECT_TRUE(OpenAndTryToSave(dir.String()).flushed) << "a closed store holds nothing";
}

TEST(StoreUnderFailure, ReadingOnlyChangesNothingInAForeignDatabase) {
    test::TempDir dir;
    const std::string path = SqlitePreferences::StorePath(dir.String());
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string bytes = ReadFile(path);
    {
        SqlitePreferences p(dir.String(), SqlitePreferences::OnDamage::Refuse, SqlitePreferences::Access::ReadOnly);
        EXPECT_TRUE(p.IsOpen());
        // A database without the preferences table counts as an empty store rather than an error.
        EXPECT_TRUE(p.StoredKeys().empty());
        p.SetString("SaveData0", "x");
        EXPECT_FALSE(p.Flush());
    }
    EXPECT_EQ(ReadFile(path), bytes) << "no journal switch, no table made";
    EXPECT_EQ(Files(dir.Path()), std::vector<std::string>{"preferences.db"});
    // Files leaves the lock file out of its list, so it needs a check of its own.
    EXPECT_FALSE(fs::exists(dir.Path() / "preferences.lock")) << "reading takes no hold on the folder";
}

}  // namespace
}  // namespace velnora
