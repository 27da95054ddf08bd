#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/cutout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/png.h"
#include "engine/resources.h"
#include "engine/ui_builder.h"
#include "harness/harness.h"

namespace velnora {
namespace {

using Pixel = std::array<int, 4>;

Pixel At(const ImageRgba& image, int x, int y) {
    const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// One page holding a 2 x 2 unit picture "P" and a plain one "Q" beside it. The 1x file is blue all
// over; in the 2x file P's left half is red and its right half green, and Q is white but for its
// transparent last column, so a pixel tells which file and which side of the picture it came from.
// "Missing" has no file and "Damaged" a file that is not a picture.
class CutoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("velnora_cutout_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "index");
        std::filesystem::create_directories(dir / "tex");
        ImageRgba low{4, 2, {}};
        for (int i = 0; i < 8; ++i) low.pixels.insert(low.pixels.end(), {0, 0, 255, 255});
        Write("tex/P.png", EncodePng(low));
        ImageRgba high{8, 4, {}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                if (x < 2) high.pixels.insert(high.pixels.end(), {255, 0, 0, 255});
                else if (x < 4) high.pixels.insert(high.pixels.end(), {0, 255, 0, 255});
                else high.pixels.insert(high.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(x < 7 ? 255 : 0)});
            }
        Write("tex/P@2x.png", EncodePng(high));
        const std::string junk = "not a picture";
        Write("tex/D.png", Bytes(junk.begin(), junk.end()));
        const nlohmann::json index = {
            {"Images/P", {{"type", "sprite"}, {"texture", "tex/P"}, {"rect", {0, 0, 2, 2}}}},
            {"Images/Q", {{"type", "sprite"}, {"texture", "tex/P"}, {"rect", {2, 0, 2, 2}}}},
            {"Images/Missing", {{"type", "sprite"}, {"texture", "tex/M"}, {"rect", {0, 0, 2, 2}}}},
            {"Images/Damaged", {{"type", "sprite"}, {"texture", "tex/D"}, {"rect", {0, 0, 2, 2}}}},
        };
        const std::string text = index.dump();
        Write("index/page.json", Bytes(text.begin(), text.end()));
        harness = std::make_unique<Harness>(dir.string());
        ASSERT_TRUE(E().GetResources().LoadIndex().Ok());
        root = E().CreateObject("Root");
    }
    void Write(const std::string& rel, const Bytes& bytes) {
        std::ofstream(dir / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Engine& E() { return harness->GetEngine(); }
    // A picture of the page at `at`, 2 x 2 units like the picture itself.
    Image* Add(const std::string& name, const char* path, Vec2 at, GameObject* parent = nullptr) {
        return ui::AddImage(parent ? parent : root, name, at, {2, 2}, {1, 1, 1, 1}, E().GetResources().LoadSprite(path));
    }
    std::optional<ImageRgba> Draw(const std::vector<const GameObject*>& without = {}, int margin = 0,
                                  CutoutInfo* info = nullptr) {
        return DrawCutout(PlanCutout(E(), *root, without), *E().GetPlatform().files, margin, info);
    }

    std::filesystem::path dir;
    std::unique_ptr<Harness> harness;
    GameObject* root = nullptr;
};

TEST_F(CutoutTest, PicturesComeFromThe2xFileOnA1xScreenAndTheBoxIsTrimmedToThemPlusTheMargin) {
    ASSERT_LT(E().GetPlatform().renderer->Density(), 1.5f);  // the screen shows the 1x pictures
    Add("Left", "Images/P", {-10, 5});
    Add("Right", "Images/Q", {20, -7});
    root->SetSize({600, 600});  // the group's own box is far larger than what it shows
    CutoutInfo info;
    const std::optional<ImageRgba> picture = Draw({}, 3, &info);
    ASSERT_TRUE(picture);
    // From the left edge of P (x -11) to the right edge of Q (x 21) less its clear column, from P's top
    // (6) to Q's bottom (-8), two pixels a unit, three transparent pixels around.
    EXPECT_EQ(picture->width, 32 * 2 - 1 + 6);
    EXPECT_EQ(picture->height, 14 * 2 + 6);
    EXPECT_EQ(info.box, (PixelRect{(360 - 11) * 2 - 3, (640 - 6) * 2 - 3, 69, 34}));
    const int w = picture->width, h = picture->height;
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {3, 20}, {w - 4, 3}})
        EXPECT_EQ(At(*picture, x, y)[3], 0) << x << "," << y;  // the margin and the corners between the two
    EXPECT_EQ(At(*picture, 3, 3), (Pixel{255, 0, 0, 255}));            // P's top-left pixel, from the 2x file
    EXPECT_EQ(At(*picture, 6, 6), (Pixel{0, 255, 0, 255}));            // P's right half
    EXPECT_EQ(At(*picture, w - 4, h - 4), (Pixel{255, 255, 255, 255}));  // Q's bottom-right pixel
}

TEST_F(CutoutTest, MirroringTintsAndTheDrawingOrderAreAsOnScreen) {
    Image* mirrored = Add("Mirrored", "Images/P", {0, 0});
    mirrored->Owner()->SetLocalScale({-1, 1});
    Add("Over", "Images/Q", {5, 0});
    Image* tinted = Add("Tinted", "Images/Q", {10, 0});
    tinted->color = {0.5f, 1, 0.25f, 0.5f};
    Add("Under", "Images/P", {5, 0})->Owner()->SetSiblingIndex(0);  // drawn first, hidden by Over
    // A window one unit wide over the left half of P: the right half is clipped away as on screen.
    GameObject* window = ui::Node(root, "Window", {20, 0}, {1, 2});
    window->AddComponent<RectMask>();
    Add("Clipped", "Images/P", {0.5f, 0}, window);
    const std::optional<ImageRgba> picture = Draw();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 43);  // from x -1 to the window's right edge at 20.5, two pixels a unit
    EXPECT_EQ(At(*picture, 42, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(*picture, 0, 0), (Pixel{0, 255, 0, 255}));  // mirrored: the green half is on the left
    EXPECT_EQ(At(*picture, 3, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(*picture, 10, 1), (Pixel{255, 255, 255, 255}));  // the later sibling covers the earlier one
    // Half transparent and tinted, in straight colours: the tint's colour itself at alpha 128.
    EXPECT_EQ(At(*picture, 21, 2), (Pixel{128, 255, 64, 128}));
}

TEST_F(CutoutTest, ATurnedPictureIsCutOutTurnedAboutItsCentre) {
    // A quarter turn counter-clockwise puts P's red left half at the bottom and its green right half on
    // top, and a mirrored P the other way round; the box is the turned picture's.
    const struct {
        float mirror;
        Pixel top, bottom;
    } cases[] = {{1, {0, 255, 0, 255}, {255, 0, 0, 255}}, {-1, {255, 0, 0, 255}, {0, 255, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mirror);
        GameObject* p = Add("Turned", "Images/P", {0, 0})->Owner();
        p->SetLocalScale({c.mirror * 2, 1});
        p->SetLocalRotation(90);
        const std::optional<ImageRgba> picture = Draw();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 4);
        EXPECT_EQ(picture->height, 8);
        EXPECT_EQ(At(*picture, 1, 0), c.top);
        EXPECT_EQ(At(*picture, 1, 7), c.bottom);
        E().Destroy(p);
        harness->Frames(1);
    }
}

TEST_F(CutoutTest, LeftOutAndHiddenObjectsAreNotDrawnAndAnEmptyOrUnreadablePlanDrawsNothing) {
    GameObject* group = ui::Node(root, "Stickers");
    Add("Sticker", "Images/Q", {30, 0}, group);
    Add("Hidden", "Images/Q", {-30, 0})->Owner()->SetActive(false);
    Add("Doll", "Images/P", {0, 0});
    std::optional<ImageRgba> picture = Draw({group});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 4);  // the doll alone
    picture = Draw();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 32 * 2 - 1);  // the doll and the sticker
    EXPECT_FALSE(Draw({group, E().Find("Doll")}));  // nothing left to draw

    // A picture whose file cannot be read or decoded is not left out silently.
    for (const char* unreadable : {"Images/Missing", "Images/Damaged"}) {
        GameObject* bad = Add(unreadable, unreadable, {10, 0})->Owner();
        EXPECT_FALSE(Draw()) << unreadable;
        bad->SetActive(false);
    }
    EXPECT_TRUE(Draw());
}

TEST_F(CutoutTest, APlanDrawsTheSameOnAnotherThread) {
    Add("Doll", "Images/P", {0, 0})->Owner()->SetLocalScale({-1, 1});
    Add("Bag", "Images/Q", {3, -1})->color = {1, 0.5f, 0.5f, 0.75f};
    const CutoutPlan plan = PlanCutout(E(), *root, {});
    const IFileSystem* files = E().GetPlatform().files;
    std::optional<ImageRgba> there = std::async(std::launch::async, [&] { return DrawCutout(plan, *files, 2); }).get();
    const std::optional<ImageRgba> here = DrawCutout(plan, *files, 2);
    ASSERT_TRUE(here && there);
    EXPECT_EQ(here->pixels, there->pixels);
}

}  // namespace
}  // namespace velnora
