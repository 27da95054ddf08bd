// Outfit codes: what a code keeps of a record, what reading forgives, and that damage is never read.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "codec/save_data_members.h"
#include "fixtures.h"
#include "outfit_code/outfit_code.h"
#include "catalogue/swatches.h"
#include "outfit_code_forge.h"
#include "save_data_json.h"

namespace velnora {
namespace {

// A doll as the editor saves her, with every kind of garment code: animated items, the second bottoms
// list, a face decoration and a coat with their letters, tinted hair stored under its base picture.
SaveData SampleOutfit() {
    SaveData d;
    d.sEyebrow = "A0121";
    d.sEye = "B0040";
    d.sMouth = "C0010";
    d.sFaceAdorment = "D0010D";
    d.sHairFront = "E0020B";
    d.sHairBack = "F0121O";
    d.sHairAdd = "none";
    d.sShirt = "H0251";
    d.sPants = "J0141";
    d.sPose = "K0141H";
    d.sSocks = "none";
    d.sShoes = "M0030";
    d.sAccNecklace = "N0121";
    d.sAccEarring = "none";
    d.sAccBag = "P0111";
    d.sAccHairband = "none";
    d.sAccGlass = "R0090";
    d.bMShirt = true;
    d.bMPants = true;
    d.bMHairFront = true;
    d.iColorSkinIndex = 11;
    d.iColorHairFrontIndex = 16;
    d.iColorHairBackIndex = 3;
    d.iColorHairAddIndex = 0;
    d.iLayerShirt = 0;
    d.iLayerShoes = 1;
    d.iLayerNecklace = 0;
    d.iBackgroundIndex = 26;
    return d;
}

std::string Encoded(const SaveData& d) {
    Result<std::string> code = EncodeOutfitCode(d);
    EXPECT_TRUE(code.Ok()) << code.error;
    return code.value.value_or("");
}

TEST(OutfitCode, KeepsTheOutfitAndDropsStickersAndPositions) {
    SaveData d = SampleOutfit();
    d.iShirtX = -120;
    d.iShirtY = 45;
    d.InitItems(300);
    d.iCountPet = 1;
    (*d.sPet)[0] = "U0010";
    const std::string code = Encoded(d);
    EXPECT_EQ(code.size(), kOutfitCodeLength);
    EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos) << code;

    const OutfitCodeRead read = DecodeOutfitCode(code);
    ASSERT_TRUE(read.Ok()) << read.reason;
    SaveData want = SampleOutfit();
    // Hair is named by its first five characters: the letter only says how it was tinted.
    want.sHairFront = "E0020";
    want.sHairBack = "F0121";
    EXPECT_EQ(read.outfit, want);
}

// A record written by the reference serialiser and the code it was given when codes were made: the
// record still gives that code, and the code reads back as the record less its positions and stickers.
TEST(OutfitCode, AStoredRecordAndItsCodeStillMatch) {
    const Result<SaveData> record = SaveDataFromJson(test::ReadFixture("outfit_code.json"));
    ASSERT_TRUE(record.Ok()) << record.error;
    std::string code = test::ReadFixture("outfit_code.code");
    while (!code.empty() && code.back() == '\n') code.pop_back();
    EXPECT_EQ(Encoded(*record.value), code);

    const OutfitCodeRead read = DecodeOutfitCode(code);
    ASSERT_TRUE(read.Ok()) << read.reason;
    SaveData want = *record.value;
    for (const MemberInfo& m : SaveDataMembers()) {
        std::visit(
            [&](auto pointer) {
                using Member = std::remove_reference_t<decltype(want.*pointer)>;
                const bool place = m.name.ends_with('X') || m.name.ends_with('Y') || m.name.starts_with("iCount");
                if constexpr (std::is_same_v<Member, std::int32_t>) {
                    if (place) want.*pointer = 0;
                } else if constexpr (!std::is_same_v<Member, NullableString> && !std::is_same_v<Member, bool>) {
                    (want.*pointer).reset();
                }
            },
            m.pointer);
    }
    want.sHairBack = "F0020";
    want.sHairFront = "E0171";
    want.sHairAdd = "G0010";
    EXPECT_EQ(read.outfit, want);
}

// The fields at their ends: every flag set, the largest indices, the other bottoms list, and nothing
// optional worn at all.
TEST(OutfitCode, RoundTripsTheFieldsAtTheirEnds) {
    SaveData full = SampleOutfit();
    full.sPants = "I9991";
    full.sHairAdd = "G0000S";
    full.sSocks = "L0000";
    full.sAccEarring = "O0141";
    full.sAccHairband = "Q0161";
    full.sFaceAdorment = "D0000Z";
    full.sPose = "K0000A";
    for (bool SaveData::*m : {&SaveData::bMHairBack, &SaveData::bMFaceAdorment, &SaveData::bMEyebrow, &SaveData::bMEye,
                              &SaveData::bMMouth, &SaveData::bMShirt, &SaveData::bMPants, &SaveData::bMPose,
                              &SaveData::bMHairFront, &SaveData::bMHairAdd, &SaveData::bMSocks, &SaveData::bMShoes,
                              &SaveData::bMAccGlass, &SaveData::bMAccHairband, &SaveData::bMAccNecklace,
                              &SaveData::bMAccEarring, &SaveData::bMAccBag})
        full.*m = true;
    full.iColorSkinIndex = full.iColorHairFrontIndex = full.iColorHairBackIndex = full.iColorHairAddIndex = 63;
    full.iLayerShirt = full.iLayerShoes = full.iLayerNecklace = 1;
    full.iBackgroundIndex = 127;

    SaveData bare;
    for (NullableString SaveData::*g : {&SaveData::sHairBack, &SaveData::sFaceAdorment, &SaveData::sShirt, &SaveData::sPants,
                                        &SaveData::sPose, &SaveData::sHairAdd, &SaveData::sSocks, &SaveData::sShoes,
                                        &SaveData::sAccGlass, &SaveData::sAccHairband, &SaveData::sAccNecklace,
                                        &SaveData::sAccEarring, &SaveData::sAccBag})
        bare.*g = "none";
    bare.sEyebrow = "A0000";
    bare.sEye = "B0000";
    bare.sMouth = "C0000";
    bare.sHairFront = "E0000O";

    for (const SaveData& d : {full, bare}) {
        const OutfitCodeRead read = DecodeOutfitCode(Encoded(d));
        ASSERT_TRUE(read.Ok()) << read.reason;
        SaveData want = d;
        for (NullableString SaveData::*hair : {&SaveData::sHairFront, &SaveData::sHairBack, &SaveData::sHairAdd})
            if (want.*hair != "none") want.*hair = (want.*hair)->substr(0, 5);
        EXPECT_EQ(read.outfit, want);
    }
    EXPECT_NE(Encoded(full), Encoded(bare));
}

TEST(OutfitCode, RefusesARecordItCannotHold) {
    struct Case {
        const char* what;
        void (*spoil)(SaveData&);
    } const cases[] = {
        {"a code of another category", [](SaveData& d) { d.sShirt = "I0010"; }},
        {"a code too short", [](SaveData& d) { d.sShoes = "M001"; }},
        {"a letter where none belongs", [](SaveData& d) { d.sShoes = "M0010X"; }},
        {"a number with a letter", [](SaveData& d) { d.sAccBag = "P0A10"; }},
        {"an always-worn garment missing", [](SaveData& d) { d.sEye = "none"; }},
        {"a null always-worn garment", [](SaveData& d) { d.sMouth.reset(); }},
        {"a layer switch of 2", [](SaveData& d) { d.iLayerShoes = 2; }},
        {"a negative colour", [](SaveData& d) { d.iColorSkinIndex = -1; }},
        {"a colour past the field", [](SaveData& d) { d.iColorHairBackIndex = 64; }},
        {"a background past the field", [](SaveData& d) { d.iBackgroundIndex = 128; }},
    };
    for (const Case& c : cases) {
        SaveData d = SampleOutfit();
        c.spoil(d);
        const Result<std::string> code = EncodeOutfitCode(d);
        EXPECT_FALSE(code.Ok()) << c.what;
        EXPECT_FALSE(code.error.empty()) << c.what;
    }
}

// Dashes, spaces and line breaks a chat app or a person adds, lower case, and the full-width forms an
// input method types are all read as the code.
TEST(OutfitCode, ReadsWhatAPlayerPastesOrTypes) {
    const std::string code = Encoded(SampleOutfit());
    std::string lower, dashed, fullWidth;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (i > 0 && i % 4 == 0) dashed += i % 8 == 0 ? "-" : " \n";
        dashed += c;
        // U+FF10 is the full-width zero and U+FF21 the full-width A: three bytes each.
        const char32_t wide = c <= '9' ? 0xFF10 + (c - '0') : 0xFF21 + (c - 'A');
        fullWidth += static_cast<char>(0xE0 | (wide >> 12));
        fullWidth += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
        fullWidth += static_cast<char>(0x80 | (wide & 0x3F));
    }
    for (const std::string& text : {lower, dashed, "  " + code + "\r\n", GroupedOutfitCode(code), fullWidth}) {
        const OutfitCodeRead read = DecodeOutfitCode(text);
        EXPECT_TRUE(read.Ok()) << text << ": " << read.reason;
        EXPECT_EQ(read.outfit, DecodeOutfitCode(code).outfit) << text;
    }
}

void ExpectNotACode(const std::string& text, const std::string& why) {
    const OutfitCodeRead read = DecodeOutfitCode(text);
    EXPECT_EQ(read.problem, OutfitCodeProblem::NotACode) << why << ": " << text;
    EXPECT_FALSE(read.reason.empty()) << why;
}


TEST(OutfitCode, RefusesEveryChangedMissingOrSwappedCharacter) {
    const std::string code = Encoded(SampleOutfit());
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (char c : testing::kOutfitCodeDigits) {
            if (c == code[i]) continue;
            std::string changed = code;
            changed[i] = c;
            ExpectNotACode(changed, "character " + std::to_string(i) + " changed to " + c);
        }
        std::string dropped = code;
        dropped.erase(i, 1);
        ExpectNotACode(dropped, "character " + std::to_string(i) + " left out");
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            ExpectNotACode(swapped, "characters " + std::to_string(i) + " and " + std::to_string(i + 1) + " swapped");
        }
    }
    for (std::size_t n = 0; n < code.size(); ++n) ExpectNotACode(code.substr(0, n), "cut to " + std::to_string(n));
    ExpectNotACode(code + "0", "one character too many");
    ExpectNotACode(code + code, "pasted twice");
    // Letters a code never holds are not read as their look-alike digits.
    for (const char* text : {"", "   ", "hello", "I", "L", "O", "U"}) ExpectNotACode(text, "not a code");
    std::string withO = code;
    withO[10] = 'O';
    ExpectNotACode(withO, "an O among the characters");
    ExpectNotACode(code.substr(0, 20) + "\xc3\xa9" + code.substr(20), "an accented letter inside");
}

TEST(OutfitCode, TellsANewerVersionFromDamage) {
    const std::string code = Encoded(SampleOutfit());
    ASSERT_EQ(code[0], '1');  // version 1 is the first character
    ASSERT_TRUE(DecodeOutfitCode(testing::Resealed(code, 0, 5, 1)).Ok());  // the helper itself changes nothing
    for (unsigned version : {unsigned{kOutfitCodeVersion} + 1, 31u}) {
        const OutfitCodeRead read = DecodeOutfitCode(testing::Resealed(code, 0, 5, version));
        EXPECT_EQ(read.problem, OutfitCodeProblem::Newer) << version;
    }
    // A newer code may be longer: its check still tells it is intact.
    std::string longer = code + "000000";
    EXPECT_EQ(DecodeOutfitCode(testing::Resealed(longer, 0, 5, kOutfitCodeVersion + 1)).problem, OutfitCodeProblem::Newer);
    // The version bumped without its check is damage, and version 0 is not a code.
    std::string bumped = code;
    bumped[0] = '2';
    ExpectNotACode(bumped, "the version changed by hand");
    ExpectNotACode(testing::Resealed(code, 0, 5, 0), "version 0");
}

// Fields a sound check can still carry but no game writes are refused: item numbers past 999, a letter
// past Z, an empty garment that is mirrored, animated or on the second list, an always-worn one empty.
TEST(OutfitCode, RefusesFieldsNoGameWrites) {
    const std::string code = Encoded(SampleOutfit());
    // Bit positions: version 5; then per garment item 10, mark 1, and a letter of 5 for the face
    // decoration (4th) and the coat (10th), a list bit after the bottoms (9th).
    constexpr std::size_t kEyebrow = 5, kFace = 5 + 3 * 11, kHairAdd = 5 + 6 * 11 + 5, kPants = 5 + 8 * 11 + 5;
    constexpr std::size_t kMirrors = 5 + 17 * 11 + 10 + 1;
    struct Case {
        const char* what;
        std::size_t at;
        int bits;
        unsigned value;
    } const cases[] = {
        {"item number 1000", kEyebrow, 10, 1001},
        {"item number 1022", kPants, 10, 1023},
        {"eyebrows empty", kEyebrow, 11, 0},
        {"eyebrows empty and animated", kEyebrow, 11, 1},
        {"a letter past Z", kFace + 11, 5, 27},
        {"an empty extension animated", kHairAdd, 11, 1},
        {"an empty extension mirrored", kMirrors + 6, 1, 1},
    };
    for (const Case& c : cases) ExpectNotACode(testing::Resealed(code, c.at, c.bits, c.value), c.what);
    // The same positions with values a game writes read well: the cases above fail for their value.
    EXPECT_TRUE(DecodeOutfitCode(testing::Resealed(code, kEyebrow, 10, 1000)).Ok());
    EXPECT_EQ(DecodeOutfitCode(testing::Resealed(code, kEyebrow, 10, 1000)).outfit.sEyebrow, "A9991");
    EXPECT_TRUE(DecodeOutfitCode(testing::Resealed(code, kMirrors + 5, 1, 1)).Ok());
}

}  // namespace
}  // namespace velnora

namespace velnora {
namespace {

OutfitColours Coloured(std::initializer_list<std::tuple<int, int, std::uint32_t>> zones) {
    OutfitColours colours;
    for (const auto& [c, zone, rgb] : zones) colours.Of(c)[zone] = rgb;
    return colours;
}

std::string EncodedWith(const OutfitColours& colours) {
    Result<std::string> code = EncodeOutfitCode(SampleOutfit(), colours);
    EXPECT_TRUE(code.Ok()) << code.error;
    return code.value.value_or("");
}

// The colour section starts after version 1's fields: 5 x 54 bits less the check.
constexpr std::size_t kColoursAt = 5 * kOutfitCodeLength - 16;

TEST(OutfitCodeColours, EveryColourOfEveryZoneComesBackAndAnOutfitInItsDrawnColoursKeepsItsFirstCode) {
    EXPECT_EQ(EncodedWith({}), Encoded(SampleOutfit()));
    OutfitColours everything;
    std::uint32_t next = 0x010203;
    for (int c = 0; c < kSingleCount; ++c)  // a one-piece's colours travel only with it
        for (int zone = 0; zone < (IsBesideRecord(c) ? 0 : ZoneCountOf(c)); ++zone) everything.Of(c)[zone] = next += 0x0a0b0c;
    // Garment colours alone make a code of version 2; a face part's colour one of version 3.
    const std::pair<OutfitColours, char> cases[] = {
        {Coloured({{kTops, 0, kSwatches[0].rgb}}), '2'},
        {Coloured({{kGlasses, 1, kSwatches[kSwatchCount - 1].rgb}}), '2'},
        {Coloured({{kShoes, 0, 0x000000}, {kShoes, 1, 0xffffff}, {kTrousers, 0, 0x123456}}), '2'},
        {Coloured({{kEyes, 0, 0x2a7f3c}}), '3'},
        {Coloured({{kMouth, 0, kSwatches[4].rgb}, {kTops, 1, 0x654321}}), '3'},
        {Coloured({{kEyebrows, 0, 0x000001}}), '3'},
        {everything, '3'},
    };
    for (const auto& [colours, version] : cases) {
        const std::string code = EncodedWith(colours);
        EXPECT_EQ(code[0], version);
        const OutfitCodeRead read = DecodeOutfitCode(GroupedOutfitCode(code));
        ASSERT_TRUE(read.Ok()) << read.reason;
        EXPECT_TRUE(read.colours == colours) << code;
        EXPECT_EQ(read.outfit.sShirt, SampleOutfit().sShirt);
        EXPECT_EQ(read.outfit.iBackgroundIndex, SampleOutfit().iBackgroundIndex);
    }
    // Every zone a free colour is the longest code of version 3.
    EXPECT_EQ(EncodedWith(everything).size(), 174u);
    // Swatches are short: ten garments in two swatches each take 32 characters more than none.
    OutfitColours swatches;
    for (int c = 0; c < kSingleCount; ++c)
        if (HasColourZones(c) && !HasFaceZone(c) && c != kTrousers && !IsBesideRecord(c))
            swatches.Of(c) = {kSwatches[1].rgb, kSwatches[2].rgb};
    EXPECT_EQ(EncodedWith(swatches).size(), kOutfitCodeLength + 32);
}

TEST(OutfitCodeColours, DamagedColoursAreNoCode) {
    const std::string code = EncodedWith(Coloured({{kTops, 0, 0x123456}}));
    ASSERT_TRUE(DecodeOutfitCode(code).Ok());
    for (std::size_t i = 0; i < code.size(); ++i) {
        std::string changed = code;
        changed[i] = changed[i] == '7' ? '8' : '7';
        EXPECT_FALSE(DecodeOutfitCode(changed).Ok()) << i;
    }
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"the fourth kind", testing::Resealed(code, kColoursAt, 2, 3)},
        {"a swatch past the palette", testing::Resealed(testing::Resealed(code, kColoursAt, 2, 1), kColoursAt + 2, 6, 48)},
        {"a free colour that is a swatch's", testing::Resealed(code, kColoursAt + 2, 24, kSwatches[5].rgb)},
        {"all drawn", testing::Resealed(code, kColoursAt, 2, 0)},
        {"a character too many", testing::Resealed(code + "0", 0, 5, 2)},
        {"a character too few", testing::Resealed(code.substr(0, code.size() - 1), 0, 5, 2)},
        {"version 1 with colours", testing::Resealed(code, 0, 5, 1)},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodeOutfitCode(c.text).Ok()) << c.what;
}

}  // namespace
}  // namespace velnora
