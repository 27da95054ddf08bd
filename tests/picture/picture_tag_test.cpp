/*
 * Pictures are tagged with an outfit here and read back through ReadPictureOutfit, which reports
 * what it read, the carrier it came from, or the kind of problem it met. A PNG carries a whole
 * scene in a text chunk, a JPEG carries an outfit code in a comment, and a QR reader passed in by
 * the caller is asked last. The helpers build tiny pictures in memory, load save texts from the
 * fixture folder and damage a chosen PNG chunk. The last test exercises the Deflate and Inflate
 * pair by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "codec/save_record.h"
#include "deflate/deflate.h"
#include "engine/media/jpeg_encoder.h"
#include "engine/png.h"
#include "outfit_code/outfit_code.h"
#include "picture_tag/jpeg_comment.h"
#include "picture_tag/scene_tag.h"

namespace velnora {
namespace {

// Trailing line ends are stripped because the text is used as a slot or code exactly as it stands,
// and a newline added by an editor would become part of it. A file that cannot be opened gives an
// empty string, with no failure reported at this point.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// A small picture with some colour and some transparency, so that a decoder has rows to check.
ImageRgba Picture() {
    // The values stay within a byte: the last pixel, i = 14, has red 238 and alpha 126. The first
    // has alpha 0 but keeps its green and blue, so a decoder that drops the colour of clear pixels
    // would be noticed.
    ImageRgba image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < 15; ++i)
        image.pixels.insert(image.pixels.end(), {std::uint8_t(i * 17), 40, 200, std::uint8_t(i * 9)});
    return image;
}

ImageRgb RgbPicture() {
    ImageRgb image;
    image.width = 16;
    image.height = 16;
    image.pixels.assign(16 * 16 * 3, 128);
    return image;
}

// The PNG with one chunk's bytes from `offset` into its data changed, its CRC made right again when
// `forge` (what someone editing the payload by hand would do).
PictureBytes ChangeChunk(PictureBytes png, const char* type, std::size_t offset, bool forge) {
    // Chunks start after the 8-byte PNG signature. Each is a 4-byte length, a 4-byte type, the
    // data and a 4-byte CRC, hence the 12 bytes of overhead in the bound and in the step to the
    // next chunk. Only the first chunk of the wanted type is changed, and `offset` must be less
    // than its length.
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        // The length is big-endian. The first byte is widened to unsigned before its shift, since
        // a value of 128 or more moved up 24 bits would not fit a signed int.
        const std::uint32_t length =
            std::uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == type) {
            png[at + 8 + offset] ^= 0x20;
            if (forge) {
                // A PNG chunk's CRC covers the type and the data but not the length, so the span
                // starts 4 bytes into the chunk and is 4 + length long. It is written back high
                // byte first: the shifts run 24, 16, 8, 0.
                const std::uint32_t crc = Crc32(std::span(png).subspan(at + 4, 4 + length));
                for (int k = 0; k < 4; ++k)
                    png[at + 8 + length + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
            }
            return png;
        }
        at += 12 + length;
    }
    // The failure is recorded without stopping the test, and the picture goes back unchanged.
    ADD_FAILURE() << "no " << type << " chunk";
    return png;
}

TEST(SceneTag, APngCarriesTheWholeSceneAndStillDecodes) {
    for (const char* name :
         {"full_outfit.txt", "max_stickers.txt", "coloured_hair.txt", "default_doll.txt"}) {
        SCOPED_TRACE(name);
        const std::string slot = Fixture(name);
        // The slot is decoded directly as well, so the outfit from the picture is compared with
        // what the save itself gives.
        const Result<SaveData> expected = DecodeSaveText(slot);
        ASSERT_TRUE(expected.Ok());
        const Bytes png = EncodePng(Picture());
        const Result<PictureBytes> tagged = TagPngScene(png, slot);
        ASSERT_TRUE(tagged.Ok()) << tagged.error;
        const PictureOutfit read = ReadPictureOutfit(*tagged.value, nullptr);
        ASSERT_TRUE(read.Ok()) << read.reason;
        EXPECT_EQ(read.carrier, PictureOutfit::Carrier::Scene);
        EXPECT_EQ(read.outfit, *expected.value);
        // A picture viewer sees the same pixels: the chunk is a valid one.
        const auto pixels = DecodePng(*tagged.value);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->pixels, Picture().pixels);
    }
}

// What a slot keeps beside its record travels by name, whatever it holds: a companion this game has
// never heard of too. A scene written before there were companions reads with none.
TEST(SceneTag, CompanionsTravelByNameWhateverTheyHold) {
    const std::string slot = Fixture("full_outfit.txt");
    // The second value holds a line break, a tab and a four-byte UTF-8 character. The scene text
    // is made of lines, so a value written raw would be cut at its own newline; the round trip
    // shows that it is encoded.
    const SceneCompanions companions{{"SaveColours", "1|h:112233,-"},
                                     {"SaveLater", "two\nlines, a \t and \xF0\x9F\x91\x8B"}};
    const PictureOutfit read =
        ReadPictureOutfit(*TagPngScene(EncodePng(Picture()), slot, companions).value, nullptr);
    ASSERT_TRUE(read.Ok()) << read.reason;
    EXPECT_EQ(read.companions, companions);
    const PictureOutfit older = ReadPictureOutfit(*TagPngScene(EncodePng(Picture()), slot).value, nullptr);
    ASSERT_TRUE(older.Ok());
    EXPECT_TRUE(older.companions.empty());
    EXPECT_EQ(older.outfit, read.outfit);
}

TEST(SceneTag, TheLargestSceneIsCompressed) {
    const std::string slot = Fixture("max_stickers.txt");
    const Bytes png = EncodePng(Picture());
    const Result<PictureBytes> tagged = TagPngScene(png, slot);
    ASSERT_TRUE(tagged.Ok());
    // The growth of the file counts everything the tag adds, chunk framing and scene header
    // included, and still has to stay under half the size of the slot.
    EXPECT_LT(tagged.value->size() - png.size(), slot.size() / 2);
}

// Each way a payload goes wrong is told apart from a picture that carries nothing.
TEST(SceneTag, RefusesDamagedForgedAndNewerScenes) {
    const std::string slot = Fixture("full_outfit.txt");
    const PictureBytes tagged = *TagPngScene(EncodePng(Picture()), slot).value;
    // AddPngText writes a proper chunk around whatever text it gets, so in the cases built with
    // this the fault lies in the scene text alone.
    const auto tag = [](const std::string& text) {
        return *AddPngText(EncodePng(Picture()), kSceneKeyword, text).value;
    };
    std::string wrongCrc = SceneText(slot);
    // Flipping the lowest bit of the first checksum digit is enough: a 6 becomes a 7, and the
    // record no longer matches.
    wrongCrc[wrongCrc.find("crc32 ") + 6] ^= 1;
    std::string newer = SceneText(slot);
    // Only the first line is replaced. The checksum covers the body below it, so it still holds,
    // and the version is the one thing that differs.
    newer.replace(0, newer.find('\n'), "velnora-scene 2");
    const std::string badRecord = SceneText("AAAA");
    // Checked right, so only the companion's own reading finds it.
    const std::string body = "record " + slot + "\ncompanion SaveColours not*base64\n";
    const std::string badCompanion = "velnora-scene 1\ncrc32 " + Hex8(Crc32(AsBytes(body))) + "\n" + body;
    // `what` names the case in a failure message; `problem` is the answer expected for `file`.
    // Damaged means a scene was found but cannot be used, Newer that its version is too high, and
    // Nothing that no carrier was found.
    struct Case {
        const char* what;
        PictureBytes file;
        PictureProblem problem;
    } cases[] = {
        {"a changed byte", ChangeChunk(tagged, "iTXt", 30, false), PictureProblem::Damaged},
        {"a changed byte under a new chunk CRC", ChangeChunk(tagged, "iTXt", 30, true),
         PictureProblem::Damaged},
        {"a changed record under a new chunk CRC", tag(wrongCrc), PictureProblem::Damaged},
        {"a record no game reads, checked right", tag(badRecord), PictureProblem::Damaged},
        {"a companion that does not read, checked right", tag(badCompanion), PictureProblem::Damaged},
        {"no version line", tag("record " + slot + "\n"), PictureProblem::Damaged},
        {"a newer version", tag(newer), PictureProblem::Newer},
        {"no chunk at all", EncodePng(Picture()), PictureProblem::Nothing},
        {"not a picture", PictureBytes{'G', 'I', 'F', '8', '9', 'a'}, PictureProblem::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureOutfit read = ReadPictureOutfit(c.file, nullptr);
        EXPECT_EQ(read.problem, c.problem) << read.reason;
        // A reason must be given for every refusal, including the pictures that simply carry
        // nothing.
        EXPECT_FALSE(read.reason.empty());
    }
}

TEST(SceneTag, RefusesAChunkThatUncompressesPastTheLimit) {
    const std::string huge(2 * kMaxSaveTextBytes + 8192, 'A');
    const PictureBytes file = *AddPngText(EncodePng(Picture()), kSceneKeyword, huge).value;
    EXPECT_LT(file.size(), 8192u);  // small on disk: only the limit stops it
    EXPECT_EQ(ReadPictureOutfit(file, nullptr).problem, PictureProblem::Damaged);
}

TEST(SceneTag, AJpgCarriesTheOutfitCodeInAComment) {
    const std::string code = Fixture("outfit_code.code");
    const OutfitCodeRead expected = DecodeOutfitCode(code);
    ASSERT_TRUE(expected.Ok());
    const Bytes jpg = EncodeJpeg(RgbPicture());
    const Result<PictureBytes> tagged = TagJpegOutfitCode(jpg, code);
    ASSERT_TRUE(tagged.Ok());
    // After the JFIF header, which must stay first.
    EXPECT_EQ((*tagged.value)[3], 0xE0);
    // The comment is added once, so a reader finds a single one and has no choice to make.
    EXPECT_EQ(JpegComments(*tagged.value).size(), 1u);
    const PictureOutfit read = ReadPictureOutfit(*tagged.value, nullptr);
    ASSERT_TRUE(read.Ok()) << read.reason;
    EXPECT_EQ(read.carrier, PictureOutfit::Carrier::Code);
    EXPECT_EQ(read.outfit, expected.outfit);

    std::string damaged = code;
    // Picking between two letters guarantees a real change: an A turns into a B, and anything else
    // turns into an A.
    damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
    EXPECT_EQ(ReadPictureOutfit(*TagJpegOutfitCode(jpg, damaged).value, nullptr).problem,
              PictureProblem::Damaged);
    // A JPEG comment written by another program is no failed outfit code, so the answer is Nothing
    // rather than Damaged.
    EXPECT_EQ(ReadPictureOutfit(*AddJpegComment(jpg, "a comment of someone else").value, nullptr).problem,
              PictureProblem::Nothing);
}

// The QR is read only when no carrier of more trust is there.
TEST(SceneTag, AQrCodeIsTheLastCarrierRead) {
    const std::string code = Fixture("outfit_code.code");
    const std::string slot = Fixture("full_outfit.txt");
    int asked = 0;
    const QrReader qr = [&](std::span<const std::uint8_t>) -> std::optional<std::string> {
        ++asked;
        return code;
    };
    EXPECT_EQ(ReadPictureOutfit(*TagPngScene(EncodePng(Picture()), slot).value, qr).carrier,
              PictureOutfit::Carrier::Scene);
    EXPECT_EQ(ReadPictureOutfit(*TagJpegOutfitCode(EncodeJpeg(RgbPicture()), code).value, qr).carrier,
              PictureOutfit::Carrier::Code);
    EXPECT_EQ(asked, 0);
    // An untagged JPEG leaves only the QR reader, so the outfit must be the one its code stands
    // for.
    const PictureOutfit read = ReadPictureOutfit(EncodeJpeg(RgbPicture()), qr);
    EXPECT_EQ(read.carrier, PictureOutfit::Carrier::Qr);
    EXPECT_EQ(read.outfit, DecodeOutfitCode(code).outfit);
}

TEST(Deflate, RoundTripsAndRefusesDamage) {
    const std::string text = Fixture("max_stickers.txt");
    // The span only views the memory of `text`, which therefore has to stay alive and unchanged to
    // the end of the test.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::vector<std::uint8_t> packed = Deflate(bytes);
    const auto back = Inflate(packed, text.size());
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::equal(back->begin(), back->end(), bytes.begin(), bytes.end()));
    // The limit is inclusive: the exact size passed above, and one byte less is refused instead of
    // giving a shortened text. A stream missing its last byte is refused in the same way.
    EXPECT_FALSE(Inflate(packed, text.size() - 1));
    EXPECT_FALSE(Inflate(std::span(packed).first(packed.size() - 1), text.size()));
    packed[packed.size() / 2] ^= 0xFF;
    EXPECT_FALSE(Inflate(packed, text.size()));
}

}  // namespace
}  // namespace velnora
