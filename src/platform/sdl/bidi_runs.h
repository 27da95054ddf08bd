#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velnora::sdl {

// Embedding levels of each character by the Unicode bidirectional algorithm (FriBidi): odd levels read
// right to left. Each line of text (split at "\n") is a paragraph whose direction is that of its first
// strong letter, left to right when it has none; a "\n" takes its paragraph's level.
std::vector<std::uint8_t> BidiLevels(std::u32string_view text);

// The order, from left to right on screen, in which runs of the given levels (in reading order) are
// drawn: from the highest level down to the lowest odd one, every sequence of runs at that level or
// above is reversed.
std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& runLevels);

struct BidiRun {
    std::size_t begin = 0, end = 0;  // codepoint indices
    bool rightToLeft = false;
};

// Runs of equal level of text[begin, end), in the order they are drawn from the left.
std::vector<BidiRun> VisualRuns(const std::vector<std::uint8_t>& levels, std::size_t begin, std::size_t end);

}  // namespace velnora::sdl
