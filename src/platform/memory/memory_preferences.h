#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/memory/buffered_preferences.h"

namespace velnora {

// The preference store of the headless backend: "disk" is a map that only Flush writes to, so a test can
// drop the unflushed writes as a killed process would.
class MemoryPreferences final : public BufferedPreferences {
  public:
    explicit MemoryPreferences(std::string startupNotice = {}) : notice_(std::move(startupNotice)) {}

    std::string TakeStartupNotice() override { return std::exchange(notice_, {}); }
    // What the next TakeStartupNotice returns.
    void SetStartupNotice(std::string notice) { notice_ = std::move(notice); }
    WriteBlock Blocked() const override { return block_; }

    // What a restart after a kill would find: every write since the last flush is gone.
    void DiscardUnflushed() { DiscardPending(); }
    // A disk that refuses every write (full, protected) until it is allowed again.
    void SetWritable(bool writable) { writable_ = writable; }
    // A disk that refuses every write for the rest of the run, for the reason given (None lifts it).
    void Block(WriteBlock why) { block_ = why; }

  protected:
    std::optional<PreferenceValue> ReadStored(const std::string& key) const override;
    bool WriteStored(const Changes& changes) override;
    std::vector<std::string> StoredKeysWithPrefix(const std::string& prefix) const override;

  private:
    std::map<std::string, PreferenceValue> stored_;
    mutable std::mutex storedMutex_;  // a rewrite on a worker thread writes while the game reads
    std::string notice_;
    std::atomic<bool> writable_ = true;
    std::atomic<WriteBlock> block_ = WriteBlock::None;
};

}  // namespace velnora
