/*
 * Checks the Base64 codec both ways against fixed pairs, then over all 256 byte values, and lastly
 * gives the decoder malformed text.
 */
#include <gtest/gtest.h>

#include "codec/base64.h"

namespace velnora {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    // The last pair reaches both symbol characters: FB FF splits into the six-bit values 62, 63
    // and 60, written as +, / and 8, plus one pad.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(BytesOf(plain)), encoded);
        const auto decoded = DecodeBase64(encoded);
        ASSERT_TRUE(decoded.Ok()) << encoded;
        EXPECT_EQ(*decoded.value, BytesOf(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(*DecodeBase64(EncodeBase64(bytes)).value, bytes);
}

TEST(Base64, RefusesWhatItNeverWrites) {
    // Missing or misplaced padding, a line break, a space or a '-' must each fail the whole text.
    for (const std::string_view text :
         {"Zg", "Zg=", "Zm9v\n", "Zm=v", "====", "Zg==Zg==", "Zm9-", "Z===", " Zg="}) {
        EXPECT_FALSE(DecodeBase64(text).Ok()) << text;
    }
}

}  // namespace
}  // namespace velnora
