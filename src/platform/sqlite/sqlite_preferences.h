#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/memory/buffered_preferences.h"

struct sqlite3;

namespace velnora {

class SqliteStatement;

// The desktop preference store: one SQLite database in the data folder, in WAL mode with full sync.
// Writes wait in memory; Flush stores all of them in one transaction, so it costs what changed.
class SqlitePreferences final : public BufferedPreferences {
  public:
    // SetAside (the game): a store that cannot be opened or is damaged is renamed, kept, and replaced by
    // an empty one, and the player is told once. Refuse (maintenance tools): the file is left alone and
    // the store stays closed.
    enum class OnDamage { SetAside, Refuse };

    explicit SqlitePreferences(const std::string& dataDir, OnDamage onDamage = OnDamage::SetAside);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    static std::string StorePath(const std::string& dataDir);

    // False when nothing could be opened; the store then keeps values in memory and Flush fails.
    bool IsOpen() const { return db_ != nullptr; }
    // Why the store file was refused or set aside; empty when it opened cleanly.
    const std::string& OpenProblem() const { return problem_; }
    // Every key that has been flushed, in byte order.
    std::vector<std::string> StoredKeys() const;

    std::string TakeStartupNotice() override;

  protected:
    std::optional<PreferenceValue> ReadStored(const std::string& key) const override;
    bool HasStored(const std::string& key) const override;
    bool WriteStored(const Changes& changes) override;
    std::vector<std::string> StoredKeysWithPrefix(const std::string& prefix) const override;

  private:
    enum class OpenResult { Opened, Damaged, Busy };

    OpenResult Open(const std::string& path);
    OpenResult Check();
    bool Prepare();
    void Close();
    bool SetAside(const std::string& path);
    bool Run(const char* sql) const;
    std::optional<std::string> Pragma(const char* sql, int& rc) const;

    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteStatement> select_, exists_, upsert_, erase_, begin_, commit_, rollback_;
    std::string problem_;
    std::string notice_;
};

}  // namespace velnora
