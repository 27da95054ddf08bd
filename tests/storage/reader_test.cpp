/*
 * Feeds ReadSaveRecord binary messages and checks either the decoded SaveData or the reason for
 * refusal. Most messages are built record by record with StreamBuilder, because they need shapes
 * the game's writer does not produce; the others come from WriteSaveRecord or a stored fixture.
 * The valid shapes come first, then the limits on nesting and memory, then a table of malformed
 * messages that runs as one test per entry, and last every shortened form of a real message.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "codec/base64.h"
#include "codec/save_record.h"
#include "stream_builder.h"

namespace velnora {
namespace {

using test::kBoolean, test::kInt32, test::kInt64, test::kObject, test::kPrimitive, test::kPrimitiveArray,
    test::kString, test::kStringArray;
using test::StreamBuilder;

// What the game's own writer never produces but another conforming writer may: scattered ids, members
// it does not know (with nested objects), missing members, forward references and bytes after the end.
TEST(SaveRecordReader, DecodesAConformingStreamByMemberName) {
    StreamBuilder s;
    s.Header().Library(7).Class(1, "SaveData",
                                {{"oExtra", kObject},
                                 {"sEye", kString},
                                 {"iEyeX", kPrimitive, kInt32},
                                 {"lExtra", kPrimitive, kInt64},
                                 {"bMEye", kPrimitive, kBoolean},
                                 {"sEtcFront", kStringArray},
                                 {"sMore", kStringArray},
                                 {"iEtcFrontX", kPrimitiveArray, kInt32}},
                                7);
    // Record type 5 is a class with members and types: an object with id 40, one text member and
    // library 7, written in place as the value of oExtra. The reader must get past it to find
    // sEye.
    s.U8(5).I32(40).Text("Other").I32(1).Text("x").U8(kString).I32(7).String(41, "nested");
    // Values follow in the order of the class's members: the text, -5 for iEyeX, the 64-bit lExtra
    // as a low half of 1 and a high half of 0, true for bMEye, then references to three arrays
    // that come later.
    s.String(2000000000, "\xC3\xA9 \xF0\x9F\x98\x80")
        .I32(-5)
        .I32(1)
        .I32(0)
        .U8(1)
        .Reference(100)
        .Reference(200)
        .Reference(55);
    // The third entry refers to string 301, which is defined only inside array 200, the value of
    // the unknown member sMore. Its "y" must still reach sEtcFront.
    s.StringArray(100, 4).String(300, "x").Null().Reference(301).Null();
    s.StringArray(200, 1).String(301, "y");
    s.IntArray(55, {1, 2}).End().U8(0xFF).U8(0x00).U8(0x42);

    const auto result = ReadSaveRecord(s.Bytes());
    ASSERT_TRUE(result.Ok()) << result.error;
    SaveData expected;
    expected.sEye = "\xC3\xA9 \xF0\x9F\x98\x80";
    expected.iEyeX = -5;
    expected.bMEye = true;
    expected.sEtcFront = std::vector<NullableString>{"x", std::nullopt, "y", std::nullopt};
    expected.iEtcFrontX = std::vector<std::int32_t>{1, 2};
    EXPECT_TRUE(*result.value == expected);
}

TEST(SaveRecordReader, AcceptsOtherRecordShapesForTheSameValues) {
    // A namespace-qualified class without member types, its values typed one by one, and an array
    // written inline instead of behind a reference.
    StreamBuilder s;
    // Record type 3 is a class with member names but no types. The integer therefore carries its
    // own: record type 8, then kInt32, then 42. A null run of 2 and one string fill the array's 3
    // entries.
    s.Header().Library().U8(3).I32(1).Text("Game.SaveData").I32(2).Text("iEyeX").Text("sEtcFront").I32(2);
    s.U8(8).U8(kInt32).I32(42);
    s.StringArray(9, 3).NullRun(2).String(10, "z").End();
    const auto result = ReadSaveRecord(s.Bytes());
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.value->iEyeX, 42);
    EXPECT_EQ(result.value->sEtcFront, (std::vector<NullableString>{std::nullopt, std::nullopt, "z"}));
}

// Arrays are read in blocks; an empty one is a block of nothing (no copy from or into nowhere).
TEST(SaveRecordReader, ReadsEmptyAndFullArraysAlike) {
    for (const int length : {0, 1, 300}) {
        SaveData d;
        d.InitItems(length);
        if (length > 0) {
            // Sets the last entry, so a block that ended one entry too soon would show.
            d.iPetX->back() = -7;
            d.bMFont->back() = true;
        }
        const auto read = ReadSaveRecord(WriteSaveRecord(d));
        ASSERT_TRUE(read.Ok()) << length << " " << read.error;
        EXPECT_EQ(*read.value, d) << length;
    }
}

TEST(SaveRecordReader, DeepNestingNeedsNoRecursion) {
    StreamBuilder s;
    s.Header().Library().Class(1, "SaveData", {{"oDeep", kObject}});
    constexpr int kDepth = 200000;
    // Record type 16 is an object array, and each one holds the next as its single entry, down to
    // one null. A level takes 9 bytes of input, but a reader calling itself for each would need
    // 200000 nested calls.
    for (int i = 0; i < kDepth; ++i) s.U8(16).I32(2 + i).I32(1);
    s.Null().End();
    EXPECT_TRUE(ReadSaveRecord(s.Bytes()).Ok());
}

// No count a message declares makes reading it take more memory than its size can justify: a run of
// nulls is a few bytes whatever its length, and members sharing one array would copy it many times.
TEST(SaveRecordReader, AllocatesNoMoreThanItsInputCanJustify) {
    const auto padded = [](StreamBuilder s, std::size_t size) {
        std::vector<std::uint8_t> bytes = s.End().Bytes();
        bytes.resize(size, 0xFF);  // bytes after the end record, read by nobody but counted as input
        return bytes;
    };
    StreamBuilder longRun;
    // Both padded messages are 100000 bytes long. Here 400000 entries of 8 bytes would take
    // 3200000 bytes, 32 for each byte of input, and are refused; the next asks for 100000 entries,
    // 8 bytes for each byte, and passes.
    longRun.Header().StringArray(3, 400000).LongNullRun(400000);
    EXPECT_NE(ReadSaveRecord(padded(longRun, 100000)).error.find("can justify"), std::string::npos)
        << "eight bytes an entry for four entries an input byte";
    StreamBuilder shortRun;
    shortRun.Header().Library().Class(1, "SaveData", {}).StringArray(3, 100000).LongNullRun(100000);
    EXPECT_TRUE(ReadSaveRecord(padded(shortRun, 100000)).Ok());

    // Each member refers to the same array of 10000 nulls. One member gives one copy and passes;
    // six would give 60000 entries from a message only a little longer, so the limit has to count
    // the copies.
    const auto sharing = [](std::initializer_list<StreamBuilder::Member> members) {
        StreamBuilder s;
        s.Header().Library().Class(1, "SaveData", members);
        for (std::size_t i = 0; i < members.size(); ++i) s.Reference(3);
        s.StringArray(3, 10000).LongNullRun(10000);
        return ReadSaveRecord(s.End().Bytes());
    };
    const auto one = sharing({{"sEtcFront", kStringArray}});
    ASSERT_TRUE(one.Ok()) << one.error;
    EXPECT_EQ(one.value->sEtcFront->size(), 10000u);
    const auto six = sharing({{"sEtcFront", kStringArray}, {"sEtcBack", kStringArray}, {"sPet", kStringArray},
                              {"sSpeechBubble", kStringArray}, {"sSpeechBubbleText", kStringArray}, {"sFont", kStringArray}});
    ASSERT_FALSE(six.Ok());
    EXPECT_NE(six.error.find("can justify"), std::string::npos) << six.error;
}

// name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores. reason need only occur somewhere in the error text.
struct Refused {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

// Leaves the message open after the class record: the caller appends a value for each member and
// then the end record, or omits one to make a malformed case.
StreamBuilder SaveDataWith(std::initializer_list<StreamBuilder::Member> members) {
    StreamBuilder s;
    s.Header().Library().Class(1, "SaveData", members);
    return s;
}

std::vector<Refused> RefusedStreams() {
    const auto bytes = [](const StreamBuilder& s) { return s.Bytes(); };
    const auto header = [] {
        StreamBuilder s;
        s.Header();
        return s;
    };
    // Some numbers behind the cases: a length prefix has at most five bytes, and the fifth 0x80
    // still announces another; FF FF FF FF 0F decodes to 4294967295, more than a signed 32-bit
    // length can hold. C0 80 spells a zero character in two bytes instead of one, ED A0 80 is the
    // surrogate U+D800, and F0 9F is half of a four-byte sequence. A null run of 3 overfills an
    // array of 2.
    return {
        {"empty", {}, "ends early"},
        {"no_header", bytes(StreamBuilder().String(1, "a")), "does not start with a header"},
        {"version", bytes(StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0)), "unsupported format version"},
        {"second_header", bytes(header().Header()), "second header"},
        {"unknown_record", bytes(header().U8(0x30)), "unknown record type 48"},
        {"remote_call", bytes(header().U8(21)), "remote call"},
        {"value_outside_object", bytes(header().Null()), "outside any object"},
        {"null_run_in_class", bytes(SaveDataWith({{"sEye", kString}}).NullRun(1).End()), "outside an array"},
        {"long_length_prefix",
         bytes(header().U8(6).I32(3).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(1)),
         "bad string length prefix"},
        {"length_prefix_overflow", bytes(header().U8(6).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x0F)),
         "bad string length prefix"},
        {"string_beyond_input", bytes(header().U8(6).I32(3).U8(100).U8('a')), "longer than the rest"},
        {"member_count_beyond_input", bytes(header().Library().U8(5).I32(1).Text("SaveData").I32(1000000)),
         "member count beyond"},
        {"duplicate_id", bytes(SaveDataWith({}).String(3, "a").String(3, "b").End()), "used twice"},
        {"duplicate_far_id", bytes(SaveDataWith({}).String(-7, "a").String(-7, "b").End()), "used twice"},
        {"reference_never_comes", bytes(SaveDataWith({{"sEye", kString}}).Reference(99).End()),
         "never comes"},
        {"root_never_comes", bytes(StreamBuilder().Header(5).Library().End()), "root object 5 never comes"},
        {"null_run_past_end", bytes(header().StringArray(3, 2).NullRun(3)), "past the end"},
        {"overlong_utf8", bytes(header().String(3, "\xC0\x80")), "not valid UTF-8"},
        {"surrogate_utf8", bytes(header().String(3, "\xED\xA0\x80")), "not valid UTF-8"},
        {"stray_continuation", bytes(header().String(3, "a\x80")), "not valid UTF-8"},
        {"cut_sequence", bytes(header().String(3, "\xF0\x9F")), "not valid UTF-8"},
        {"array_longer_than_justified", bytes(header().StringArray(3, 0x7FFFFFFF)), "can justify"},
        {"primitive_array_beyond_input", bytes(header().U8(15).I32(3).I32(1000).U8(kInt32).I32(1)),
         "longer than the rest"},
        {"array_member_refers_to_root", bytes(SaveDataWith({{"sEtcFront", kStringArray}}).Reference(1).End()),
         "does not hold an array"},
        {"array_entry_refers_to_its_array",
         bytes(SaveDataWith({{"sEtcFront", kStringArray}}).Reference(3).StringArray(3, 1).Reference(3).End()),
         "does not hold a string"},
        {"member_of_another_type", bytes(SaveDataWith({{"iEyeX", kString}}).String(3, "1").End()),
         "does not hold a 32-bit integer"},
        {"member_twice", bytes(SaveDataWith({{"sEye", kString}, {"sEye", kString}}).Null().Null().End()),
         "appears twice"},
        {"not_save_data", bytes(header().Library().Class(1, "Other", {}).End()), "does not hold a SaveData"},
        {"no_end_record", bytes(SaveDataWith({{"sEye", kString}}).Null()), "before its end record"},
        {"end_inside_object", bytes(SaveDataWith({{"sEye", kString}}).End()), "end record inside"},
        {"unknown_library", bytes(header().Class(1, "SaveData", {}, 9).End()), "not defined before"},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// Without it, failures would print the raw bytes of the object.
void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedStream : public testing::TestWithParam<Refused> {};

TEST_P(RefusedStream, IsRefusedWithItsReason) {
    const auto result = ReadSaveRecord(GetParam().bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Streams, RefusedStream, testing::ValuesIn(RefusedStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveRecordReader, RefusesEveryCutOfAValidMessage) {
    const auto stored = DecodeBase64(test::ReadFixture("null_arrays.txt"));
    ASSERT_TRUE(stored.Ok());
    // A copy, because the loop below drops the zero bytes behind the end record. That record's
    // type byte is 11, so the loop stops there. With the zeros left on, cutting only padding would
    // still give a readable message.
    std::vector<std::uint8_t> message = *stored.value;
    while (!message.empty() && message.back() == 0) message.pop_back();
    ASSERT_TRUE(ReadSaveRecord(message).Ok());
    // Runs from the empty message to one byte short of the whole, where just the end record is
    // lacking.
    for (std::size_t size = 0; size < message.size(); ++size) {
        const std::span<const std::uint8_t> cut(message.data(), size);
        EXPECT_FALSE(ReadSaveRecord(cut).Ok()) << "cut at " << size;
    }
}

}  // namespace
}  // namespace velnora
