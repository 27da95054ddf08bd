#pragma once
#include <string>

namespace velnora::test {

// What the kill-test child writes in its flush number n under key "Slot" + k: lengths vary so that
// flushes span different numbers of pages.
inline std::string KillChildValue(int n, int k) {
    const auto length = static_cast<std::size_t>((n * 7919 + k * 104729) % 30000 + 1);
    return std::string(length, static_cast<char>('a' + (n + k) % 26)) + ":" + std::to_string(n);
}

inline constexpr int kKillChildSlots = 8;

}  // namespace velnora::test
