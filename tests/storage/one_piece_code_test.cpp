// The one-piece beside the record: its stored entry and the outfit codes of version 4 that carry it.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/swatches.h"
#include "codec/slot_dress_text.h"
#include "outfit_code/outfit_code.h"
#include "outfit_code_forge.h"

namespace velnora {
namespace {

// Builds one small record, dresses it with different one-pieces and colour sets, and checks the
// text that comes out and what reading it gives back. The one-piece is not part of SaveData, so it
// is handed to the encoder as a separate SlotDress and comes back in its own optional field. Two
// forms are covered: the text entry stored per slot, and the outfit code, whose first character
// tells its version. The last test forges fields through Resealed, which needs a sound code to
// start from.
SaveData Outfit() {
    SaveData d;
    d.sEyebrow = "A0010";
    d.sEye = "B0020";
    d.sMouth = "C0000";
    d.sHairFront = "E0030O";
    d.sShoes = "M0020";
    d.iBackgroundIndex = 4;
    return d;
}

TEST(SlotDressText, ReadsBackWhatItWritesAndRefusesEveryOtherShape) {
    // The second dress sits at the edges: a negative number, the largest 32-bit int, and black,
    // which must come back as colour 0 and not as no colour.
    for (const SlotDress& dress : {SlotDress{"10000", 0, 0, false, {}},
                                   SlotDress{"10231", -40, 2147483647, true, {0x000000, 0xffffff}}})
        EXPECT_EQ(DecodeSlotDress(EncodeSlotDress(dress)), dress) << EncodeSlotDress(dress);
    // A zone without a colour is written "-", a coloured one as six lower-case hex digits, so
    // 0x2a5d8f in the second zone gives "-,2a5d8f".
    EXPECT_EQ(EncodeSlotDress({"10050", 12, -3, true, {std::nullopt, 0x2a5d8f}}), "1|10050|12|-3|1|-,2a5d8f");
    EXPECT_EQ(SlotDressKey(7), "SaveDress7");
    // Nearly every text is one slip away from a valid entry, so a lenient number parser shows up:
    // "+12", " 12" and "1.5" must fail, as must 99999999999, which overflows 32 bits.
    for (const char* damaged : {"", "1|", "1|10050|12|-3|1", "1|10050|12|-3|1|-,-|", "2|10050|12|-3|1|-,-",
                                "1|H0050|12|-3|1|-,-", "1|1005|12|-3|1|-,-", "1|1005A|12|-3|1|-,-",
                                "1|10050|+12|-3|1|-,-", "1|10050|1.5|-3|1|-,-", "1|10050|12|-3|2|-,-",
                                "1|10050|99999999999|0|0|-,-", "1|10050| 12|-3|1|-,-", "1|10050|12|-3|1|-",
                                "1|10050|12|-3|1|2A5D8F,-"})
        EXPECT_FALSE(DecodeSlotDress(damaged)) << damaged;
}

TEST(OutfitCodeOnePiece, VersionFourCarriesTheDressItsMirrorAndEveryZoneColour) {
    OutfitColours colours;
    colours.Of(kDresses) = {kSwatches[4].rgb, 0x123456};
    colours.Of(kShoes)[0] = kSwatches[9].rgb;
    for (const SlotDress& dress : {SlotDress{"10090", 0, 0, true}, SlotDress{"10231", 0, 0, false}}) {
        for (const OutfitColours& worn : {OutfitColours{}, colours}) {
            const Result<std::string> code = EncodeOutfitCode(Outfit(), worn, dress);
            ASSERT_TRUE(code.Ok()) << code.error;
            EXPECT_EQ(code.value->front(), '4');
            const OutfitCodeRead read = DecodeOutfitCode(*code.value);
            ASSERT_TRUE(read.Ok()) << read.reason;
            EXPECT_EQ(read.dress, dress);
            EXPECT_TRUE(read.colours == worn);
            // Compared with a decoded plain code, not with Outfit(), because hair loses its letter
            // on the way: "E0030O" reads back as "E0030".
            EXPECT_EQ(read.outfit, DecodeOutfitCode(*EncodeOutfitCode(Outfit()).value).outfit);
        }
    }
    // The longest code: every zone a free colour.
    OutfitColours free;
    // A swatch takes 6 bits where a free colour takes 24, so these values must match no swatch for
    // the code to reach its full length.
    for (int c = 0; c < kSingleCount; ++c)
        for (int zone = 0; zone < ZoneCountOf(c); ++zone) free.Of(c)[zone] = 0x010203 + static_cast<unsigned>(zone);
    EXPECT_EQ(EncodeOutfitCode(Outfit(), free, SlotDress{"10000"}).value->size(), kLongestOutfitCodeLength);
    EXPECT_FALSE(EncodeOutfitCode(Outfit(), {}, SlotDress{"H0000"}).Ok());
}

TEST(OutfitCodeOnePiece, WithoutADressTheCodeIsAsEveryEarlierVersionMadeIt) {
    // A one-piece's colours travel only with it: without the dress the code stays of version 1 or 2.
    OutfitColours dressOnly;
    dressOnly.Of(kDresses)[0] = kSwatches[4].rgb;
    EXPECT_EQ(*EncodeOutfitCode(Outfit(), dressOnly).value, *EncodeOutfitCode(Outfit()).value);
    // The shoe colour forces a colour section, which shows that the dress colour is left out of it
    // too.
    OutfitColours shoes = dressOnly;
    shoes.Of(kShoes)[1] = 0xabcdef;
    const std::string code = *EncodeOutfitCode(Outfit(), shoes).value;
    EXPECT_EQ(code.front(), '2');
    const OutfitCodeRead read = DecodeOutfitCode(code);
    EXPECT_FALSE(read.dress);
    EXPECT_FALSE(read.colours.Of(kDresses)[0]);
    EXPECT_EQ(read.colours.Of(kShoes)[1], 0xabcdefu);
}

TEST(OutfitCodeOnePiece, CodesMadeBeforeTheDressesReadAndAreMadeAsThenByteForByte) {
    SaveData d = Outfit();
    d.sShirt = "H0040";
    d.sPants = "J0020";
    d.bMShirt = true;
    OutfitColours colours;
    colours.Of(kTops)[0] = kSwatches[26].rgb;
    colours.Of(kShoes)[1] = 0xabcdef;
    // Written by the game before the one-piece came.
    const std::string one = "1GYHNXQDGVQQ7HZE3BKQNNMT5XK0AVMRJCP26YETDC6ZPJN5C6JP8V";
    const std::string two = "2GYHNXQDGVQQ7HZE3BKQNNMT5XK0AVMRJCP26YETDC6ZPJN5C6KB8BEAWSQMTTBNMTA5";
    // Fixed texts catch a change made to encoder and decoder alike, which a round trip would miss.
    EXPECT_EQ(*EncodeOutfitCode(d).value, one);
    EXPECT_EQ(*EncodeOutfitCode(d, colours).value, two);
    for (const std::string& code : {one, two}) {
        const OutfitCodeRead read = DecodeOutfitCode(code);
        ASSERT_TRUE(read.Ok()) << read.reason;
        EXPECT_EQ(read.outfit.sShirt, d.sShirt);
        EXPECT_FALSE(read.dress);
    }
    EXPECT_TRUE(DecodeOutfitCode(two).colours == colours);
}

TEST(OutfitCodeOnePiece, VersionFourWithoutItsDressIsNoCode) {
    // A version 1 code has 54 characters of 5 bits, 270 in all; less 5 for the version and 16 for
    // the check, that leaves 249, so the item starts at bit 254.
    const std::string code = *EncodeOutfitCode(Outfit(), {}, SlotDress{"10040"}).value;
    // The dress's item field follows the 249 bits of version 1's fields after the version.
    const OutfitCodeRead read = DecodeOutfitCode(testing::Resealed(code, 254, 10, 0));
    // The check was made anew, so the refusal comes from the empty item itself.
    EXPECT_EQ(read.problem, OutfitCodeProblem::NotACode);
    // The field holds the item number plus one: 1001 would be item 1000, past the three digits an
    // item has.
    EXPECT_EQ(DecodeOutfitCode(testing::Resealed(code, 254, 10, 1001)).problem, OutfitCodeProblem::NotACode);
}

}  // namespace
}  // namespace velnora
