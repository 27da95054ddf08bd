#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/png.h"
#include "engine/resources.h"
#include "platform/headless/headless_backend.h"

namespace velnora {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("velnora_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "index");
        std::filesystem::create_directories(dir / "tex");
        ImageRgba red{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255)};
        Write("tex/S.png", EncodePng(red));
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
    void Write(const std::string& rel, const Bytes& bytes) {
        std::ofstream(dir / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::filesystem::path dir;
};

TEST_F(ResourcesTest, PathsThatHoldNothingLoadAsNothing) {
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_EQ(r.LoadIndex(), "");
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
    ASSERT_EQ(r.LoadIndex(), "");
    const SpriteSheet* sheet = r.LoadSheet("Images/S/S");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->sprites.size(), 2u);
    EXPECT_EQ(sheet->sprites[0]->name, "S0010");
    EXPECT_EQ(sheet->Find("S0000"), sheet->sprites[1]);
    EXPECT_EQ(sheet->Find("S9999"), nullptr);
    EXPECT_EQ(sheet->sprites[1]->rect, (PixelRect{2, 0, 2, 2}));
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 1);  // nothing decoded before it is needed
    r.Preload("Images/S/S");
    EXPECT_EQ(sheet->sprites[0]->texture->width, 4);
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 2);  // the white pixel and the sheet's texture
}

// A picture shown alone decodes its own rectangle of the page, never the page; the least recently asked
// for give their pixels back beyond the limit and come back when drawn.
TEST_F(ResourcesTest, APictureAloneHoldsOnlyItsOwnPixels) {
    constexpr int kW = 6, kH = 5;
    ImageRgba page{kW, kH, std::vector<std::uint8_t>(kW * kH * 4)};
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
    const int many = static_cast<int>(Resources::kAloneDecoded) + 1;
    for (int i = 0; i < many; ++i)
        index["Images/K/K" + std::to_string(i)] = {{"type", "sprite"}, {"texture", "tex/P"}, {"rect", {i % kW, 0, 1, 1}}};
    const std::string text = index.dump();
    Write("index/page.json", Bytes(text.begin(), text.end()));
    Harness h(dir.string());
    Resources& r = h.GetEngine().GetResources();
    ASSERT_EQ(r.LoadIndex(), "");
    const Sprite* alone = r.LoadSpriteAlone("Images/H/H0100");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->name, "H0100");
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
            EXPECT_EQ(pixels->pixels[(y * 3 + x) * 4], (x + 2) * 40) << x << "," << y;
            EXPECT_EQ(pixels->pixels[(y * 3 + x) * 4 + 1], (y + 1) * 50) << x << "," << y;
        }
    EXPECT_FALSE(r.LoadSprite("Images/H/H0100")->texture->decoded);  // the page itself was never decoded

    std::vector<const Sprite*> others;
    for (int i = 0; i < many; ++i) {
        others.push_back(r.LoadSpriteAlone("Images/K/K" + std::to_string(i)));
        r.Decode(*others.back()->texture);
    }
    EXPECT_FALSE(alone->texture->decoded);  // asked for longest ago: its pixels went back
    EXPECT_FALSE(others[0]->texture->decoded);
    EXPECT_TRUE(others[1]->texture->decoded);
    EXPECT_EQ(h.Backend().renderer.TextureCount(), 1 + static_cast<int>(Resources::kAloneDecoded));
    r.Decode(*alone->texture);  // drawn again
    EXPECT_TRUE(alone->texture->decoded);
    EXPECT_EQ(h.Backend().renderer.Pixels(alone->texture->id)->pixels[0], 80);
}

TEST_F(ResourcesTest, BrokenIndexIsReported) {
    const std::string bad = "[1, 2]";
    Write("index/zz_bad.json", Bytes(bad.begin(), bad.end()));
    Harness h(dir.string());
    EXPECT_NE(h.GetEngine().GetResources().LoadIndex().find("zz_bad.json"), std::string::npos);
}

}  // namespace
}  // namespace velnora
