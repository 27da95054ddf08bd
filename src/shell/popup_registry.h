#pragma once
#include <bitset>
#include <cstddef>

namespace velnora {

// Every popup window of the game, by kind.
enum class Popup { Setting, Info, Tutorial, MoreApps, Review, OutfitCode };
inline constexpr int kPopupCount = 6;

// Which popups are open: a popup is open from the moment its window shows until it is hidden again.
// The one place that knows it, so every "while a popup is open" rule asks the same question.
class PopupRegistry {
public:
    void Open(Popup popup) { open_.set(Index(popup)); }
    void Close(Popup popup) { open_.reset(Index(popup)); }
    void CloseAll() { open_.reset(); }
    bool IsOpen(Popup popup) const { return open_.test(Index(popup)); }
    bool AnyOpen() const { return open_.any(); }

private:
    static std::size_t Index(Popup popup) { return static_cast<std::size_t>(popup); }
    std::bitset<kPopupCount> open_;
};

}  // namespace velnora
