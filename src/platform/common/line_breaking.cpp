#include "platform/common/line_breaking.h"

#include "platform/common/kinsoku.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#if VELNORA_UNIBREAK
#include <linebreak.h>
#endif
#if VELNORA_LIBTHAI
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#endif

namespace velnora {
namespace {

// Both ends are inclusive, so a single character is written as {c, c}.
struct Range {
    char32_t first, last;
};

template <std::size_t N>
bool InRanges(char32_t c, const Range (&ranges)[N]) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

constexpr Range kExtenders[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF},   {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// Hangul is left out: Korean separates words with spaces and breaks lines there.
constexpr Range kBreakAnywhere[] = {
    {0x2E80, 0x2FFF}, {0x3000, 0x303F}, {0x3040, 0x30FF}, {0x3100, 0x31FF},   {0x3200, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
};

bool IsClusterStart(std::u32string_view text, std::size_t i) {
    return !IsClusterExtender(text[i]) && text[i - 1] != 0x200D;
}

#if !VELNORA_UNIBREAK
// The built-in rules where libunibreak is absent (the browser build).
bool IsPreferredBreak(std::u32string_view text, std::size_t i) {
    const char32_t before = text[i - 1], after = text[i];
    if (IsBreakingSpace(after) || !IsClusterStart(text, i)) return false;
    return IsBreakingSpace(before) || IsBreakAnywhere(before) || IsBreakAnywhere(after);
}
#endif

#if VELNORA_LIBTHAI
bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

// Thai is written without spaces between words: a dictionary finds where each word ends.
void AddThaiWordBreaks(std::u32string_view text, std::vector<bool>& allowed) {
    static std::mutex mutex;
    static ThBrk* const breaker = th_brk_new(nullptr);
    if (!breaker) return;  // no dictionary: Thai falls back to breaking between clusters
    const std::lock_guard<std::mutex> lock(mutex);
    std::vector<thwchar_t> run;
    std::vector<int> positions;
    for (std::size_t begin = 0; begin < text.size();) {
        if (!IsThai(text[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        while (end < text.size() && IsThai(text[end])) ++end;
        run.assign(text.begin() + static_cast<std::ptrdiff_t>(begin),
                   text.begin() + static_cast<std::ptrdiff_t>(end));
        run.push_back(0);
        positions.resize(run.size());
        const int found = th_brk_wc_find_breaks(breaker, run.data(), positions.data(), positions.size());
        for (int k = 0; k < found; ++k) {
            const auto at = begin + static_cast<std::size_t>(positions[static_cast<std::size_t>(k)]);
            if (at > begin && at < end && IsClusterStart(text, at)) allowed[at] = true;
        }
        begin = end;
    }
}
#endif

// allowed[i]: a line may end before text[i] (0 < i < size).
std::vector<bool> BreakOpportunities(std::u32string_view text) {
    std::vector<bool> allowed(text.size() + 1, false);
    if (text.size() < 2) return allowed;
#if VELNORA_UNIBREAK
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    const std::vector<utf32_t> codepoints(text.begin(), text.end());
    std::vector<char> after(text.size());
    set_linebreaks_utf32(codepoints.data(), codepoints.size(), nullptr, after.data());
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Never inside a cluster: the library's rules predate emoji joined by zero-width joiners.
        allowed[i] = (after[i - 1] == LINEBREAK_ALLOWBREAK || after[i - 1] == LINEBREAK_MUSTBREAK) &&
                     IsClusterStart(text, i);
    }
#else
    for (std::size_t i = 1; i < text.size(); ++i) allowed[i] = IsPreferredBreak(text, i);
#endif
#if VELNORA_LIBTHAI
    AddThaiWordBreaks(text, allowed);
#endif
    for (std::size_t i = 1; i < text.size(); ++i)
        if (MayNotStartLine(text[i]) || MayNotEndLine(text[i - 1])) allowed[i] = false;
    return allowed;
}

// Stops at begin, so a stretch of nothing but spaces becomes an empty span.
std::size_t TrimEnd(std::u32string_view text, std::size_t begin, std::size_t end) {
    while (end > begin && IsBreakingSpace(text[end - 1])) --end;
    return end;
}

std::size_t SkipSpaces(std::u32string_view text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBreakingSpace(text[begin])) ++begin;
    return begin;
}

// Fills lines of one paragraph text[begin, end) into out.
class ParagraphWrapper {
  public:
    // Keeps a view of the text and a reference to the measure function; both must outlive the
    // wrapper.
    ParagraphWrapper(std::u32string_view text, float maxWidth, const MeasureFn& measure)
        : text_(text), maxWidth_(maxWidth), measure_(measure), allowed_(BreakOpportunities(text)) {}

    // Greedy: with room for 7 equal characters, "aaa bbb ccc" has candidates 4, 8 and 11. 4 and 8
    // fit (the space before 8 is not measured), 11 does not, so {0, 7} is emitted and 11 is tried
    // again from 8, giving {8, 11}.
    void Wrap(std::size_t begin, std::size_t end, std::vector<LineSpan>& out) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = begin + 1; i < end; ++i) {
            if (allowed_[i]) candidates.push_back(i);
        }
        // The end is a candidate even in an empty paragraph, whose single span is then empty and
        // keeps the blank line.
        candidates.push_back(end);
        std::size_t start = begin;
        std::size_t fitted = start;  // the farthest candidate known to fit on the current line
        for (std::size_t k = 0; k < candidates.size();) {
            const std::size_t candidate = candidates[k];
            if (Fits(start, candidate)) {
                fitted = candidate;
                ++k;
                continue;
            }
            // Not even the first candidate fits, so the word itself is cut. k stays where it is:
            // the rest of the word is measured against the same candidate on the next line.
            if (fitted == start) fitted = LongestClusterPrefix(start, candidate);
            out.push_back({start, TrimEnd(text_, start, fitted)});
            // Only continuation lines lose leading spaces; indentation at the start of a paragraph
            // is kept.
            start = SkipSpaces(text_, fitted, end);
            fitted = start;
        }
        // The loop emits a line only when something overflows, so the last one is still pending.
        out.push_back({start, TrimEnd(text_, start, end)});
    }

  private:
    // Widths grow as text is added, so a long segment is first measured in prefixes that double in
    // length (each ending at a cluster start where one is near): a segment whose prefix is already too
    // wide is never measured whole, and a run without a place to break costs about a line to refuse,
    // not the rest of the text.
    bool Fits(std::size_t begin, std::size_t end) const {
        if (maxWidth_ <= 0) return true;
        for (std::size_t span = kFirstProbe; span < end - begin; span *= 2) {
            std::size_t probe = begin + span;
            for (std::size_t look = 0; look < kClusterLook && probe < end && !IsClusterStart(text_, probe);
                 ++look)
                ++probe;
            if (probe < end && !FitsWhole(begin, probe)) return false;
        }
        return FitsWhole(begin, end);
    }

    bool FitsWhole(std::size_t begin, std::size_t end) const {
        return measure_(begin, TrimEnd(text_, begin, end)) <= maxWidth_;
    }

    static constexpr std::size_t kFirstProbe = 64;  // longer than a line of the game's texts
    static constexpr std::size_t kClusterLook = 32;

    // The longest run of whole clusters from begin that fits; at least one cluster. Where the next
    // line would start with a character that may not start one, the run ends a cluster earlier if it can.
    std::size_t LongestClusterPrefix(std::size_t begin, std::size_t end) const {
        std::size_t first = begin + 1;
        while (first < end && !IsClusterStart(text_, first)) ++first;
        std::size_t best = first, kept = first < end && MayNotStartLine(text_[first]) ? 0 : first;
        for (std::size_t i = first + 1; i < end; ++i) {
            if (!IsClusterStart(text_, i)) continue;
            if (!Fits(begin, i)) break;
            best = i;
            if (!MayNotStartLine(text_[i])) kept = i;
        }
        return best < end && MayNotStartLine(text_[best]) && kept > 0 ? kept : best;
    }

    std::u32string_view text_;
    float maxWidth_;
    const MeasureFn& measure_;
    std::vector<bool> allowed_;
};

}  // namespace

bool IsClusterExtender(char32_t c) {
    return InRanges(c, kExtenders);
}

bool IsBreakAnywhere(char32_t c) {
    return InRanges(c, kBreakAnywhere);
}

bool IsBreakingSpace(char32_t c) {
    // U+00A0 is not among them, so it is neither trimmed nor a break by itself.
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

std::vector<std::size_t> PreferredBreaks(std::u32string_view text) {
    const std::vector<bool> allowed = BreakOpportunities(text);
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (allowed[i]) out.push_back(i);
    }
    return out;
}

std::vector<std::size_t> ClusterBreaks(std::u32string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (IsClusterStart(text, i)) out.push_back(i);
    }
    return out;
}

std::vector<LineSpan> WrapLines(std::u32string_view text, float maxWidth, const MeasureFn& measure) {
    std::vector<LineSpan> lines;
    // Built once, so the break analysis runs once however many paragraphs there are.
    ParagraphWrapper wrapper(text, maxWidth, measure);
    std::size_t begin = 0;
    while (true) {
        const std::size_t newline = text.find(U'\n', begin);
        const std::size_t end = newline == std::u32string_view::npos ? text.size() : newline;
        wrapper.Wrap(begin, end, lines);
        // Tested after wrapping, so the text behind the last "\n" gets its line even when empty:
        // "ab\n" gives {0, 2} and {3, 3}.
        if (newline == std::u32string_view::npos) break;
        begin = newline + 1;
    }
    return lines;
}

}  // namespace velnora
