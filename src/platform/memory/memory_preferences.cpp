#include "platform/memory/memory_preferences.h"

namespace velnora {

std::optional<PreferenceValue> MemoryPreferences::ReadStored(const std::string& key) const {
    const auto it = stored_.find(key);
    if (it == stored_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPreferences::WriteStored(const Changes& changes) {
    if (!writable_) return false;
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
