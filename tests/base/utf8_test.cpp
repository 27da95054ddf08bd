/*
 * Checks the UTF-8 helpers, using a slow decoder kept here as the measure of validity. IsValidUtf8
 * must agree with ReferenceValid on every two-byte string, on those strings extended by chosen
 * boundary bytes, and on a long mixed text cut or altered at every position. The counting, cutting
 * and converting helpers are checked on a text whose characters take one, two, three and four
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/utf8.h"

namespace velnora {
namespace {

// The definition spelled out plainly: decode one sequence, then check the code point's range.
bool ReferenceValid(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Bytes 0x80 to 0xBF and 0xF8 upwards cannot start a sequence and get length 0. Leads such
        // as 0xC0 and 0xF5 pass here and are refused by the range check below.
        int length = lead < 0x80                   ? 1
                     : lead >= 0xC0 && lead < 0xE0 ? 2
                     : lead >= 0xE0 && lead < 0xF0 ? 3
                     : lead >= 0xF0 && lead < 0xF8 ? 4
                                                   : 0;
        // Comes before the continuation bytes are read, so a sequence cut off by the end never
        // reads past it.
        if (length == 0 || i + length > bytes.size()) return false;
        // The mask strips the length marker: for length 3, 0x7F >> 3 is 0x0F. E6 97 A5 gives 0x6,
        // then 0x197, then 0x65E5.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // Indexed by length, this is the smallest code point that needs that many bytes. C1 81
        // decodes to 0x41, below 0x80, so it is refused as overlong.
        const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

TEST(Utf8, AgreesWithTheDefinitionOnEveryShortSequence) {
    // When a is ASCII and b is a lead, c is the second byte, where E0, ED, F0 and F4 have narrower
    // limits; those fall at 0x8F/0x90 and 0x9F/0xA0.
    const unsigned char tails[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string two{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(IsValidUtf8(two), ReferenceValid(two)) << std::hex << a << " " << b;
            for (const unsigned char c : tails) {
                const std::string three = two + static_cast<char>(c);
                ASSERT_EQ(IsValidUtf8(three), ReferenceValid(three))
                    << std::hex << a << " " << b << " " << +c;
                for (const unsigned char d : tails) {
                    // Behind eight bytes of ASCII the sequence starts in a later block.
                    const std::string four = "abcdefg" + three + static_cast<char>(d);
                    ASSERT_EQ(IsValidUtf8(four), ReferenceValid(four)) << std::hex << a << " " << b;
                }
            }
        }
    }
}

TEST(Utf8Characters, CountCutAndStepBackByWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x91\x8B";  // a, e acute, a CJK sign, an emoji
    EXPECT_EQ(CodePointCount(text), 4);
    EXPECT_EQ(FirstCodePoints(text, 2), "a\xC3\xA9");
    EXPECT_EQ(FirstCodePoints(text, 9), text);
    // The characters start at bytes 0, 1, 3 and 6.
    EXPECT_EQ(LastCodePointStart(text), 6u);
    EXPECT_EQ(LastCodePointStart("ab"), 1u);
    EXPECT_EQ(LastCodePointStart(""), 0u);
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'a', 0xE9, 0x65E5, 0x1F44B}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The literal is split so that the b is not read as part of the hex escape. The bad byte
    // becomes one U+FFFD and decoding goes on with the next byte.
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
}

// Long texts are checked in two halves; a fault at any place, the middle included, is still found.
TEST(Utf8, LongTextsAgreeWithTheDefinitionWhateverByteIsChanged) {
    const std::string text = "Hello \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35 \u4f60\u597d \U0001F600 caf\u00e9 "
                             "\u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439 \U0001F3A8!";
    ASSERT_GE(text.size(), 64u);
    ASSERT_TRUE(IsValidUtf8(text));
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::string shorter = text.substr(0, cut);
        ASSERT_EQ(IsValidUtf8(shorter), ReferenceValid(shorter)) << cut;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Covers ASCII, both ends of the continuation range, the lowest valid two-byte lead, leads
        // with a restricted second byte, and bytes that are valid nowhere.
        for (const int byte : {0x41, 0x80, 0xBF, 0xC0, 0xC2, 0xE0, 0xED, 0xF0, 0xF4, 0xF5, 0xFF}) {
            std::string changed = text;
            changed[i] = static_cast<char>(byte);
            ASSERT_EQ(IsValidUtf8(changed), ReferenceValid(changed)) << i << " " << byte;
        }
    }
}

}  // namespace
}  // namespace velnora
