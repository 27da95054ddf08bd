/*
 * Backs the buffered preferences with an ordered map in memory, whose reads and batch writes take
 * the same mutex, so a read falls before or after a whole batch, never inside it.
 */
#include "platform/memory/memory_preferences.h"

namespace velnora {

std::optional<PreferenceValue> MemoryPreferences::ReadStored(const std::string& key) const {
    std::lock_guard lock(storedMutex_);
    const auto it = stored_.find(key);
    if (it == stored_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryPreferences::StoredKeysWithPrefix(const std::string& prefix) const {
    std::lock_guard lock(storedMutex_);
    std::vector<std::string> keys;
    // Sorted keys keep the matches adjacent: among a, b1, b2 and c, the prefix b starts at b1 and
    // stops at c.
    for (auto it = stored_.lower_bound(prefix); it != stored_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it)
        keys.push_back(it->first);
    return keys;
}

bool MemoryPreferences::WriteStored(const Changes& changes) {
    // Refusing before the first change keeps the batch all or nothing.
    if (!writable_ || block_ != WriteBlock::None) return false;
    std::lock_guard lock(storedMutex_);
    for (const auto& [key, value] : changes) {
        if (value) {
            stored_[key] = *value;
        } else {
            stored_.erase(key);
        }
    }
    return true;
}

}  // namespace velnora
