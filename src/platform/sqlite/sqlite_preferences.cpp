#include "platform/sqlite/sqlite_preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/sqlite/sqlite_statement.h"

namespace velnora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.db";
constexpr const char* kLockFileName = "preferences.lock";
constexpr int kOpenBusyMilliseconds = 250;
// The rows of a type the store never writes, and the table they are kept in once set aside.
const std::string kForeignType = "type NOT BETWEEN 0 AND 3";
const std::string kSetAsideTable = "preferences_set_aside";

// A file path as the path of a "file:" address: every byte that is not plainly safe is escaped.
std::string UriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 within the table for bytes from 0x80 up. A space becomes %20,
    // and a '?' becomes %3F, which would otherwise start the query part of the address.
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The stored type of a value, kept beside it so a value reads back as what was written.
enum class StoredType : int { Int = 0, Float = 1, Bool = 2, String = 3 };

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

bool Step(const SqliteStatement& statement) {
    // The result is kept before the reset, which makes the statement ready for its next use and
    // ends its hold on the database.
    const int rc = sqlite3_step(statement.Get());
    statement.Reset();
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// Fills parameters 2 and 3 of the upsert; the caller binds the key as 1. The type numbers are
// stored in the file, so changing them would make existing rows read back as another type. Text is
// bound without a copy, so the value has to outlive the step.
void BindValue(sqlite3_stmt* stmt, const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Int));
        sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Float));
        sqlite3_bind_double(stmt, 3, *f);
    } else if (const bool* b = std::get_if<bool>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Bool));
        sqlite3_bind_int(stmt, 3, *b ? 1 : 0);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::String));
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

// Why a store that could not be opened for writing stays so for the run: by SQLite's result code, and
// for a file that could not be opened or written, by the system's error number behind it.
WriteBlock BlockOf(int rc, int error) {
    switch (rc & 0xFF) {
        case SQLITE_FULL:
            return WriteBlock::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return WriteBlock::Protected;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return WriteBlock::InUse;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            break;
        default:
            return WriteBlock::Fault;
    }
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) return WriteBlock::Full;
    if (error == EACCES || error == EPERM || error == EROFS) return WriteBlock::Protected;
    return WriteBlock::Fault;
}

}  // namespace

std::string SqlitePreferences::StorePath(const std::string& dataDir) {
    return (fs::path(dataDir) / kFileName).string();
}

SqlitePreferences::SqlitePreferences(const std::string& dataDir, OnDamage onDamage, Access access)
    : dataDir_(dataDir), checkWholeAtOpening_(onDamage == OnDamage::Refuse || access == Access::ReadOnly) {
    const std::string path = StorePath(dataDir);
    if (access == Access::ReadOnly) {
        std::error_code error;
        if (!fs::is_regular_file(path, error)) {
            problem_ = path + ": no store file";
            return;
        }
        OpenReadOnly(path);
        return;
    }
    std::error_code made;
    if (onDamage == OnDamage::SetAside) fs::create_directories(dataDir, made);
    const OpenResult result =
        TakeFolderLock(dataDir) ? Open(path, Mode::ReadWrite) : OpenResult::HeldElsewhere;
    if (result == OpenResult::Opened) {
        path_ = path;
        return;
    }
    Close();
    if (result == OpenResult::HeldElsewhere) {
        heldElsewhere_ = true;
        block_ = WriteBlock::OtherCopy;
        problem_ = dataDir + ": in use by another copy of the game";
        if (onDamage == OnDamage::Refuse) return;
        notice_ = OpenReadOnly(path) ? kNoticeReadOnly : kNoticeUnavailable;
        return;
    }
    if (result == OpenResult::Damaged) {
        if (onDamage == OnDamage::SetAside) ReplaceDamaged(path);
        return;
    }
    // A folder that could not be made is why its file could not be opened.
    block_ = made ? BlockOf(SQLITE_CANTOPEN, made.value()) : refusal_;
    if (onDamage == OnDamage::Refuse) return;
    // The file is sound but cannot be written now: it stays where it is, and what it holds is shown.
    notice_ = OpenReadOnly(path) ? kNoticeReadOnly : kNoticeUnavailable;
}

SqlitePreferences::~SqlitePreferences() {
    CloseRewriter();
    Close();
    // Only once the database is closed: closing any descriptor of its file drops its own locks.
    if (storeLockFd_ >= 0) close(storeLockFd_);
    if (lockFd_ >= 0) close(lockFd_);
}

// Holds the store file itself for this store's life, so that a second copy cannot write even where the
// folder's lock file cannot be opened or was removed meanwhile. Its own database locks are of another
// kind (byte ranges), which this lock never meets.
SqlitePreferences::OpenResult SqlitePreferences::TakeStoreLock(const std::string& path) {
    if (storeLockFd_ >= 0) close(storeLockFd_);
    storeLockFd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (storeLockFd_ < 0) storeLockFd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (storeLockFd_ < 0) {
        refusal_ = BlockOf(SQLITE_CANTOPEN, errno);
        problem_ = path + ": " + std::strerror(errno);
        return OpenResult::Unavailable;
    }
    if (flock(storeLockFd_, LOCK_EX | LOCK_NB) == 0) return OpenResult::Opened;
    const bool held = errno == EWOULDBLOCK;
    refusal_ = BlockOf(SQLITE_CANTOPEN, errno);
    problem_ = path + ": " + (held ? "held by another copy of the game" : std::strerror(errno));
    close(storeLockFd_);
    storeLockFd_ = -1;
    return held ? OpenResult::HeldElsewhere : OpenResult::Unavailable;
}

// Holds the folder for this store's life; false only when another store holds it. A folder where the
// lock file cannot be made (full, protected) is not held elsewhere: opening the store tells the rest.
bool SqlitePreferences::TakeFolderLock(const std::string& dataDir) {
    const std::string lockPath = (fs::path(dataDir) / kLockFileName).string();
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock after the game has gone.
    lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so a lock file that can only be read still works.
    if (lockFd_ < 0) lockFd_ = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd_ < 0) return true;
    if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    // errno is read before close, which may overwrite it. An error other than EWOULDBLOCK does not
    // show another holder, so the store opens without a lock.
    const bool held = errno == EWOULDBLOCK;
    close(lockFd_);
    lockFd_ = -1;
    return !held;
}

// Opens the store for reading only; a file whose shared-memory index cannot be made is read as it
// stands on disk.
bool SqlitePreferences::OpenReadOnly(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    // The order matters: plain read-only respects locks and sees the write-ahead journal, while
    // immutable mode ignores both and so is only the fallback.
    for (const Mode mode : {Mode::ReadOnly, Mode::Immutable}) {
        if (Open(path, mode) == OpenResult::Opened) {
            readOnly_ = true;
            return true;
        }
        Close();
    }
    return false;
}

SqlitePreferences::OpenResult SqlitePreferences::Failed(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenResult::Damaged
                                                                 : OpenResult::Unavailable;
}

SqlitePreferences::OpenResult SqlitePreferences::Open(const std::string& path, Mode mode) {
    std::error_code error;
    if (fs::exists(path, error) && !fs::is_regular_file(path, error)) {
        problem_ = path + ": not a file";
        return OpenResult::Damaged;
    }
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        if (const OpenResult lock = TakeStoreLock(path); lock != OpenResult::Opened) return lock;
        rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (mode == Mode::ReadOnly) {
        rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    } else {
        rc = sqlite3_open_v2(("file:" + UriPath(fs::absolute(path, error).string()) + "?immutable=1").c_str(),
                             &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) {
        problem_ = path + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        if (mode == Mode::ReadWrite) refusal_ = BlockOf(rc, db_ ? sqlite3_system_errno(db_) : 0);
        return Failed(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A short wait while another program finishes a write at start-up; never in a flush (below).
    sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
    OpenResult result = Check(mode);
    if (mode == Mode::ReadWrite && result == OpenResult::Unavailable)
        refusal_ = BlockOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
    if (mode == Mode::ReadWrite && result == OpenResult::Opened) result = TryWrite();
    if (result != OpenResult::Opened) problem_ = path + ": " + problem_;
    // A flush never waits on a busy store: it fails at once, keeps its changes and is retried later.
    sqlite3_busy_timeout(db_, 0);
    return result;
}

// SQLite opens a file this user may only read as read-only without a word, and a shared index it cannot
// write shows only once a write begins: a write begun and rolled back tells before the player saves.
// A lock another program holds for a moment does not count; a flush tries again.
SqlitePreferences::OpenResult SqlitePreferences::TryWrite() {
    if (sqlite3_db_readonly(db_, "main") == 1) {
        refusal_ = WriteBlock::Protected;
        problem_ = "the file may be read but not written";
        return OpenResult::Unavailable;
    }
    if (Run("BEGIN IMMEDIATE")) return Run("ROLLBACK") ? OpenResult::Opened : OpenResult::Unavailable;
    const int rc = sqlite3_extended_errcode(db_);
    if ((rc & 0xFF) == SQLITE_BUSY) return OpenResult::Opened;
    refusal_ = BlockOf(rc, sqlite3_system_errno(db_));
    problem_ = sqlite3_errmsg(db_);
    return OpenResult::Unavailable;
}

// The first column of a pragma's first row; rc is the step's result.
std::optional<std::string> SqlitePreferences::Pragma(const char* sql, int& rc) const {
    SqliteStatement statement(db_, sql);
    // The code goes out through rc because nullopt alone cannot tell an error from a query without
    // rows. The text is copied below, since it belongs to the statement that ends with this
    // method.
    rc = statement.Valid() ? sqlite3_step(statement.Get()) : sqlite3_errcode(db_);
    if (rc != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
    return std::string(text ? text : "");
}

// Makes sure the file is a sound store of ours before anything is read from it. Reading only changes
// nothing: no journal switch, no table made.
SqlitePreferences::OpenResult SqlitePreferences::Check(Mode mode) {
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        const auto journal = Pragma("PRAGMA journal_mode=WAL", rc);
        if (!journal) {
            problem_ = sqlite3_errmsg(db_);
            return Failed(rc);
        }
        if (*journal != "wal") {
            problem_ = "the journal cannot be switched to write-ahead logging";
            return OpenResult::Unavailable;
        }
    }
    if (checkWholeAtOpening_) {
        if (const OpenResult whole = FullCheck(db_, problem_); whole != OpenResult::Opened) return whole;
    } else {
        // The header and the schema, read before anything else.
        const auto schema = Pragma("SELECT count(*) FROM sqlite_schema", rc);
        if (!schema) {
            problem_ = sqlite3_errmsg(db_);
            return Failed(rc);
        }
    }
    if (mode == Mode::ReadWrite) {
        if (!Run("PRAGMA synchronous=FULL") || !Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT "
                                                    "PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                                    "value)")) {
            problem_ = sqlite3_errmsg(db_);
            return Failed(sqlite3_extended_errcode(db_));
        }
    } else {
        const auto table =
            Pragma("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'", rc);
        if (!table) {
            problem_ = sqlite3_errmsg(db_);
            return Failed(rc);
        }
        // A database without our table reads as an empty store.
        if (*table == "0") return OpenResult::Opened;
    }
    if (!Prepare(mode)) {
        problem_ = sqlite3_errmsg(db_);
        return Failed(sqlite3_extended_errcode(db_));
    }
    if (!checkWholeAtOpening_) {
        // What the start reads besides a few settings: every key, from the keys' own index.
        const auto keys = Pragma("SELECT count(*) FROM preferences", rc);
        if (!keys) {
            problem_ = sqlite3_errmsg(db_);
            return Failed(rc);
        }
        return OpenResult::Opened;
    }
    return mode == Mode::ReadWrite ? SetAsideForeignRows(db_) : OpenResult::Opened;
}

// Reads every page of the file.
SqlitePreferences::OpenResult SqlitePreferences::FullCheck(sqlite3* db, std::string& problem) {
    SqliteStatement check(db, "PRAGMA quick_check");
    const int rc = check.Valid() ? sqlite3_step(check.Get()) : sqlite3_extended_errcode(db);
    if (rc != SQLITE_ROW) {
        problem = sqlite3_errmsg(db);
        return Failed(rc);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    const std::string verdict = text ? text : "";
    if (verdict == "ok") return OpenResult::Opened;
    problem = "damaged database: " + verdict;
    return OpenResult::Damaged;
}

// A row of a type this store never writes is moved, whole, into a table of its own in the same file,
// and the player is told once which keys it held; every other row stays. Reading only skips such rows.
SqlitePreferences::OpenResult SqlitePreferences::SetAsideForeignRows(sqlite3* db) {
    const auto run = [db](const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    std::vector<std::string> keys;
    {
        SqliteStatement foreign(db, "SELECT key FROM preferences WHERE " + kForeignType + " ORDER BY key");
        if (!foreign.Valid()) return Failed(sqlite3_extended_errcode(db));
        while (sqlite3_step(foreign.Get()) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(foreign.Get(), 0));
            keys.emplace_back(text ? text : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(foreign.Get(), 0)));
        }
    }
    if (keys.empty()) return OpenResult::Opened;
    // Only the move, key by key, holds the store's writes back (from the background), not the search.
    std::unique_lock writing(WriteLock(), std::defer_lock);
    if (db != db_) writing.lock();
    bool moved = run("BEGIN IMMEDIATE") && run("CREATE TABLE IF NOT EXISTS " + kSetAsideTable +
                                               " (key TEXT NOT NULL, type, value, set_aside TEXT NOT NULL)");
    {
        const std::string one = " WHERE key = ?1 AND " + kForeignType;
        SqliteStatement keep(db, "INSERT INTO " + kSetAsideTable +
                                     " SELECT key, type, value, datetime('now') FROM preferences" + one);
        SqliteStatement drop(db, "DELETE FROM preferences" + one);
        for (const std::string& key : keys) {
            for (const SqliteStatement* statement : {&keep, &drop}) {
                if (!moved || !statement->Valid()) {
                    moved = false;
                    break;
                }
                sqlite3_bind_text(statement->Get(), 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_STATIC);
                moved = Step(*statement);
            }
        }
    }
    moved = moved && run("COMMIT");
    std::lock_guard told(noticeMutex_);
    if (!moved) {
        problem_ = sqlite3_errmsg(db);
        const int rc = sqlite3_extended_errcode(db);
        run("ROLLBACK");
        return Failed(rc);
    }
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
    problem_ = "values of unknown type set aside in " + kSetAsideTable + ": " + list;
    notice_ = std::string(kNoticeRowsSetAside) + "\n\n" + list;
    return OpenResult::Opened;
}

SqlitePreferences::WholeCheck SqlitePreferences::CheckWhole() {
    std::lock_guard one(rewriteMutex_);
    if (!OpenRewriter()) return WholeCheck::NotRun;
    std::string problem;
    const OpenResult whole = FullCheck(rewriter_, problem);
    if (whole != OpenResult::Opened) {
        std::lock_guard told(noticeMutex_);
        problem_ = problem;
        return whole == OpenResult::Damaged ? WholeCheck::Damaged : WholeCheck::NotRun;
    }
    return SetAsideForeignRows(rewriter_) == OpenResult::Opened ? WholeCheck::Sound : WholeCheck::NotRun;
}

void SqlitePreferences::SetAsideDamaged() {
    {
        std::lock_guard one(rewriteMutex_);
        CloseRewriter();
    }
    Close();
    path_.clear();
    ReplaceDamaged(StorePath(dataDir_));
}

// The damaged file is renamed, kept, and an empty store takes its place.
void SqlitePreferences::ReplaceDamaged(const std::string& path) {
    const OpenResult result = SetAside(path) ? Open(path, Mode::ReadWrite) : OpenResult::Unavailable;
    if (result == OpenResult::Opened) {
        path_ = path;
        return;
    }
    Close();
    // Another copy that started meanwhile made the new store: it is the writer.
    heldElsewhere_ = result == OpenResult::HeldElsewhere;
    block_ = heldElsewhere_ ? WriteBlock::OtherCopy : refusal_;
    notice_ = heldElsewhere_ && OpenReadOnly(path) ? kNoticeReadOnly : kNoticeUnavailable;
}

bool SqlitePreferences::Prepare(Mode mode) {
    select_ = std::make_unique<SqliteStatement>(
        db_, "SELECT type, value FROM preferences WHERE key = ?1 AND NOT " + kForeignType);
    exists_ = std::make_unique<SqliteStatement>(
        db_, "SELECT 1 FROM preferences WHERE key = ?1 AND NOT " + kForeignType);
    if (mode != Mode::ReadWrite) return select_->Valid() && exists_->Valid();
    upsert_ = std::make_unique<SqliteStatement>(
        db_,
        "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    erase_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM preferences WHERE key = ?1");
    begin_ = std::make_unique<SqliteStatement>(db_, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<SqliteStatement>(db_, "COMMIT");
    rollback_ = std::make_unique<SqliteStatement>(db_, "ROLLBACK");
    for (const auto* s : {&select_, &exists_, &upsert_, &erase_, &begin_, &commit_, &rollback_}) {
        if (!(*s)->Valid()) return false;
    }
    return true;
}

void SqlitePreferences::Close() {
    // Statements go before the connection, because sqlite3_close refuses one that still has any.
    // With nothing open this does nothing, so it can be called after any failure.
    for (auto* s : {&select_, &exists_, &upsert_, &erase_, &begin_, &commit_, &rollback_}) s->reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferences::Run(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Renames the store file and its journal files so that nothing in them is lost; false when there was
// no file to rename or it could not be renamed.
bool SqlitePreferences::SetAside(const std::string& path) {
    std::string aside = path + ".damaged-" + TimeStamp();
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = path + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
    refusal_ = WriteBlock::Fault;
    if (!fs::exists(path, error)) return false;
    fs::rename(path, aside, error);
    problem_ += " (kept as " + aside + ")";
    if (error) {
        refusal_ = BlockOf(SQLITE_CANTOPEN, error.value());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, error)) fs::rename(path + suffix, aside + suffix, error);
    }
    notice_ = std::string(kNoticeSetAside) + "\n\n" + fs::path(aside).filename().string();
    return true;
}

std::string SqlitePreferences::TakeStartupNotice() {
    std::lock_guard told(noticeMutex_);
    return std::exchange(notice_, {});
}

std::optional<PreferenceValue> SqlitePreferences::ReadStored(const std::string& key) const {
    // The statement is null when nothing is open, and also when a file opened for reading has no
    // preferences table; both read as a missing key.
    if (!select_) return std::nullopt;
    sqlite3_stmt* stmt = select_->Get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<PreferenceValue> value;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        switch (static_cast<StoredType>(sqlite3_column_int(stmt, 0))) {
            case StoredType::Int:
                value = sqlite3_column_int(stmt, 1);
                break;
            case StoredType::Float:
                value = static_cast<float>(sqlite3_column_double(stmt, 1));
                break;
            case StoredType::Bool:
                value = sqlite3_column_int(stmt, 1) != 0;
                break;
            case StoredType::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                // The text is fetched before its length, since sqlite3_column_bytes then counts
                // the bytes of that same form. Passing the length keeps zero bytes inside a value.
                value =
                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
                break;
            }
        }
    }
    // A statement left on its row would keep a read open, and a checkpoint could not get past it.
    select_->Reset();
    return value;
}

bool SqlitePreferences::HasStored(const std::string& key) const {
    if (!exists_) return false;
    sqlite3_bind_text(exists_->Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(exists_->Get()) == SQLITE_ROW;
    exists_->Reset();
    return found;
}

bool SqlitePreferences::WriteStored(const Changes& changes) {
    if (!db_ || readOnly_ || storeLockFd_ < 0 || !begin_ || !Step(*begin_)) return false;
    for (const auto& [key, value] : changes) {
        const SqliteStatement& statement = value ? *upsert_ : *erase_;
        sqlite3_bind_text(statement.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) BindValue(statement.Get(), *value);
        if (!Step(statement)) {
            Step(*rollback_);
            return false;
        }
    }
    // A statement can succeed and leave the table as it was (a trigger that ignores it): the flush is
    // done only once every row reads back as written.
    for (const auto& [key, value] : changes) {
        if (value ? ReadStored(key) != value : HasStored(key)) {
            Step(*rollback_);
            return false;
        }
    }
    if (!Step(*commit_)) {
        Step(*rollback_);
        return false;
    }
    return true;
}

// The keys' own index answers this: no value is read.
std::vector<std::string> SqlitePreferences::StoredKeysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    if (!db_) return keys;
    // Only the keys' index: a row of unknown type is listed until the whole check sets it aside, and
    // reads as absent meanwhile.
    SqliteStatement range(db_, "SELECT key FROM preferences WHERE key >= ?1 ORDER BY key");
    if (!range.Valid()) return keys;
    sqlite3_bind_text(range.Get(), 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
    while (sqlite3_step(range.Get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(range.Get(), 0));
        std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(range.Get(), 0)));
        // Keys with one prefix stand together in sorted order, so the first that differs ends the
        // search: for "ab" it reads "ab" and "abc" and stops at "ac". An empty prefix matches
        // every key.
        if (key.compare(0, prefix.size(), prefix) != 0) break;
        keys.push_back(std::move(key));
    }
    return keys;
}

bool SqlitePreferences::OpenRewriter() {
    if (rewriter_) return true;
    if (path_.empty() || readOnly_ || storeLockFd_ < 0 || !db_) return false;
    if (sqlite3_open_v2(path_.c_str(), &rewriter_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        CloseRewriter();
        return false;
    }
    sqlite3_extended_result_codes(rewriter_, 1);
    // The game's own writes never hold the file past the write lock; only a checkpoint can, briefly.
    sqlite3_busy_timeout(rewriter_, kOpenBusyMilliseconds);
    // Each connection syncs as it is told: this one as fully as the game's.
    if (sqlite3_exec(rewriter_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        CloseRewriter();
        return false;
    }
    rewriteSelect_ =
        std::make_unique<SqliteStatement>(rewriter_, "SELECT type, value FROM preferences WHERE key = ?1");
    rewriteUpsert_ =
        std::make_unique<SqliteStatement>(rewriter_, "UPDATE preferences SET value = ?2 WHERE key = ?1");
    rewriteBegin_ = std::make_unique<SqliteStatement>(rewriter_, "BEGIN IMMEDIATE");
    rewriteCommit_ = std::make_unique<SqliteStatement>(rewriter_, "COMMIT");
    rewriteRollback_ = std::make_unique<SqliteStatement>(rewriter_, "ROLLBACK");
    for (const auto* st :
         {&rewriteSelect_, &rewriteUpsert_, &rewriteBegin_, &rewriteCommit_, &rewriteRollback_}) {
        if (!(*st)->Valid()) {
            CloseRewriter();
            return false;
        }
    }
    return true;
}

void SqlitePreferences::CloseRewriter() {
    for (auto* st : {&rewriteSelect_, &rewriteUpsert_, &rewriteBegin_, &rewriteCommit_, &rewriteRollback_})
        st->reset();
    sqlite3_close(rewriter_);
    rewriter_ = nullptr;
}

namespace {

// The stored text of a key on a connection, or nothing for a missing key or a value of another type.
std::optional<std::string> StoredText(const SqliteStatement& select, const std::string& key) {
    sqlite3_stmt* stmt = select.Get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<std::string> text;
    if (sqlite3_step(stmt) == SQLITE_ROW &&
        sqlite3_column_int(stmt, 0) == static_cast<int>(StoredType::String)) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        text = std::string(chars ? chars : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
    }
    select.Reset();
    return text;
}

}  // namespace

RewriteResult SqlitePreferences::RewriteStored(std::span<const std::string> keys, std::size_t maxBytes,
                                               const TextRewrite& rewrite) {
    std::lock_guard one(rewriteMutex_);
    if (!OpenRewriter()) return {};
    struct Planned {
        const std::string* key;
        std::string read, text;
    };
    std::vector<Planned> plan;
    RewriteResult result;
    std::size_t bytes = 0;
    // Read and rewrite first, outside the write lock: a save made meanwhile waits for the write alone.
    for (const std::string& key : keys) {
        if (result.handled > 0 && bytes >= maxBytes) break;
        ++result.handled;
        std::optional<std::string> read = StoredText(*rewriteSelect_, key);
        if (!read) continue;
        bytes += read->size();
        std::optional<std::string> text = rewrite(*read);
        if (!text || *text == *read) continue;
        plan.push_back({&key, std::move(*read), std::move(*text)});
    }
    result.written = true;
    if (plan.empty()) return result;
    std::lock_guard lock(WriteLock());
    if (!Step(*rewriteBegin_)) return {};
    for (const Planned& p : plan) {
        // A text flushed since it was read is the player's newer one: it stays.
        if (StoredText(*rewriteSelect_, *p.key) != p.read) continue;
        sqlite3_stmt* stmt = rewriteUpsert_->Get();
        sqlite3_bind_text(stmt, 1, p.key->data(), static_cast<int>(p.key->size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, p.text.data(), static_cast<int>(p.text.size()), SQLITE_STATIC);
        // As in a flush, a text counts as rewritten only once it reads back so.
        if (!Step(*rewriteUpsert_) || StoredText(*rewriteSelect_, *p.key) != p.text) {
            Step(*rewriteRollback_);
            return {};
        }
        result.changed.push_back(*p.key);
    }
    if (!Step(*rewriteCommit_)) {
        Step(*rewriteRollback_);
        return {};
    }
    return result;
}

std::vector<std::string> SqlitePreferences::StoredKeys() const {
    std::vector<std::string> keys;
    if (!select_) return keys;
    SqliteStatement all(db_, "SELECT key FROM preferences WHERE NOT " + kForeignType + " ORDER BY key");
    while (all.Valid() && sqlite3_step(all.Get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.Get(), 0));
        keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(all.Get(), 0)));
    }
    return keys;
}

}  // namespace velnora
