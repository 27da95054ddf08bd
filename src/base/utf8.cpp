#include "base/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace velnora {
namespace {

// A table-driven automaton: texts that mix scripts change sequence length from one character to the
// next, which branches would mispredict. The byte classes and states follow the well-formed byte
// sequences table of the Unicode standard.
enum State : std::uint8_t {
    kAccept,
    kReject,
    kNeed1,
    kNeed2,
    kAfterE0,
    kAfterED,
    kNeed3,
    kAfterF0,
    kAfterF4
};
constexpr int kClasses = 12;
constexpr int kStates = 9;

constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> c{};
    for (int b = 0; b < 256; ++b) {
        if (b < 0x80)
            c[b] = 0;
        else if (b < 0x90)
            c[b] = 1;
        else if (b < 0xA0)
            c[b] = 2;
        else if (b < 0xC0)
            c[b] = 3;
        else if (b < 0xC2 || b > 0xF4)
            c[b] = 4;
        else if (b < 0xE0)
            c[b] = 5;
        else if (b == 0xE0)
            c[b] = 6;
        else if (b == 0xED)
            c[b] = 8;
        else if (b < 0xF0)
            c[b] = 7;
        else if (b == 0xF0)
            c[b] = 9;
        else if (b < 0xF4)
            c[b] = 10;
        else
            c[b] = 11;
    }
    return c;
}

constexpr std::array<std::uint8_t, kStates * kClasses> MakeTransitions() {
    std::array<std::uint8_t, kStates * kClasses> t{};
    t.fill(kReject);
    const auto set = [&t](State from, std::initializer_list<int> classes, State to) {
        for (const int c : classes) t[from * kClasses + c] = to;
    };
    set(kAccept, {0}, kAccept);
    set(kAccept, {5}, kNeed1);
    set(kAccept, {6}, kAfterE0);
    set(kAccept, {7}, kNeed2);
    set(kAccept, {8}, kAfterED);
    set(kAccept, {9}, kAfterF0);
    set(kAccept, {10}, kNeed3);
    set(kAccept, {11}, kAfterF4);
    set(kNeed1, {1, 2, 3}, kAccept);
    set(kNeed2, {1, 2, 3}, kNeed1);
    set(kAfterE0, {3}, kNeed1);
    set(kAfterED, {1, 2}, kNeed1);
    set(kNeed3, {1, 2, 3}, kNeed2);
    set(kAfterF0, {2, 3}, kNeed2);
    set(kAfterF4, {1}, kNeed2);
    return t;
}

// Each byte's row holds, for every state, six bits naming the next state (as its shift within a row):
// the only work that depends on the previous byte is one shift and one mask.
constexpr std::array<std::uint64_t, 256> MakeRows() {
    const auto classes = MakeClasses();
    const auto next = MakeTransitions();
    std::array<std::uint64_t, 256> rows{};
    for (int b = 0; b < 256; ++b) {
        for (int state = 0; state < kStates; ++state) {
            const std::uint64_t to = next[state * kClasses + classes[b]];
            rows[b] |= (to * 6) << (state * 6);
        }
    }
    return rows;
}

constexpr std::array<std::uint64_t, 256> kRows = MakeRows();

std::uint64_t Step(std::uint64_t state, unsigned char byte) {
    return (kRows[byte] >> state) & 63;
}

bool IsAsciiBlock(const unsigned char* p) {
    std::uint64_t block = 0;
    std::memcpy(&block, p, 8);
    return (block & 0x8080808080808080u) == 0;
}

// The state after stepping through the bytes. Eight bytes at a time: ASCII between characters is
// skipped, anything else stepped through.
std::uint64_t Run(std::uint64_t state, const unsigned char* p, const unsigned char* end) {
    for (; end - p >= 8; p += 8) {
        if (state == kAccept && IsAsciiBlock(p)) continue;
        for (int i = 0; i < 8; ++i) state = Step(state, p[i]);
    }
    for (; p < end; ++p) state = Step(state, *p);
    return state;
}

// Each byte's step waits on the one before it; two halves stepped side by side keep the processor twice
// as busy. The second half starts where a character starts (a byte that is not a continuation); when
// there is none within three bytes of the middle, the fourth continuation in a row rejects the text.
bool RunHalves(const unsigned char* p, const unsigned char* end) {
    const unsigned char* mid = p + (end - p) / 2;
    for (int i = 0; i < 3 && (*mid & 0xC0) == 0x80; ++i) ++mid;
    const unsigned char* a = p;
    const unsigned char* b = mid;
    std::uint64_t sa = kAccept, sb = kAccept;
    for (; mid - a >= 8 && end - b >= 8; a += 8, b += 8) {
        if (sa == kAccept && sb == kAccept && IsAsciiBlock(a) && IsAsciiBlock(b)) continue;
        for (int i = 0; i < 8; ++i) {
            sa = Step(sa, a[i]);
            sb = Step(sb, b[i]);
        }
    }
    return Run(sa, a, mid) == kAccept && Run(sb, b, end) == kAccept;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() >= 64) return RunHalves(p, p + text.size());
    return Run(kAccept, p, p + text.size()) == kAccept;
}

std::string RepairUtf8(std::string_view text) {
    constexpr std::uint64_t kRejected = kReject * 6;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint64_t state = kAccept;
        std::size_t length = 0;
        do {
            state = Step(state, static_cast<unsigned char>(text[i + length++]));
        } while (state != kAccept && state != kRejected && i + length < text.size());
        if (state == kAccept) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}


int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

int CodePointCount(std::string_view utf8) {
    int n = 0;
    for (char c : utf8) n += IsContinuation(c) ? 0 : 1;
    return n;
}

std::string_view FirstCodePoints(std::string_view utf8, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!IsContinuation(utf8[i]) && seen++ == n) return utf8.substr(0, i);
    return utf8;
}

std::size_t LastCodePointStart(std::string_view utf8) {
    std::size_t i = utf8.size();
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(utf8[i])) --i;
    return i;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsValidScalar(char32_t c, int length) {
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= kMinimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = Utf8SequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = ok && (next >> 6) == 0x2;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok || !IsValidScalar(c, length)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace velnora
