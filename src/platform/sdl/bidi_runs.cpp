/*
 * Finds the order in which text of mixed direction is shown, using FriBidi. BidiLevels gives every
 * character a level, even for left to right and odd for right to left. VisualRuns then groups a
 * range of those levels into runs of one direction and has VisualOrder put them in left-to-right
 * screen order.
 */
#include "platform/sdl/bidi_runs.h"

#include <fribidi.h>

#include <algorithm>

namespace velnora::sdl {
namespace {

// Fills out with the levels of paragraph; returns the paragraph's own level.
std::uint8_t ParagraphLevels(std::u32string_view paragraph, std::uint8_t* out) {
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    if (length == 0) return 0;
    const std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    // Bracket types are derived from the character types, so those must be filled in first.
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // Leaves the direction open: the library takes it from the paragraph's first strong character
    // and writes its choice back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // The result is the highest level plus one, so 0 can only mean failure.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        std::fill(out, out + paragraph.size(), std::uint8_t{0});  // out of memory: reading order
        return 0;
    }
    for (std::size_t i = 0; i < paragraph.size(); ++i) out[i] = static_cast<std::uint8_t>(levels[i]);
    return static_cast<std::uint8_t>(FRIBIDI_DIR_TO_LEVEL(direction));
}

}  // namespace

std::vector<std::uint8_t> BidiLevels(std::u32string_view text) {
    std::vector<std::uint8_t> levels(text.size(), 0);
    std::size_t begin = 0;
    // Each paragraph is resolved alone, so one's direction does not affect the next. In "ab\ncd"
    // they are 0 to 2 and 3 to 5, and the newline at 2 takes the first one's own level. Text that
    // ends in a newline gets one more, empty round.
    while (begin <= text.size()) {
        const std::size_t newline = text.find(U'\n', begin);
        const std::size_t end = newline == std::u32string_view::npos ? text.size() : newline;
        const std::uint8_t own = ParagraphLevels(text.substr(begin, end - begin), levels.data() + begin);
        if (newline == std::u32string_view::npos) break;
        levels[newline] = own;
        begin = newline + 1;
    }
    return levels;
}

std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& runLevels) {
    std::vector<std::size_t> order(runLevels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (runLevels.empty()) return order;
    const std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    // Starting above the highest level makes the loop below do nothing when no run is right to
    // left.
    std::uint8_t lowestOdd = highest + 1;
    for (const std::uint8_t level : runLevels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    // Every stretch at or above the current level is reversed, from the highest level down, so
    // deeper runs are turned more than once. For levels 0, 1, 2, 2 the order goes from 0, 1, 2, 3
    // to 0, 1, 3, 2 at level 2, then to 0, 2, 3, 1 at level 1.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && runLevels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

// Run bounds are positions in the whole text, not relative to begin, and end is exclusive. Only
// whole runs are moved; the characters inside a right-to-left run keep their text order, and its
// flag tells the direction. An empty range gives no runs.
std::vector<BidiRun> VisualRuns(const std::vector<std::uint8_t>& levels, std::size_t begin, std::size_t end) {
    std::vector<BidiRun> runs;
    std::vector<std::uint8_t> runLevels;
    for (std::size_t i = begin; i < end; ++i) {
        if (runs.empty() || levels[i] != runLevels.back()) {
            runs.push_back({i, i + 1, levels[i] % 2 == 1});
            runLevels.push_back(levels[i]);
        } else {
            runs.back().end = i + 1;
        }
    }
    std::vector<BidiRun> visual;
    for (const std::size_t k : VisualOrder(runLevels)) visual.push_back(runs[k]);
    return visual;
}

}  // namespace velnora::sdl
