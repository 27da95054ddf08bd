/*
 * Checks the bytes that a save record is written as, and that reading them gives the same data
 * back. The byte-level tests search the message for patterns or compare its tail with records put
 * together by a stream builder. The others send data through writer and reader, covering
 * full-length empty arrays, malformed UTF-8 and the Base64 slot text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "codec/base64.h"
#include "codec/save_record.h"
#include "stream_builder.h"

namespace velnora {
namespace {

// The bytes between the class record's member values and the end record, for a record whose only
// array is sEtcFront and whose texts are all null.
std::vector<std::uint8_t> LastArrayRecord(const std::vector<std::uint8_t>& message, std::size_t size) {
    // The end record is one byte, so the slice stops just before it; size must be at most the
    // message length less one.
    return std::vector<std::uint8_t>(message.end() - 1 - static_cast<std::ptrdiff_t>(size),
                                     message.end() - 1);
}

TEST(SaveRecordWriter, WritesTheConstantNoneOnceAndOtherTextsEachTime) {
    SaveData data;
    data.sShirt = "none";
    data.sPants = "none";
    data.sEye = "B0000";
    data.sMouth = "B0000";
    const auto message = WriteSaveRecord(data);
    const auto count = [&](std::initializer_list<std::uint8_t> pattern) {
        std::size_t n = 0;
        // The search resumes one byte after each match, so overlapping matches count too.
        for (auto it = message.begin();
             (it = std::search(it, message.end(), pattern.begin(), pattern.end())) != message.end(); ++it) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count({'n', 'o', 'n', 'e'}), 1u);
    EXPECT_EQ(count({'B', '0', '0', '0', '0'}), 2u);
    // 9 opens the reference, and the id follows as four bytes, lowest first.
    EXPECT_EQ(count({9, 5, 0, 0, 0}), 1u)
        << "the second none refers to the first (id 5, after the two codes)";
}

TEST(SaveRecordWriter, WritesNullRunsInTheirShortestRecord) {
    SaveData data;
    // One null, "a", two nulls, "b" and 300 nulls make 305 entries, so each form of null record is
    // needed once.
    std::vector<NullableString> texts(1 + 1 + 2 + 1 + 300);
    texts[1] = "a";
    texts[4] = "b";
    data.sEtcFront = texts;
    test::StreamBuilder expected;
    expected.StringArray(3, 305).Null().String(4, "a").NullRun(2).String(5, "b").LongNullRun(300);
    const auto message = WriteSaveRecord(data);
    EXPECT_EQ(LastArrayRecord(message, expected.Bytes().size()), expected.Bytes());

    // 255 is the longest run whose count fits in one byte; the 300 above needs the long form.
    data.sEtcFront = std::vector<NullableString>(255);
    test::StreamBuilder longest;
    longest.StringArray(3, 255).NullRun(255);
    EXPECT_EQ(LastArrayRecord(WriteSaveRecord(data), longest.Bytes().size()), longest.Bytes());
}

TEST(SaveRecordWriter, NewRecordHasEveryArrayFullLengthAndEmpty) {
    SaveData data;
    data.InitItems(300);
    const auto decoded = ReadSaveRecord(WriteSaveRecord(data));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.value->sSpeechBubbleText->size(), 300u);
    EXPECT_EQ(decoded.value->iFontY, std::vector<std::int32_t>(300, 0));
    EXPECT_EQ(decoded.value->bMPet, std::vector<bool>(300, false));
    EXPECT_TRUE(*decoded.value == data);
    // Equality tells arrays that were never set from arrays full of empty entries.
    EXPECT_FALSE(SaveData() == data);
}

TEST(SaveRecordWriter, RepairsMalformedTextsInsteadOfWritingAnUnreadableRecord) {
    SaveData data;
    // The literal is split because a hex escape would otherwise take the following b as another
    // digit.
    data.sEye = std::string(
        "a\xFF"
        "b\xF0\x9F");
    data.sSpeechBubbleText = std::vector<NullableString>{std::string("\xED\xA0\x80 \xF0\x9F\x8C\xB8")};
    const auto decoded = ReadSaveRecord(WriteSaveRecord(data));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    // Each bad byte gets its own replacement character: one for FF, two for the cut-off F0 9F.
    EXPECT_EQ(decoded.value->sEye,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ((*decoded.value->sSpeechBubbleText)[0],
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xF0\x9F\x8C\xB8");
}

}  // namespace
}  // namespace velnora

namespace velnora {
namespace {

// The slot text's buffer is kept from one record to the next: a small record written after a large
// one is its own text, read back whole.
TEST(SaveRecordWriter, RecordsWrittenOneAfterAnotherEachGetTheirOwnText) {
    SaveData large;
    large.InitItems(300);
    for (auto& text : *large.sSpeechBubbleText) text = std::string(400, 'b');
    SaveData small;
    small.sEye = "B0040";
    const std::string first = EncodeSaveText(large);
    const std::string second = EncodeSaveText(small);
    EXPECT_EQ(second, EncodeBase64(WriteSaveRecord(small)));
    EXPECT_LT(second.size(), first.size() / 10);
    const auto read = DecodeSaveText(second);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(*read.value, small);
    // Writing the large record again after the small one must give the same text.
    EXPECT_EQ(EncodeSaveText(large), first);
}

}  // namespace
}  // namespace velnora
