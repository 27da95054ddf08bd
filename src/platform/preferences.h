#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace velnora {

using PreferenceValue = std::variant<int, float, bool, std::string>;

// What a background rewrite makes of one stored text: its new text, or nothing to leave it as it is.
using TextRewrite = std::function<std::optional<std::string>(const std::string& stored)>;

struct RewriteResult {
    bool written = false;              // false: the disk refused the batch, and none of it was written
    std::size_t handled = 0;           // how many of the keys, from the first, the batch went through
    std::vector<std::string> changed;  // the keys whose text changed
};

// Why no flush can succeed again while the game runs. None: a failed flush may succeed when it is tried
// again (a disk freed meanwhile, a lock let go).
enum class WriteBlock {
    None,
    OtherCopy,  // another copy of the game holds the store and is its one writer
    Protected,  // the file, its folder or the disk may not be written by this user
    Full,       // the disk was full when the store was opened
    InUse,      // another program held the store shut when it was opened
    Fault,      // the disk reported an error, or the store could not be opened for another reason
};

// Persistent key-value store. Writes stay in memory until Flush; a flush writes every change
// at once, and once it returns the values survive the process being killed.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every key that starts with the prefix and holds a value (written changes included), in byte order,
    // without reading any value.
    virtual std::vector<std::string> KeysWithPrefix(const std::string& prefix) const = 0;
    // A key's value whatever its type (a written change included), for a backup of the whole store.
    virtual std::optional<PreferenceValue> Value(const std::string& key) const = 0;
    // Returns false when the disk write failed; the changes then stay pending for the next flush.
    virtual bool Flush() = 0;
    // Rewrites stored texts in one transaction, called from a worker thread while the rest of the store
    // is used as usual (one such call at a time). It goes through the keys in order, handing each stored
    // text to `rewrite`, until the texts it read reach maxBytes (at least one key), and writes what
    // changed. Only what is on disk is read and written: a write made through this store and not flushed
    // yet flushes later and wins. A Flush meanwhile waits for the batch's transaction instead of failing,
    // and the batch never overwrites a text flushed after it was read.
    virtual RewriteResult RewriteStored(std::span<const std::string> keys, std::size_t maxBytes,
                                        const TextRewrite& rewrite) = 0;
    // True when the key's latest write has not reached the disk yet.
    virtual bool IsPending(const std::string& key) const = 0;
    // A message for the player when the store had to be set aside or cannot be written (an English
    // sentence, then perhaps a blank line and a detail shown as it is); empty otherwise. Returned once.
    virtual std::string TakeStartupNotice() = 0;
    // Whether the store can be written in this run at all (see WriteBlock).
    virtual WriteBlock Blocked() const = 0;
};

}  // namespace velnora
