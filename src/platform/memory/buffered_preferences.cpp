/*
 * Lays a map of unflushed changes over a store that a subclass supplies. Getters look in pending_
 * before the store, setters and DeleteKey touch pending_ alone, and Flush passes the whole map to
 * WriteStored. RewriteStored goes straight to the store and shares only writeLock_ with Flush.
 * That lock does not guard pending_, so everything that uses the map belongs on one thread.
 */
#include "platform/memory/buffered_preferences.h"

#include <set>

namespace velnora {

std::optional<PreferenceValue> BufferedPreferences::Read(const std::string& key) const {
    const auto it = pending_.find(key);
    // A pending deletion is an entry without a value; returning it as found hides the stored
    // value.
    return it != pending_.end() ? it->second : ReadStored(key);
}

template <typename T>
T BufferedPreferences::Get(const std::string& key, const T& fallback) const {
    const auto value = Read(key);
    if (!value) return fallback;
    // No conversion takes place: a stored int 3 read through GetFloat gives the fallback.
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : fallback;
}

int BufferedPreferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}
float BufferedPreferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}
bool BufferedPreferences::GetBool(const std::string& key, bool fallback) const {
    return Get(key, fallback);
}
std::string BufferedPreferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void BufferedPreferences::SetInt(const std::string& key, int value) {
    pending_[key] = value;
}
void BufferedPreferences::SetFloat(const std::string& key, float value) {
    pending_[key] = value;
}
void BufferedPreferences::SetBool(const std::string& key, bool value) {
    pending_[key] = value;
}
void BufferedPreferences::SetString(const std::string& key, const std::string& value) {
    pending_[key] = value;
}

bool BufferedPreferences::HasKey(const std::string& key) const {
    return Read(key).has_value();
}

void BufferedPreferences::DeleteKey(const std::string& key) {
    // The deletion has to be recorded, since merely erasing the entry would uncover the stored
    // value again.
    pending_[key] = std::nullopt;
}

std::vector<std::string> BufferedPreferences::KeysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> stored = StoredKeysWithPrefix(prefix);
    if (pending_.empty()) return stored;
    // The set merges both sources without duplicates and keeps the byte order, which the unordered
    // pending_ lacks.
    std::set<std::string> keys(stored.begin(), stored.end());
    for (const auto& [key, value] : pending_) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        if (value) {
            keys.insert(key);
        } else {
            keys.erase(key);
        }
    }
    return {keys.begin(), keys.end()};
}

bool BufferedPreferences::Flush() {
    if (pending_.empty()) return true;
    std::lock_guard lock(writeLock_);
    // After a failed write pending_ stays whole, so reads still see the changes and the next Flush
    // tries them again.
    if (!WriteStored(pending_)) return false;
    pending_.clear();
    return true;
}

}  // namespace velnora

namespace velnora {

RewriteResult BufferedPreferences::RewriteStored(std::span<const std::string> keys, std::size_t maxBytes,
                                                 const TextRewrite& rewrite) {
    // Held from the first read to the write; otherwise a Flush in between could store a newer text
    // that this batch would then overwrite.
    std::lock_guard lock(writeLock_);
    RewriteResult result;
    Changes changes;
    std::size_t bytes = 0;
    for (const std::string& key : keys) {
        // The limit is tested before each key, so the last text may overshoot it. With maxBytes
        // 100 and texts of 60, 70 and 10 bytes, two are handled.
        if (result.handled > 0 && bytes >= maxBytes) break;
        // Missing, non-text and unchanged keys count too, so handled tells the caller where the
        // next batch starts.
        ++result.handled;
        const std::optional<PreferenceValue> stored = ReadStored(key);
        const std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
        if (!text) continue;
        bytes += text->size();
        std::optional<std::string> rewritten = rewrite(*text);
        if (!rewritten || *rewritten == *text) continue;
        changes[key] = std::move(*rewritten);
        result.changed.push_back(key);
    }
    // A refused write reports handled as 0, so no key passes for done.
    if (!changes.empty() && !WriteStored(changes)) return {};
    result.written = true;
    return result;
}

}  // namespace velnora
