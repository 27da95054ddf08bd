#pragma once
#include <string>
#include <vector>

namespace velnora {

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
    // Returns false when the disk write failed; the changes then stay pending for the next flush.
    virtual bool Flush() = 0;
    // True when the key's latest write has not reached the disk yet.
    virtual bool IsPending(const std::string& key) const = 0;
    // A message for the player when the store had to be set aside at start-up; empty otherwise.
    // Returned once.
    virtual std::string TakeStartupNotice() = 0;
};

}  // namespace velnora
