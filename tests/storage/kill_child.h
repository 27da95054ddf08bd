#pragma once
#include <optional>
#include <string>

namespace velnora::test {

// What the kill-test child writes in its flush number n under key "Slot" + k: lengths vary so that
// flushes span different numbers of pages.
inline std::string KillChildValue(int n, int k) {
    const auto length = static_cast<std::size_t>((n * 7919 + k * 104729) % 30000 + 1);
    return std::string(length, static_cast<char>('a' + (n + k) % 26)) + ":" + std::to_string(n);
}

inline constexpr int kKillChildSlots = 8;

// The "rewrite" child's outfits: stored old, rewritten new by a worker thread, or saved by the main thread
// meanwhile ("saved:" and the flush number), each long enough to span pages.
inline constexpr int kKillChildOutfits = 40;
inline std::string OutfitKey(int j) { return "Outfit" + std::to_string(j); }
inline std::string OldOutfit(int j) { return "old:" + std::to_string(j) + std::string(20000 + j * 97, 'o'); }
inline std::string NewOutfit(int j) { return "new:" + std::to_string(j) + std::string(30000 + j * 89, 'n'); }
inline std::string SavedOutfit(int n) { return "saved:" + std::to_string(n); }
// The next start's rewrite: an old outfit becomes its new form, anything else stays.
inline std::optional<std::string> RenewOutfit(const std::string& text) {
    if (text.rfind("old:", 0) != 0) return std::nullopt;
    return NewOutfit(std::stoi(text.substr(4)));
}
// The child's worker, over and over: old and new outfits trade places, a saved one stays, so that every
// batch has work and many meet a save.
inline std::optional<std::string> FlipOutfit(const std::string& text) {
    if (text.rfind("new:", 0) == 0) return OldOutfit(std::stoi(text.substr(4)));
    return RenewOutfit(text);
}

}  // namespace velnora::test
