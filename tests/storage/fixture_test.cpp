/*
 * Holds the save text codec to stored fixtures, each a Base64 text paired with the JSON of its
 * values. The parameterised tests decode the text to that JSON, send the JSON's values through
 * encoding and back, and compare the writer's bytes with the stored ones. A separate test pads a
 * large record to just past the size limit, then trims it to just under.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.h"
#include "record_ids.h"
#include "save_data_json.h"
#include "codec/base64.h"
#include "codec/save_record.h"

namespace velnora {
namespace {

class SaveRecordFixture : public testing::TestWithParam<std::string> {};

TEST_P(SaveRecordFixture, DecodesToExactlyItsJson) {
    const std::string text = test::ReadFixture(GetParam() + ".txt");
    // ReadFixture returns an empty string for a file it cannot open, so this tells a missing
    // fixture from a decoding failure.
    ASSERT_FALSE(text.empty()) << "fixture missing";
    const auto data = DecodeSaveText(text);
    ASSERT_TRUE(data.Ok()) << data.error;
    EXPECT_EQ(SaveDataToJson(*data.value), test::ReadFixture(GetParam() + ".json"));
}

TEST_P(SaveRecordFixture, EncodedValuesDecodeToTheSameValues) {
    const auto values = SaveDataFromJson(test::ReadFixture(GetParam() + ".json"));
    ASSERT_TRUE(values.Ok()) << values.error;
    const std::string text = EncodeSaveText(*values.value);
    const auto decoded = DecodeSaveText(text);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_TRUE(*decoded.value == *values.value);
}

// The writer produces the reference serialiser's records byte for byte once both messages' object ids
// are renumbered in order of appearance (the reference skips some ids). Only shared_strings differs: it
// shares one text object between several places, which the game never does.
TEST_P(SaveRecordFixture, WriterProducesTheReferenceRecordsWholly) {
    const auto stored = DecodeBase64(test::ReadFixture(GetParam() + ".txt"));
    ASSERT_TRUE(stored.Ok());
    // Trailing zeros are padding; stripping them stops at the message's end record, which is the
    // nonzero byte 0x0B.
    std::vector<std::uint8_t> message = *stored.value;
    while (!message.empty() && message.back() == 0) message.pop_back();

    const auto values = SaveDataFromJson(test::ReadFixture(GetParam() + ".json"));
    ASSERT_TRUE(values.Ok());
    const std::vector<std::uint8_t> written = WriteSaveRecord(*values.value);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), 0x0B) << "the message must end with its end record, unpadded";

    test::IdRenumbering reference(message), ours(written);
    ASSERT_TRUE(reference.Run()) << reference.Error();
    ASSERT_TRUE(ours.Run()) << ours.Error();
    // Returning only here means both of this fixture's messages must still get through the
    // renumbering.
    if (GetParam() == "shared_strings") return;
    // The sizes must match first, because this form of std::mismatch reads as many bytes from the
    // reference as ours has.
    ASSERT_EQ(ours.Bytes().size(), reference.Bytes().size());
    const auto differ = std::mismatch(ours.Bytes().begin(), ours.Bytes().end(), reference.Bytes().begin());
    EXPECT_TRUE(differ.first == ours.Bytes().end())
        << "first difference at byte " << (differ.first - ours.Bytes().begin());
}

TEST(SaveTextSize, TheLargestOutfitFitsFarBelowTheLimitAndALongerTextIsRefusedUnread) {
    // The largest record: every sticker kind full, every bubble holding 60 four-byte characters.
    auto largest = SaveDataFromJson(test::ReadFixture("max_stickers.json"));
    ASSERT_TRUE(largest.Ok()) << largest.error;
    SaveData& d = *largest.value;
    std::string text;
    for (int i = 0; i < 60; ++i) text += "\xF0\x9F\x8C\xB8";
    for (auto& bubble : *d.sSpeechBubbleText) bubble = text;
    const std::string stored = EncodeSaveText(d);
    EXPECT_LT(stored.size() * 3, kMaxSaveTextBytes) << "the limit is far above what the game writes";
    EXPECT_TRUE(DecodeSaveText(stored).Ok());

    // A readable record followed by meaningless zero padding, past the limit.
    auto bytes = DecodeBase64(stored);
    ASSERT_TRUE(bytes.Ok());
    std::vector<std::uint8_t> padded = *bytes.value;
    // Three bytes become four characters, so this is one group past the limit: a limit of 4000
    // would give 3003 bytes and 4004 characters.
    padded.resize(kMaxSaveTextBytes / 4 * 3 + 3, 0);
    const std::string over = EncodeBase64(padded);
    ASSERT_GT(over.size(), kMaxSaveTextBytes);
    const auto refused = DecodeSaveText(over);
    EXPECT_FALSE(refused.Ok());
    // The wording shows that the size caused the refusal, not the padding, which the last check
    // accepts.
    EXPECT_NE(refused.error.find("bytes, over the"), std::string::npos) << refused.error;
    // This cuts only zeros, as the record's own text is under a third of the limit.
    padded.resize(kMaxSaveTextBytes / 4 * 3 - 3);
    EXPECT_TRUE(DecodeSaveText(EncodeBase64(padded)).Ok()) << "just under the limit reads";
}

// Each fixture name becomes part of a test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, SaveRecordFixture, testing::ValuesIn(test::kFixtureNames),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velnora
