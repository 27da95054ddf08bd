#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/png.h"
#include "engine/resources.h"
#include "engine/worker.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// Gives a test its own folder with one texture, one data file and an index holding a sheet, a
// sprite, a data entry and an animation. Tests that need more call Write before LoadIndex; further
// files in the index folder are loaded beside pictures.json, so their entries add to these.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("velnora_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Emptied first, because an index left behind by an earlier run of the same test would be
        // loaded along with the new ones.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "index");
        std::filesystem::create_directories(dir / "tex");
        // Every byte is 255, so the page is opaque white, 4 x 2 pixels. The entries below use it
        // whole or as two halves, {0, 0, 2, 2} on the left and {2, 0, 2, 2} on the right.
        ImageRgba red{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255)};
        Write("tex/S.png", EncodePng(red));
        // S0010 stands before S0000 so that listing order and name order differ; a sheet that
        // sorted its pictures would fail the order test. The animation's still and its one frame
        // also have different names, H0011 and H0021, which tells a test which of them it was
        // given. Texture values leave out the .png ending of the file.
        const nlohmann::json index = {
            {"Images/S/S", {{"type", "sheet"}, {"sprites", {{{"name", "S0010"}, {"texture", "tex/S"}, {"rect", {0, 0, 2, 2}}},
                                                          {{"name", "S0000"}, {"texture", "tex/S"}, {"rect", {2, 0, 2, 2}}}}}}},
            {"Images/H/H0000", {{"type", "sprite"}, {"texture", "tex/S"}, {"rect", {0, 0, 4, 2}}}},
            {"Data/DataA", {{"type", "data"}, {"file", "data/a.json"}}},
            {"ImagesAni/H/H0011",
             {{"type", "anim"}, {"name", "H0011"}, {"frames", {{{"name", "H0021"}, {"texture", "tex/S"}, {"rect", {0, 0, 2, 2}}}}},
              {"still", {{"name", "H0011"}, {"texture", "tex/S"}, {"rect", {2, 0, 2, 2}}}}}},
        };
        const std::string text = index.dump();
        Write("index/pictures.json", Bytes(text.begin(), text.end()));
        std::filesystem::create_directories(dir / "data");
        const std::string data = R"({"Llist": []})";
        Write("data/a.json", Bytes(data.begin(), data.end()));
    }
    // The folder part of rel must exist already, since ofstream creates no directories, and a
    // failed write goes unreported. The stream is a temporary that closes at the end of the
    // statement, so the bytes are in the file before a Harness reads it. Binary mode keeps PNG
    // bytes free of newline translation.
    void Write(const std::string& rel, const Bytes& bytes) {
        std::ofstream(dir / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::filesystem::path dir;
};

// A lookup depends on the kind of entry as well as on its path: an unknown path gives null, and so
// does asking for a sprite as an animation or for a sheet as a sprite. The exception is an
// animation asked for as a sprite, which answers with its still.
TEST_F(ResourcesTest, PathsThatHoldNothingLoadAsNothing) {
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    EXPECT_NE(r.LoadSprite("Images/H/H0000"), nullptr);
    EXPECT_EQ(r.LoadSprite("Images/H/H0001"), nullptr);
    EXPECT_EQ(r.LoadAnimation("Images/H/H0000"), nullptr);  // a sprite is not an animation
    EXPECT_EQ(r.LoadSprite("Images/S/S"), nullptr);
    EXPECT_EQ(r.LoadTemplate("Prefab/Nothing"), nullptr);
    const Sprite* still = r.LoadSprite("ImagesAni/H/H0011");  // an animation asked for as a picture
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->name, "H0011");
    EXPECT_EQ(r.LoadAnimation("ImagesAni/H/H0011")->frames.front()->name, "H0021");
    const DataAsset* data = r.LoadData("Data/DataA");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->json);
    EXPECT_TRUE(data->json->contains("Llist"));
}

TEST_F(ResourcesTest, SheetKeepsContentOrderAndDecodesItsTexture) {
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    const SpriteSheet* sheet = r.LoadSheet("Images/S/S");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->sprites.size(), 2u);
    EXPECT_EQ(sheet->sprites[0]->name, "S0010");
    // Find hands back the very pointer the sheet holds, so the comparison is by address; a name
    // not in the sheet gives null.
    EXPECT_EQ(sheet->Find("S0000"), sheet->sprites[1]);
    EXPECT_EQ(sheet->Find("S9999"), nullptr);
    EXPECT_EQ(sheet->sprites[1]->rect, (PixelRect{2, 0, 2, 2}));
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 1);  // nothing decoded before it is needed
    // Both pictures of the sheet lie on tex/S, so preloading the sheet adds one texture, not two.
    r.Preload("Images/S/S");
    EXPECT_EQ(sheet->sprites[0]->texture->width, 4);
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 2);  // the white pixel and the sheet's texture
}

// A picture shown alone decodes its own rectangle of the page, never the page; the least recently asked
// for give their pixels back beyond the limit and come back when drawn.
TEST_F(ResourcesTest, APictureAloneHoldsOnlyItsOwnPixels) {
    constexpr int kW = 6, kH = 5;
    ImageRgba page{kW, kH, std::vector<std::uint8_t>(kW * kH * 4)};
    // Red marks the column in steps of 40 and green the row in steps of 50, so a pixel's colour
    // tells where on the page it came from. The largest values, 5 * 40 and 4 * 50, are both 200
    // and fit in a byte.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = &page.pixels[(y * kW + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 50);
            p[2] = 7;
            p[3] = 255;
        }
    Write("tex/P.png", EncodePng(page));
    nlohmann::json index = {{"Images/H/H0100", {{"type", "sprite"}, {"texture", "tex/P"}, {"rect", {2, 1, 3, 2}}}}};
    // One more than the limit, so that these pictures push out one of their own number as well as
    // the one asked for before them. The i % kW below keeps their 1 x 1 rectangles on the page.
    const int many = static_cast<int>(Resources::kAloneDecoded) + 1;
    for (int i = 0; i < many; ++i)
        index["Images/K/K" + std::to_string(i)] = {{"type", "sprite"}, {"texture", "tex/P"}, {"rect", {i % kW, 0, 1, 1}}};
    const std::string text = index.dump();
    Write("index/page.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    const Sprite* alone = r.LoadSpriteAlone("Images/H/H0100");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->name, "H0100");
    // The picture has a texture of its own, so its rectangle starts at 0, 0 instead of the 2, 1 it
    // has on the page; the size stays 3 x 2.
    EXPECT_EQ(alone->rect, (PixelRect{0, 0, 3, 2}));
    EXPECT_FLOAT_EQ(alone->width, 3);
    EXPECT_EQ(r.LoadSpriteAlone("Images/H/H0100"), alone);
    r.Decode(*alone->texture);
    const ImageRgba* pixels = h.Backend().renderer.Pixels(alone->texture->id);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->width, 3);
    ASSERT_EQ(pixels->height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // The picture's first pixel is column 2, row 1 of the page: red 2 * 40 = 80 and green
            // 1 * 50 = 50.
            EXPECT_EQ(pixels->pixels[(y * 3 + x) * 4], (x + 2) * 40) << x << "," << y;
            EXPECT_EQ(pixels->pixels[(y * 3 + x) * 4 + 1], (y + 1) * 50) << x << "," << y;
        }
    EXPECT_FALSE(r.LoadSprite("Images/H/H0100")->texture->decoded);  // the page itself was never decoded

    std::vector<const Sprite*> others;
    // Counted from the oldest, the pictures asked for are H0100, K0, K1 and so on, kAloneDecoded +
    // 2 in number. The limit leaves no room for the first two, so H0100 and K0 lose their pixels
    // and K1 is the oldest to keep them.
    for (int i = 0; i < many; ++i) {
        others.push_back(r.LoadSpriteAlone("Images/K/K" + std::to_string(i)));
        r.Decode(*others.back()->texture);
    }
    EXPECT_FALSE(alone->texture->decoded);  // asked for longest ago: its pixels went back
    EXPECT_FALSE(others[0]->texture->decoded);
    EXPECT_TRUE(others[1]->texture->decoded);
    // The white pixel plus a full set of pictures alone; the page they are cut from adds nothing,
    // as it is not decoded.
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 1 + static_cast<int>(Resources::kAloneDecoded));
    // Losing its pixels leaves the Texture object in place, so the old pointer can be decoded
    // again. Its id is read after that decode, not carried over from before.
    r.Decode(*alone->texture);  // drawn again
    EXPECT_TRUE(alone->texture->decoded);
    EXPECT_EQ(h.Backend().renderer.Pixels(alone->texture->id)->pixels[0], 80);
    // Once the page is decoded for something else, the page's own picture is used.
    const Sprite* shared = r.LoadSprite("Images/H/H0100");
    // From here on the request for a picture alone returns the sprite that lies on the page, so a
    // caller of LoadSpriteAlone must use the sprite's own rect and not assume that it starts at 0,
    // 0.
    r.Decode(*shared->texture);
    EXPECT_EQ(r.LoadSpriteAlone("Images/H/H0100"), shared);
}

// Pictures of one page asked for in the background come from one pass over its rows, each holding exactly
// its own rectangle (clipped to the page), and reach the renderer in a later step.
TEST_F(ResourcesTest, PicturesDecodedInTheBackgroundHoldTheirOwnRectangles) {
    constexpr int kW = 7, kH = 6;
    ImageRgba page{kW, kH, std::vector<std::uint8_t>(kW * kH * 4)};
    // Red again marks the column, at most 6 * 30 = 180, and green the row, at most 5 * 40 = 200.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = &page.pixels[(y * kW + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 30);
            p[1] = static_cast<std::uint8_t>(y * 40);
            p[3] = 255;
        }
    Write("tex/Q.png", EncodePng(page));
    // The rectangles are out of row order and partly overlap, so one pass over the rows has to
    // serve several pictures at once. The first ends exactly at the page's right and bottom edges,
    // and the last, {5, 4, 4, 4}, runs past both.
    const std::vector<PixelRect> rects = {{4, 3, 3, 3}, {0, 0, 2, 4}, {1, 2, 3, 1}, {5, 4, 4, 4}};
    nlohmann::json index;
    for (std::size_t i = 0; i < rects.size(); ++i)
        index["Images/Q/Q" + std::to_string(i)] = {
            {"type", "sprite"}, {"texture", "tex/Q"}, {"rect", {rects[i].x, rects[i].y, rects[i].w, rects[i].h}}};
    const std::string text = index.dump();
    Write("index/q.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    std::vector<const Sprite*> sprites;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        sprites.push_back(r.LoadSpriteAlone("Images/Q/Q" + std::to_string(i)));
        r.DecodeInBackground(*sprites.back()->texture);
    }
    EXPECT_FALSE(sprites[0]->texture->decoded);
    EXPECT_EQ(h.GetEngine().Background().Waiting(), 0u) << "handed over at the step's end, one job a page";
    // This step turns the four requests into one waiting job, since they share tex/Q. The pixels
    // arrive during the next step, and four pictures this small get through in that single step.
    h.Frames(1);
    EXPECT_EQ(h.GetEngine().Background().Waiting(), 1u);
    EXPECT_FALSE(sprites[0]->texture->decoded);
    h.Frames(1);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(sprites[i]->texture->decoded);
        const ImageRgba* pixels = h.Backend().renderer.Pixels(sprites[i]->texture->id);
        ASSERT_NE(pixels, nullptr);
        // The expected size is what remains inside the page. For {5, 4, 4, 4} that is min(4, 7 -
        // 5) = 2 by min(4, 6 - 4) = 2.
        const int w = std::min(rects[i].w, kW - rects[i].x), hgt = std::min(rects[i].h, kH - rects[i].y);
        ASSERT_EQ(pixels->width, w);
        ASSERT_EQ(pixels->height, hgt);
        for (int y = 0; y < hgt; ++y)
            for (int x = 0; x < w; ++x) {
                EXPECT_EQ(pixels->pixels[(y * w + x) * 4], (rects[i].x + x) * 30) << x << "," << y;
                EXPECT_EQ(pixels->pixels[(y * w + x) * 4 + 1], (rects[i].y + y) * 40) << x << "," << y;
            }
    }
}

// Pictures decoded in the background reach the renderer a step's share at a time: two pictures of more
// than the share each arrive in two steps, and so do two of more than half of it each, which together
// would pass it.
TEST_F(ResourcesTest, BackgroundPicturesReachTheRendererAShareAStep) {
    for (const std::size_t bytes : {Resources::kUploadBytesPerStep, Resources::kUploadBytesPerStep / 2}) {
        SCOPED_TRACE(bytes);
        const int side = 1 + static_cast<int>(std::sqrt(static_cast<double>(bytes / 4)));
        ImageRgba page{side, 2 * side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * 2 * side * 4, 200)};
        Write("tex/Big.png", EncodePng(page));
        const nlohmann::json index = {
            {"Images/B/B0", {{"type", "sprite"}, {"texture", "tex/Big"}, {"rect", {0, 0, side, side}}}},
            {"Images/B/B1", {{"type", "sprite"}, {"texture", "tex/Big"}, {"rect", {0, side, side, side}}}}};
        const std::string text = index.dump();
        Write("index/big.json", Bytes(text.begin(), text.end()));
        Harness h(dir.string());
        Resources& r = h.GetEngine().GetResources();
        ASSERT_TRUE(r.LoadIndex().Ok());
        const Sprite* first = r.LoadSpriteAlone("Images/B/B0");
        const Sprite* second = r.LoadSpriteAlone("Images/B/B1");
        r.DecodeInBackground(*first->texture);
        r.DecodeInBackground(*second->texture);
        h.Frames(2);  // handed over, then decoded and the first share uploaded
        EXPECT_NE(first->texture->decoded, second->texture->decoded) << "one picture a step";
        h.Frames(1);
        EXPECT_TRUE(first->texture->decoded);
        EXPECT_TRUE(second->texture->decoded);
    }
}

// The pictures still to hand over keep the frames coming, so that they show as soon as they are in.
TEST_F(ResourcesTest, PicturesStillToHandOverKeepTheFramesComing) {
    const int side = 1 + static_cast<int>(std::sqrt(static_cast<double>(Resources::kUploadBytesPerStep / 4)));
    ImageRgba page{side, 3 * side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * 3 * side * 4, 200)};
    Write("tex/Big.png", EncodePng(page));
    nlohmann::json index;
    for (int i = 0; i < 3; ++i)
        index["Images/B/B" + std::to_string(i)] = {
            {"type", "sprite"}, {"texture", "tex/Big"}, {"rect", {0, i * side, side, side}}};
    const std::string text = index.dump();
    Write("index/big.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    std::vector<const Sprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(r.LoadSpriteAlone("Images/B/B" + std::to_string(i)));
        r.DecodeInBackground(*sprites.back()->texture);
    }
    auto decoded = [&] { return std::ranges::count_if(sprites, [](const Sprite* s) { return s->texture->decoded; }); };
    h.Frames(3);  // handed over, decoded with the first share uploaded, the second share
    ASSERT_EQ(decoded(), 2);
    EXPECT_EQ(h.GetEngine().IdleSeconds(), 0);
    h.Frames(1);
    EXPECT_EQ(decoded(), 3);
}

TEST_F(ResourcesTest, BrokenIndexIsReported) {
    // Valid JSON, but an array where the other indexes are objects keyed by path. The sound
    // pictures.json lies in the same folder, so the error has to say which file it means.
    const std::string bad = "[1, 2]";
    Write("index/zz_bad.json", Bytes(bad.begin(), bad.end()));
    Harness h(dir.string());
    EXPECT_NE(h.GetEngine().GetResources().LoadIndex().error.find("zz_bad.json"), std::string::npos);
}

// A link in the index folder that loops or leads nowhere is no index file: the others load.
TEST_F(ResourcesTest, LinksThatLoopOrLeadNowhereInTheIndexFolderAreLeftOut) {
    std::filesystem::create_symlink("loop.json", dir / "index/loop.json");
    std::filesystem::create_symlink("../no-such-file.json", dir / "index/nowhere.json");
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    EXPECT_TRUE(r.LoadIndex().Ok());
    EXPECT_NE(r.LoadSprite("Images/H/H0000"), nullptr);
}

TEST_F(ResourcesTest, AnIndexWithValuesOfTheWrongKindIsLeftOutWholeAndTheOthersLoad) {
    // The reason is a word the error must contain, here the name of the field that was refused. In
    // the sheet case that field sits inside the list of sprites, yet the error still names the
    // sheet's own entry, Images/Z/Z0001.
    const struct {
        const char* what;
        nlohmann::json entry;
        const char* reason;
    } cases[] = {
        {"a rect that is not numbers", {{"type", "sprite"}, {"texture", "tex/S"}, {"rect", {"a", 0, 2, 2}}}, "rect"},
        {"a rect past any texture", {{"type", "sprite"}, {"texture", "tex/S"}, {"rect", {0, 0, 2e9, 2}}}, "rect"},
        {"a negative rect", {{"type", "sprite"}, {"texture", "tex/S"}, {"rect", {-1, 0, 2, 2}}}, "rect"},
        {"a name that is a number", {{"type", "sprite"}, {"name", 5}, {"texture", "tex/S"}}, "name"},
        {"a sheet picture of the wrong kind",
         {{"type", "sheet"}, {"sprites", {{{"name", "X"}, {"texture", "tex/S"}, {"rect", {0, 0, 1, "x"}}}}}},
         "rect"},
        {"an animation speed that is a text", {{"type", "anim"}, {"fps", "fast"}, {"frames", nlohmann::json::array()}}, "fps"},
        {"a data file that is a number", {{"type", "data"}, {"file", 3}}, "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Z0000 is well formed, and nlohmann::json keeps object keys sorted, so it comes before
        // the bad entry. If entries took effect one by one as they were read, Z0000 would load and
        // the check below would fail.
        const nlohmann::json index = {{"Images/Z/Z0000", {{"type", "sprite"}, {"texture", "tex/S"}}},
                                      {"Images/Z/Z0001", c.entry}};
        const std::string text = index.dump();
        Write("index/zz_bad.json", Bytes(text.begin(), text.end()));
        // Each case overwrites the same file and opens a new Harness, so nothing loaded for an
        // earlier case can answer for this one.
        Harness h(dir.string());
        Resources& r = h.GetEngine().GetResources();
        const std::string problem = r.LoadIndex().error;
        EXPECT_NE(problem.find("index/zz_bad.json: entry Images/Z/Z0001"), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        EXPECT_EQ(r.LoadSprite("Images/Z/Z0000"), nullptr) << "the refused file is left out whole";
        EXPECT_NE(r.LoadSprite("Images/H/H0000"), nullptr) << "the other files still load";
        EXPECT_NE(r.LoadSheet("Images/S/S"), nullptr);
    }
}

// A PNG whose header declares the given size (its pixel data stays that of a 1 x 1 picture).
Bytes PngDeclaring(std::uint32_t width, std::uint32_t height) {
    Bytes png = EncodePng(ImageRgba{1, 1, std::vector<std::uint8_t>(4, 255)});
    // PNG numbers have their highest byte first: 100000 is 0x000186A0 and is written as 00 01 86
    // A0.
    auto put = [&png](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // The signature fills bytes 0 to 7, the header chunk's length 8 to 11 and its type 12 to 15,
    // which puts the width at 16 and the height at 20.
    put(16, width);
    put(20, height);
    // Left as it was, the sum would no longer match, and a refusal could mean damage instead of
    // size. It covers 4 bytes of type and 13 of data, 12 to 28, and is stored right after them at
    // 29.
    std::uint32_t crc = 0xFFFFFFFFu;  // the header chunk's check sum, over its type and data
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        // The expression 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise,
        // so the constant is mixed in just for set bits.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

// Whole or by a rectangle of its first pixel, which its data holds.
TEST(PngTest, APictureDeclaringMoreThanTheLimitIsRefusedBeforeItIsRead) {
    EXPECT_TRUE(DecodePng(PngDeclaring(1, 1)));
    EXPECT_TRUE(DecodePngRect(PngDeclaring(1, 1), {0, 0, 1, 1}));
    for (auto [w, h] : {std::pair<std::uint32_t, std::uint32_t>{100000, 100000}, {kMaxPictureSide + 1, 1},
                        {1, kMaxPictureSide + 1}, {8192, 8192}}) {
        EXPECT_FALSE(DecodePng(PngDeclaring(w, h))) << w << " x " << h;
        EXPECT_FALSE(DecodePngRect(PngDeclaring(w, h), {0, 0, 1, 1})) << w << " x " << h;
    }
}

// Rectangles are read without the pixel stream's own checksum; a damaged byte is still refused, by the
// checksum of its chunk. The byte damaged here is the stream's own checksum, which only the chunk's can find.
TEST(PngTest, ADamagedPictureIsRefusedWhenRectanglesAreRead) {
    ImageRgba picture{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes good = EncodePng(picture);
    // The untouched file has to decode, or the refusals further down would prove nothing.
    ASSERT_TRUE(DecodePngRect(good, {0, 0, 16, 16}));
    const std::string text(good.begin(), good.end());
    // A PNG chunk is a four-byte length, a four-byte type, the data and a check sum. The length
    // therefore stands just before these letters, highest byte first, and the data begins four
    // bytes after their start.
    const std::size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const std::size_t length = static_cast<std::size_t>(good[idat - 4]) << 24 | static_cast<std::size_t>(good[idat - 3]) << 16 |
                               static_cast<std::size_t>(good[idat - 2]) << 8 | good[idat - 1];
    Bytes damaged = good;
    // Flipping one bit is certain to change the byte, while the chunk's stored sum stays as it
    // was. The position relies on the pixel stream ending within this first IDAT chunk.
    damaged[idat + 4 + length - 1] ^= 0x10;  // the last byte of the chunk's data
    EXPECT_FALSE(DecodePngRect(damaged, {0, 0, 16, 16}));
    // The first rectangle needs just the top four rows, far from the damage at the stream's end,
    // and is refused all the same.
    EXPECT_FALSE(DecodePngRects(damaged, {{0, 0, 4, 4}, {8, 12, 8, 4}}).front());
}

// Pictures are written in one pass of the compressor and read back as they were, with and without an
// alpha channel; a picture without the pixels its size asks for is not written at all.
TEST(PngTest, WritesWhatItReadsBackInOnePass) {
    ImageRgba rgba{7, 5, std::vector<std::uint8_t>(7 * 5 * 4)};
    for (std::size_t i = 0; i < rgba.pixels.size(); ++i) rgba.pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::optional<ImageRgba> back = DecodePng(EncodePng(rgba));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->pixels, rgba.pixels);
    ImageRgb rgb{3, 9, std::vector<std::uint8_t>(3 * 9 * 3)};
    for (std::size_t i = 0; i < rgb.pixels.size(); ++i) rgb.pixels[i] = static_cast<std::uint8_t>(i * 53 + 5);
    const std::optional<ImageRgba> opaque = DecodePng(EncodePng(rgb));
    ASSERT_TRUE(opaque);
    ASSERT_EQ(opaque->pixels.size(), 3u * 9 * 4);
    for (std::size_t p = 0; p < 27; ++p) {
        EXPECT_EQ(opaque->pixels[p * 4], rgb.pixels[p * 3]) << p;
        EXPECT_EQ(opaque->pixels[p * 4 + 2], rgb.pixels[p * 3 + 2]) << p;
        EXPECT_EQ(opaque->pixels[p * 4 + 3], 255) << p;
    }
    EXPECT_TRUE(EncodePng(ImageRgba{0, 0, {}}).empty());
    EXPECT_TRUE(EncodePng(ImageRgba{4, 4, std::vector<std::uint8_t>(4 * 4)}).empty()) << "a quarter of its pixels";
}

// Rectangles beyond the picture's edge are cut to nothing (and have no pixels to copy); the others in
// the same pass are read as ever.
TEST(PngTest, RectanglesBeyondThePictureAreCutToNothing) {
    ImageRgba picture{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<std::uint8_t>(i * 7);
    const auto rects = DecodePngRects(EncodePng(picture), {{20, 0, 4, 4}, {2, 3, 4, 4}, {0, 20, 4, 4}, {14, 14, 8, 8}});
    ASSERT_EQ(rects.size(), 4u);
    for (std::size_t i : {0u, 2u}) {
        ASSERT_TRUE(rects[i]) << i;
        EXPECT_EQ(rects[i]->width * rects[i]->height, 0) << i;
        EXPECT_TRUE(rects[i]->pixels.empty()) << i;
    }
    ASSERT_TRUE(rects[1]);
    ASSERT_EQ(rects[1]->width, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(rects[1]->pixels[static_cast<std::size_t>(y * 4) * 4 + static_cast<std::size_t>(x)],
                      picture.pixels[static_cast<std::size_t>((3 + y) * 16 + 2) * 4 + static_cast<std::size_t>(x)]);
    ASSERT_TRUE(rects[3]);
    EXPECT_EQ(rects[3]->width, 2) << "cut at the edge";
    EXPECT_EQ(rects[3]->height, 2);
}

}  // namespace
}  // namespace velnora

namespace velnora {
namespace {

// Two pages, each drawn by an object of its own, and what becomes of each page's pixels.
class DrawnPages : public ResourcesTest {
protected:
    void SetUp() override {
        // The base has to go first: it empties the folder, which would delete the files written
        // below.
        ResourcesTest::SetUp();
        ImageRgba green{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 0)};
        // Starting at byte 1 and stepping by 4 sets the green channel alone. Red stays 0, which
        // tells this page from tex/S, where it is 255.
        for (std::size_t i = 1; i < green.pixels.size(); i += 4) green.pixels[i] = 255;
        Write("tex/G.png", EncodePng(green));
        const nlohmann::json index = {{"Images/G/G0000", {{"type", "sprite"}, {"texture", "tex/G"}, {"rect", {0, 0, 2, 2}}}}};
        const std::string text = index.dump();
        Write("index/green.json", Bytes(text.begin(), text.end()));
    }
    // Puts the picture on screen through LoadSprite, so drawing the object uses the whole shared
    // page and not a picture alone. LoadIndex must have run, or the path finds no sprite.
    GameObject* Show(Harness& h, const std::string& path) {
        GameObject* o = h.GetEngine().CreateObject(path);
        o->SetSize({10, 10});
        o->AddComponent<Image>()->sprite = h.GetEngine().GetResources().LoadSprite(path);
        return o;
    }
};

TEST_F(DrawnPages, APageNothingDrawsGivesItsPixelsBackAndComesBackWhenDrawnAgain) {
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    GameObject* red = Show(h, "Images/H/H0000");
    r.Preload("Images/G/G0000");  // decoded ahead, drawn by nothing yet
    const Texture* page = r.LoadSprite("Images/H/H0000")->texture;
    const Texture* ahead = r.LoadSprite("Images/G/G0000")->texture;
    h.Frames(1);
    ASSERT_TRUE(page->decoded);
    // Hiding the object is what starts the count: the page survives kUndrawnFrames - 1 frames
    // without being drawn and gives its pixels back in the next one. The Texture itself stays, so
    // the pointer can still be read.
    red->SetActive(false);
    h.Frames(static_cast<int>(Resources::kUndrawnFrames) - 1);
    EXPECT_TRUE(page->decoded);  // a panel shown again soon costs nothing
    h.Frames(1);
    EXPECT_FALSE(page->decoded);
    EXPECT_TRUE(ahead->decoded);  // kept until it has been drawn
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 2);  // the white pixel and the page decoded ahead
    red->SetActive(true);
    h.Frames(1);
    ASSERT_TRUE(page->decoded);
    // A red value of 255 shows that the right page came back, as the green one has 0 there.
    EXPECT_EQ(h.Backend().renderer.Pixels(page->id)->pixels[0], 255);
}

// Beyond the limit of pictures alone, one on screen keeps its pixels: the oldest not drawn go first.
TEST_F(DrawnPages, APictureAloneOnScreenOutlivesNewerOnes) {
    nlohmann::json index;
    const int many = static_cast<int>(Resources::kAloneDecoded) + 1;
    for (int i = 0; i < many; ++i)
        index["Images/K/K" + std::to_string(i)] = {{"type", "sprite"}, {"texture", "tex/S"}, {"rect", {i % 4, 0, 1, 1}}};
    const std::string text = index.dump();
    Write("index/many.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    GameObject* shown = h.GetEngine().CreateObject("Shown");
    shown->SetSize({10, 10});
    const Sprite* worn = r.LoadSpriteAlone("Images/G/G0000");
    shown->AddComponent<Image>()->sprite = worn;
    // This frame both decodes the picture and marks it as drawn. Without it the picture would
    // simply be the oldest asked for and would go first.
    h.Frames(1);
    ASSERT_TRUE(worn->texture->decoded);
    std::vector<const Sprite*> others;
    // Together with the worn picture this makes kAloneDecoded + 2, so some have to go. K0 is the
    // oldest that was not drawn and loses its pixels in place of the older one on screen.
    for (int i = 0; i < many; ++i) {
        others.push_back(r.LoadSpriteAlone("Images/K/K" + std::to_string(i)));
        r.Decode(*others.back()->texture);
    }
    EXPECT_TRUE(worn->texture->decoded);
    EXPECT_FALSE(others[0]->texture->decoded);
    EXPECT_TRUE(others.back()->texture->decoded);
}

// A frame of a playing animation is off screen for a few frames between its turns: beyond the limit it
// keeps its pixels, so the animation never decodes its frames again; a second after its last turn it goes.
TEST_F(DrawnPages, APlayingAnimationsFrameOutlivesNewerPicturesUntilItHasNotBeenDrawnForASecond) {
    nlohmann::json index;
    const int many = static_cast<int>(Resources::kAloneDecoded) + 1;
    for (int i = 0; i < 2 * many; ++i)
        index["Images/K/K" + std::to_string(i)] = {{"type", "sprite"}, {"texture", "tex/S"}, {"rect", {i % 4, 0, 1, 1}}};
    const std::string text = index.dump();
    Write("index/many.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    GameObject* shown = h.GetEngine().CreateObject("Shown");
    shown->SetSize({10, 10});
    const Sprite* frame = r.LoadSpriteAlone("Images/G/G0000");
    shown->AddComponent<Image>()->sprite = frame;
    h.Frames(1);
    ASSERT_TRUE(frame->texture->decoded);
    shown->SetActive(false);  // the animation shows its other frames
    auto askForMany = [&](int from) {
        for (int i = from; i < from + many; ++i) r.Decode(*r.LoadSpriteAlone("Images/K/K" + std::to_string(i))->texture);
    };
    h.Frames(10);
    askForMany(0);
    EXPECT_TRUE(frame->texture->decoded);
    h.Frames(60);
    askForMany(many);
    EXPECT_FALSE(frame->texture->decoded);
}

// A picture whose file is still on its way is drawn as nothing, and as itself once the file is in: it is
// never left as a white box. So for a page, a picture alone and a picture decoded in the background.
TEST_F(DrawnPages, APictureOnItsWayShowsNothingUntilItsFileArrives) {
    enum class Way { Page, Alone, Background };
    for (Way way : {Way::Page, Way::Alone, Way::Background}) {
        SCOPED_TRACE(static_cast<int>(way));
        Harness h(dir.string());
        Resources& r = h.GetEngine().GetResources();
        ASSERT_TRUE(r.LoadIndex().Ok());
        h.Backend().files.arriving.insert("tex/G.png");
        const Sprite* sprite = way == Way::Page ? r.LoadSprite("Images/G/G0000") : r.LoadSpriteAlone("Images/G/G0000");
        if (way == Way::Background) r.DecodeInBackground(*sprite->texture);
        GameObject* shown = h.GetEngine().CreateObject("Shown");
        shown->SetSize({10, 10});
        shown->AddComponent<Image>()->sprite = sprite;
        const auto drawn = [&] {
            std::vector<DrawQuad> quads;
            const DrawList& list = h.GetEngine().LastDrawList();
            for (std::size_t i = 0; i < list.quads.size(); ++i)
                if (list.owners[i] == shown && list.quads[i].dest.w != 0 && list.quads[i].dest.h != 0)
                    quads.push_back(list.quads[i]);
            return quads;
        };
        h.Frames(3);
        EXPECT_FALSE(sprite->texture->decoded);
        EXPECT_TRUE(drawn().empty()) << "a white box where the picture should be";
        h.Backend().files.arriving.clear();
        h.Frames(2);
        ASSERT_TRUE(sprite->texture->decoded);
        const std::vector<DrawQuad> quads = drawn();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].texture, sprite->texture->id);
        const ImageRgba* pixels = h.Backend().renderer.Pixels(sprite->texture->id);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->pixels[1], 255) << "the green picture";
    }
}

// Pictures alone of one page, met in one frame, are decoded in one pass and each gets its own pixels.
TEST_F(DrawnPages, PicturesAloneOfOnePageDrawnTogetherGetTheirOwnPixels) {
    constexpr int kW = 6, kH = 6;
    ImageRgba page{kW, kH, std::vector<std::uint8_t>(kW * kH * 4)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = &page.pixels[(y * kW + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 40);
            p[3] = 255;
        }
    Write("tex/P.png", EncodePng(page));
    struct Case {
        const char* path;
        int x, y, w, h;
    };
    // Low covers rows 4 and 5, High rows 0 and 1, and Across rows 1 to 4, so Across shares a row
    // with each of the others. The order of asking is not the order of rows.
    const Case cases[] = {{"Images/P/Low", 1, 4, 2, 2}, {"Images/P/High", 3, 0, 3, 2}, {"Images/P/Across", 0, 1, 6, 4}};
    nlohmann::json index;
    for (const Case& c : cases) index[c.path] = {{"type", "sprite"}, {"texture", "tex/P"}, {"rect", {c.x, c.y, c.w, c.h}}};
    const std::string text = index.dump();
    Write("index/p.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_TRUE(r.LoadIndex().Ok());
    std::vector<const Sprite*> sprites;
    for (const Case& c : cases) {
        GameObject* o = h.GetEngine().CreateObject(c.path);
        o->SetSize({10, 10});
        sprites.push_back(o->AddComponent<Image>()->sprite = r.LoadSpriteAlone(c.path));
    }
    // No Decode call is made here; drawing the three objects is what brings the pixels in, within
    // the same frame.
    h.Frames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(sprites[i]->texture->decoded) << c.path;
        const ImageRgba* pixels = h.Backend().renderer.Pixels(sprites[i]->texture->id);
        ASSERT_NE(pixels, nullptr) << c.path;
        ASSERT_EQ(pixels->width, c.w);
        ASSERT_EQ(pixels->height, c.h);
        // The last pixel is checked along with the first, so a wrong offset or row width shows.
        // For Low it is column 1 + 2 - 1 = 2 and row 4 + 2 - 1 = 5, giving red 80 and green 200.
        const std::uint8_t* last = &pixels->pixels[(c.w * c.h - 1) * 4];
        EXPECT_EQ(pixels->pixels[0], c.x * 40) << c.path;
        EXPECT_EQ(pixels->pixels[1], c.y * 40) << c.path;
        EXPECT_EQ(last[0], (c.x + c.w - 1) * 40) << c.path;
        EXPECT_EQ(last[1], (c.y + c.h - 1) * 40) << c.path;
    }
    EXPECT_FALSE(r.LoadSprite("Images/P/Low")->texture->decoded);  // the page itself never
    // The quads drawn got the pictures' textures, not the white pixel.
    int alone = 0;
    // Each comparison adds 0 or 1, so the sum counts the quads with a real texture, one for each
    // object.
    for (const DrawQuad& q : h.GetEngine().LastDrawList().quads) alone += q.texture != kWhiteTexture;
    EXPECT_EQ(alone, 3);
}

}  // namespace
}  // namespace velnora
