#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/memory/buffered_preferences.h"

struct sqlite3;

namespace velnora {

class SqliteStatement;

// The desktop preference store: one SQLite database in the data folder, in WAL mode with full sync.
// Writes wait in memory; Flush stores all of them in one transaction, so it costs what changed.
//
// One writer owns the data folder: a writable store holds an advisory lock on a file beside the
// database and one on the database file itself for its whole life, and writes nothing without the
// latter. A second store on the same folder (another copy of the game) opens read-only and says so.
//
// Opening reads the header, the schema and the keys' index, what the start reads anyway; the rest is
// checked by CheckWhole, which the game runs in the background after its first frame (maintenance tools
// check everything at opening).
//
// Only a damaged file (not a database, or one that fails its integrity check) is ever set aside; a row
// of a type the store never writes is set aside alone, in a table of its own in the same file. A full
// disk, a missing permission, an I/O error or a lock leave the file where it is: the store then opens
// read-only with what can be read, or stays closed, the player is told once, and Blocked says why.
class SqlitePreferences final : public BufferedPreferences {
  public:
    // SetAside (the game): a damaged store is renamed, kept, and replaced by an empty one, and the
    // player is told once. Refuse (maintenance tools): the file is left alone and the store stays closed.
    enum class OnDamage { SetAside, Refuse };
    // ReadOnly opens an existing store without changing anything in the file or the folder.
    enum class Access { ReadWrite, ReadOnly };

    explicit SqlitePreferences(const std::string& dataDir, OnDamage onDamage = OnDamage::SetAside,
                               Access access = Access::ReadWrite);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    static std::string StorePath(const std::string& dataDir);

    // What the player is told at start-up (English; the game shows them in the player's language, and
    // after the last two, why the store cannot be written).
    static constexpr const char* kNoticeSetAside =
        "Your saved data could not be read. It was kept as a copy, and the game starts with fresh settings.";
    static constexpr const char* kNoticeRowsSetAside =
        "A part of your saved data could not be read. It was kept apart, and everything else is as it was.";
    static constexpr const char* kNoticeReadOnly = "Your outfits are shown, but nothing new can be saved.";
    static constexpr const char* kNoticeUnavailable =
        "Your saved data cannot be opened. It is left as it is, and nothing new can be saved.";

    // False when nothing could be opened; the store then keeps values in memory and Flush fails.
    bool IsOpen() const { return db_ != nullptr; }
    // True when the store can be read but every Flush fails (asked for, or the file cannot be written).
    bool IsReadOnly() const { return readOnly_; }
    // True when another store holds the data folder.
    bool IsHeldElsewhere() const { return heldElsewhere_; }
    // Why the store file was refused or set aside; empty when it opened cleanly.
    const std::string& OpenProblem() const { return problem_; }
    // Every key that has been flushed, in byte order.
    std::vector<std::string> StoredKeys() const;

    std::string TakeStartupNotice() override;
    // None while the store can be written; for the game's store that cannot, why (a store opened for
    // reading only never writes).
    WriteBlock Blocked() const override { return block_; }

    enum class WholeCheck { Sound, Damaged, NotRun };
    // The check that reads every page (a second or more for a full store on a cold disk), which the
    // game's store leaves out of its opening: it runs on a connection of its own, from any thread, while
    // the store is used as usual. Rows of a type the store never writes are set aside on the way, with
    // a notice. NotRun (busy, an I/O error) sets nothing aside.
    WholeCheck CheckWhole();
    // After CheckWhole found damage, on the thread that uses the store: the file is set aside as a
    // damaged one is at opening, an empty store takes its place, and the notice says so.
    void SetAsideDamaged();
    // On a connection of its own, so that the game's reads go on while a batch is written; it holds the
    // store's write lock only for its transaction, not while it reads and rewrites.
    RewriteResult RewriteStored(std::span<const std::string> keys, std::size_t maxBytes,
                                const TextRewrite& rewrite) override;

  protected:
    std::optional<PreferenceValue> ReadStored(const std::string& key) const override;
    bool HasStored(const std::string& key) const override;
    bool WriteStored(const Changes& changes) override;
    std::vector<std::string> StoredKeysWithPrefix(const std::string& prefix) const override;

  private:
    enum class OpenResult { Opened, Damaged, Unavailable, HeldElsewhere };
    enum class Mode { ReadWrite, ReadOnly, Immutable };

    OpenResult Open(const std::string& path, Mode mode);
    OpenResult Check(Mode mode);
    static OpenResult FullCheck(sqlite3* db, std::string& problem);
    OpenResult SetAsideForeignRows(sqlite3* db);
    void ReplaceDamaged(const std::string& path);
    static OpenResult Failed(int rc);
    OpenResult TryWrite();
    bool OpenReadOnly(const std::string& path);
    bool TakeFolderLock(const std::string& dataDir);
    OpenResult TakeStoreLock(const std::string& path);
    bool Prepare(Mode mode);
    void Close();
    bool OpenRewriter();
    void CloseRewriter();
    bool SetAside(const std::string& path);
    bool Run(const char* sql) const;
    std::optional<std::string> Pragma(const char* sql, int& rc) const;

    std::string dataDir_;
    // Maintenance tools read every page before they trust a file; the game leaves that to CheckWhole.
    bool checkWholeAtOpening_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteStatement> select_, exists_, upsert_, erase_, begin_, commit_, rollback_;
    std::string problem_;
    std::string notice_;
    std::mutex noticeMutex_;  // the notice and the problem, which CheckWhole may set from its thread
    bool readOnly_ = false;
    bool heldElsewhere_ = false;
    WriteBlock block_ = WriteBlock::None;
    WriteBlock refusal_ = WriteBlock::Fault;  // why the latest attempt to open for writing failed
    int lockFd_ = -1;       // the folder's lock file
    int storeLockFd_ = -1;  // the store file, held while this store may write
    std::string path_;      // the store file, once open for writing
    // The rewrite's own connection, used by one rewrite at a time.
    std::mutex rewriteMutex_;
    sqlite3* rewriter_ = nullptr;
    std::unique_ptr<SqliteStatement> rewriteSelect_, rewriteUpsert_, rewriteBegin_, rewriteCommit_,
        rewriteRollback_;
};

}  // namespace velnora
