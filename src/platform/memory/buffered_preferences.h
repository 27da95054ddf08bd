#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>
#include <unordered_map>
#include <variant>

#include "platform/preferences.h"

namespace velnora {

// Keeps every write in memory until Flush hands all of them to the store at once. Reads see the
// pending writes first, then the stored values. A value read as another type than it was written gives
// the fallback.
class BufferedPreferences : public IPreferences {
  public:
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    bool GetBool(const std::string& key, bool fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) const override;
    bool Flush() override;
    // Reads and writes through ReadStored and WriteStored: a store whose reads may meet a write from
    // another thread guards them itself.
    RewriteResult RewriteStored(std::span<const std::string> keys, std::size_t maxBytes,
                                const TextRewrite& rewrite) override;
    bool IsPending(const std::string& key) const override { return pending_.contains(key); }
    std::optional<PreferenceValue> Value(const std::string& key) const override { return Read(key); }

  protected:
    // A key's new value, or nothing when it was deleted.
    using Changes = std::unordered_map<std::string, std::optional<PreferenceValue>>;

    virtual std::optional<PreferenceValue> ReadStored(const std::string& key) const = 0;
    virtual bool HasStored(const std::string& key) const { return ReadStored(key).has_value(); }
    // The stored keys that start with the prefix, in byte order.
    virtual std::vector<std::string> StoredKeysWithPrefix(const std::string& prefix) const = 0;
    // Stores every change or none of them.
    virtual bool WriteStored(const Changes& changes) = 0;

    void DiscardPending() { pending_.clear(); }
    // Held by every write to the disk, from Flush and from a rewrite: a store that writes from two
    // connections lets one finish before the other begins.
    std::mutex& WriteLock() const { return writeLock_; }

  private:
    std::optional<PreferenceValue> Read(const std::string& key) const;
    template <typename T>
    T Get(const std::string& key, const T& fallback) const;

    Changes pending_;
    mutable std::mutex writeLock_;
};

}  // namespace velnora
