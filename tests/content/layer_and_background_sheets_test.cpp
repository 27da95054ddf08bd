// The contact sheets that show what a single picture cannot: a necklace in both orders around a coat, and
// backgrounds repeated over the canvas as the game repeats them.
#include <gtest/gtest.h>

#include <filesystem>

#include "area_fixture.h"
#include "contact_sheet.h"
#include "png_io.h"

namespace velnora::content::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// The colour a sheet pixel is closest to, of red and blue; sheets are filtered, so only the main channel
// counts.
std::uint32_t Dominant(const Image& sheet, int x, int y) {
    const std::uint32_t pixel = sheet.At(x, y);
    return ((pixel >> 16) & 0xFF) > (pixel & 0xFF) ? kRed : kBlue;
}

TEST(LayerSheet, NecklaceIsDrawnOverTheCoatThenUnderIt) {
    AreaFixture area;
    area.AddRect("N0000", 310, 310, 20, 20, "#0000ff");
    ASSERT_TRUE(area.Build({{"area", "N"}, {"items", {{{"code", "N0000"}}}}}).empty());
    const fs::path out = area.Assets() / "contact";
    ASSERT_TRUE(WriteContactSheets(area.Assets(), out).empty());
    EXPECT_FALSE(fs::exists(out / "N_coat.png"));  // nothing to compare with until there are coats

    area.AddRect("K0000O", 290, 290, 60, 60, "#ff0000");
    ASSERT_TRUE(area.Build({{"area", "K"}, {"items", {{{"code", "K0000O"}}}}}).empty());
    ASSERT_TRUE(WriteContactSheets(area.Assets(), out).empty());
    const std::optional<Image> sheet = ReadPng(out / "N_coat.png");
    ASSERT_TRUE(sheet);
    // The necklace view starts at board (200, 220) at full scale; cells are 240 wide with 8 between.
    EXPECT_EQ(Dominant(*sheet, 8 + 120, 8 + 100), kBlue);   // over the coat
    EXPECT_EQ(Dominant(*sheet, 256 + 120, 8 + 100), kRed);  // under it
    EXPECT_EQ(Dominant(*sheet, 256 + 95, 8 + 75), kRed);    // the coat itself is unchanged
}

TEST(BackgroundSheet, ColoursFillAndPicturesRepeatFromTheBottomLeft) {
    AreaFixture area;
    // 96 does not divide 1280, so the partial row shows which corner the repeat starts from.
    area.AddSvg("X0000",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"96\" viewBox=\"0 0 80 96\">"
                "<rect width=\"80\" height=\"48\" fill=\"#ff0000\"/>"
                "<rect y=\"48\" width=\"80\" height=\"48\" fill=\"#0000ff\"/></svg>");
    ASSERT_TRUE(
        area.Build({{"area", "X"}, {"items", {{{"colour", "#0000ff"}}, {{"code", "X0000"}}}}}).empty());
    const fs::path out = area.Assets() / "contact";
    ASSERT_TRUE(WriteContactSheets(area.Assets(), out).empty());
    const std::optional<Image> sheet = ReadPng(out / "X.png");
    ASSERT_TRUE(sheet);
    // Cells show the 720 x 1280 canvas at a quarter: 180 x 320, 8 apart. Canvas y 1208 and 1256 lie in the
    // bottom tile's red and blue halves only when the bottom tile sits on the canvas's bottom edge.
    EXPECT_EQ(Dominant(*sheet, 8 + 90, 8 + 160), kBlue);  // the colour entry fills its cell
    EXPECT_EQ(Dominant(*sheet, 196 + 10, 8 + 302), kRed);
    EXPECT_EQ(Dominant(*sheet, 196 + 10, 8 + 314), kBlue);
    EXPECT_EQ(Dominant(*sheet, 196 + 170, 8 + 302), kRed);  // repeated across to the right edge
}

}  // namespace
}  // namespace velnora::content::test
